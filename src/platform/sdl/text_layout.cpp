/*
 * Breaks UTF-8 text into lines whose pieces are each drawn by one face. LayoutText has
 * MakeClusters group the decoded code points into units that stay whole and pick a face for each;
 * BreakBefore then finds where words end, and LineBuilder measures and emits ranges of clusters.
 * Clusters hold byte offsets into the text, which has to outlive the layout, while the emitted
 * pieces own their strings. Pieces stay in reading order; VisualOrder gives the order to draw them
 * in for right-to-left lines.
 */
#include "platform/sdl/text_layout.h"

#include <algorithm>

namespace sdl {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kZeroWidthJoiner = 0x200D;

bool InRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }
bool IsRegionalIndicator(char32_t c) { return InRange(c, 0x1F1E6, 0x1F1FF); }
// U+00A0 is left out, so a no-break space offers no place to break.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Spaces, digits and ASCII punctuation: drawn by the face of the run they sit in when it has them.
bool IsNeutral(char32_t c) {
  return IsSpace(c) || InRange(c, 0x21, 0x40) || InRange(c, 0x5B, 0x60) || InRange(c, 0x7B, 0x7E);
}

bool IsDigit(char32_t c) { return InRange(c, '0', '9'); }

bool IsArabicLetter(char32_t c) {
  return InRange(c, 0x0600, 0x06FF) || InRange(c, 0x0750, 0x077F) || InRange(c, 0x08A0, 0x08FF) ||
         InRange(c, 0xFB50, 0xFDFF) || InRange(c, 0xFE70, 0xFEFF);
}

// A letter of a left-to-right script: Latin, Greek, Cyrillic, Chinese, Japanese, Korean...
bool IsLeftToRightLetter(char32_t c) {
  return InRange(c, 'A', 'Z') || InRange(c, 'a', 'z') || InRange(c, 0x00C0, 0x024F) || InRange(c, 0x0370, 0x052F) ||
         InRange(c, 0x3040, 0x30FF) || InRange(c, 0x3400, 0x9FFF) || InRange(c, 0xAC00, 0xD7AF);
}

// What a line break may not split, such as a letter with its accents or a joined emoji.
struct Cluster {
  size_t begin = 0, end = 0;  // bytes
  int face = 0;
  bool space = false, newline = false, breaksAround = false, neverStarts = false;
};

std::vector<Cluster> MakeClusters(std::string_view text, FaceChooser& faces) {
  const std::vector<CodePoint> cps = DecodeUtf8(text);
  std::vector<Cluster> clusters;
  for (size_t i = 0; i < cps.size();) {
    const char32_t c = cps[i].value;
    const char32_t next = i + 1 < cps.size() ? cps[i + 1].value : 0;
    // Gets no cluster of its own, so \r\n counts as a single line end.
    if (c == '\r') { ++i; continue; }
    Cluster cluster;
    cluster.begin = cps[i].offset;
    size_t j = i + 1;
    if (c == '\n') {
      cluster.newline = true;
    } else {
      // Takes in marks, anything right after a joiner, and for flags exactly one more regional
      // indicator: four in a row make two flags.
      while (j < cps.size() && (ContinuesCluster(cps[j].value) || cps[j - 1].value == kZeroWidthJoiner ||
                                (j == i + 1 && IsRegionalIndicator(c) && IsRegionalIndicator(cps[j].value))))
        ++j;
      const bool emoji = StartsEmoji(c, next);
      cluster.space = IsSpace(c);
      cluster.breaksAround = emoji || IsBreakableCjk(c);
      cluster.neverStarts = NeverStartsLine(c);
      // Staying with the previous face keeps "Hello, world" one run. Digits leave a right-to-left
      // face, a new line starts afresh, and a face lacking the character is not used.
      if (!emoji && IsNeutral(c) && !clusters.empty() && !clusters.back().newline &&
          !faces.IsEmojiFace(clusters.back().face) &&
          !(IsDigit(c) && faces.IsRightToLeftFace(clusters.back().face)) && faces.Provides(clusters.back().face, c))
        cluster.face = clusters.back().face;
      else
        cluster.face = faces.FaceFor(c, emoji);
    }
    cluster.end = cps[j - 1].offset + cps[j - 1].length;
    clusters.push_back(cluster);
    i = j;
  }
  return clusters;
}

bool BreakBefore(const std::vector<Cluster>& clusters, size_t k) {
  if (k == 0) return false;
  const Cluster& prev = clusters[k - 1];
  const Cluster& cur = clusters[k];
  // A newline is always a word by itself, which LayoutText relies on.
  if (cur.newline || prev.newline) return true;
  // Spaces hang on to the word before them, where TrimEnd can drop them at a line's end.
  if (cur.space) return false;
  if (prev.space) return true;
  return (cur.breaksAround || prev.breaksAround) && !cur.neverStarts;
}

class LineBuilder {
 public:
  LineBuilder(std::string_view text, const std::vector<Cluster>& clusters, const MeasureText& measure)
      : text_(text), clusters_(clusters), measure_(measure) {}

  // Width of clusters [a, b), one measurement per run of one face.
  float Width(size_t a, size_t b) const {
    float width = 0;
    while (a < b) {
      size_t e = a + 1;
      while (e < b && clusters_[e].face == clusters_[a].face) ++e;
      width += measure_(clusters_[a].face, text_.substr(clusters_[a].begin, clusters_[e - 1].end - clusters_[a].begin));
      a = e;
    }
    return width;
  }

  size_t TrimEnd(size_t a, size_t b) const {
    while (b > a && (clusters_[b - 1].space || clusters_[b - 1].newline)) --b;
    return b;
  }

  // An empty or all-space range still adds a line, without pieces, so blank lines keep their
  // place.
  void Emit(size_t a, size_t b) {
    TextLine line;
    b = TrimEnd(a, b);
    while (a < b) {
      size_t e = a + 1;
      while (e < b && clusters_[e].face == clusters_[a].face) ++e;
      line.pieces.push_back({clusters_[a].face,
                             std::string(text_.substr(clusters_[a].begin, clusters_[e - 1].end - clusters_[a].begin))});
      a = e;
    }
    lines_.push_back(std::move(line));
  }

  std::vector<TextLine> Take() { return std::move(lines_); }

 private:
  std::string_view text_;
  const std::vector<Cluster>& clusters_;
  const MeasureText& measure_;
  std::vector<TextLine> lines_;
};

}  // namespace

// E2 82 AC gives 0x2, then 0x82, then U+20AC. A malformed byte becomes one U+FFFD of length 1, so
// offsets and lengths still cover the whole input.
std::vector<CodePoint> DecodeUtf8(std::string_view text) {
  std::vector<CodePoint> out;
  size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    char32_t value = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    bool ok = length > 0 && i + length <= text.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) ok = false;
      value = (value << 6) | (b & 0x3F);
    }
    // Overlong forms and surrogates are malformed too.
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, and is refused.
    if (ok && (value < kMinimum[length] || value > 0x10FFFF || InRange(value, 0xD800, 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back({kReplacement, i, 1});
      ++i;
      continue;
    }
    out.push_back({value, i, static_cast<size_t>(length)});
    i += length;
  }
  return out;
}

// The first letter of a known direction decides; ASCII digits, spaces and punctuation are passed
// over, and text without such a letter counts as left to right.
bool IsRightToLeftText(std::string_view text) {
  for (const CodePoint& cp : DecodeUtf8(text)) {
    if (IsArabicLetter(cp.value)) return true;
    if (IsLeftToRightLetter(cp.value)) return false;
  }
  return false;
}

// For Arabic, Latin, Latin, Arabic pieces in a right-to-left line the result is 3, 1, 2, 0: the
// Latin pair moves as a block and keeps its order.
std::vector<size_t> VisualOrder(const TextLine& line, const FaceChooser& faces, bool rightToLeft) {
  std::vector<size_t> order;
  const size_t n = line.pieces.size();
  if (!rightToLeft) {
    for (size_t i = 0; i < n; ++i) order.push_back(i);
    return order;
  }
  // Right to left: from the last piece back, a group of left-to-right pieces kept in its order.
  auto leftToRight = [&](size_t i) {
    const int face = line.pieces[i].face;
    return !faces.IsRightToLeftFace(face) && !faces.IsEmojiFace(face);
  };
  size_t end = n;
  while (end > 0) {
    size_t begin = end - 1;
    if (leftToRight(begin))
      while (begin > 0 && leftToRight(begin - 1)) --begin;
    for (size_t i = begin; i < end; ++i) order.push_back(i);
    end = begin;
  }
  return order;
}

// The selector tests come first, so the following code point overrules the ranges below.
bool StartsEmoji(char32_t c, char32_t next) {
  if (next == 0xFE0E) return false;                 // text presentation asked for
  if (next == 0xFE0F || next == 0x20E3) return true;  // emoji presentation, keycaps
  if (IsRegionalIndicator(c)) return true;
  if (InRange(c, 0x1F000, 0x1FAFF)) return !InRange(c, 0x1F100, 0x1F1E5) || c == 0x1F18E || InRange(c, 0x1F191, 0x1F19A);
  // Symbols below U+1F000 that show as emoji without a selector.
  static constexpr char32_t kDefaultEmoji[][2] = {
      {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE}, {0x2614, 0x2615},
      {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26BE},
      {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5},
      {0x26FA, 0x26FA}, {0x26FD, 0x26FD}, {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},
      {0x274E, 0x274E}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
      {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}};
  for (const auto& range : kDefaultEmoji)
    if (InRange(c, range[0], range[1])) return true;
  return false;
}

bool ContinuesCluster(char32_t c) {
  return c == kZeroWidthJoiner || c == 0xFE0F || c == 0xFE0E || c == 0x20E3 || InRange(c, 0x1F3FB, 0x1F3FF) ||
         InRange(c, 0xE0020, 0xE007F) ||
         InRange(c, 0x0300, 0x036F) ||  // combining accents
         InRange(c, 0x064B, 0x065F) || c == 0x0670;  // Arabic vowel marks
}

bool IsBreakableCjk(char32_t c) {
  return InRange(c, 0x2E80, 0x9FFF) || InRange(c, 0xAC00, 0xD7AF) || InRange(c, 0xF900, 0xFAFF) ||
         InRange(c, 0xFF00, 0xFFEF) || InRange(c, 0x20000, 0x3FFFF);
}

// Matters next to Chinese, Japanese or Korean text and emoji; after a space BreakBefore allows the
// break anyway.
bool NeverStartsLine(char32_t c) {
  static constexpr char32_t kClosing[] = {
      '.', ',', '!', '?', ':', ';', ')', ']', '}', '%', 0x3001, 0x3002, 0xFF0C, 0xFF01, 0xFF1F, 0xFF1A, 0xFF1B,
      0xFF09, 0x300D, 0x300F, 0x3011, 0x3009, 0x300B, 0x2026, 0x201D, 0x2019, 0x30FC};
  return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

// Fills lines greedily, word by word. A maxWidth of zero or less turns wrapping off, leaving only
// the newlines.
std::vector<TextLine> LayoutText(std::string_view text, FaceChooser& faces, const MeasureText& measure, float maxWidth) {
  const std::vector<Cluster> clusters = MakeClusters(text, faces);
  LineBuilder lines(text, clusters, measure);
  size_t lineStart = 0;
  float lineWidth = 0;
  size_t a = 0;
  while (a < clusters.size()) {
    size_t b = a + 1;
    while (b < clusters.size() && !BreakBefore(clusters, b)) ++b;
    if (clusters[a].newline) {
      lines.Emit(lineStart, a);
      lineStart = b;
      lineWidth = 0;
      a = b;
      continue;
    }
    // Trailing spaces do not count against the limit but do widen the line for the next word: at
    // 100, a line at 60 takes a word of 38 with a space of 5 and then stands at 103.
    const float trimmed = lines.Width(a, lines.TrimEnd(a, b));
    if (maxWidth > 0 && lineWidth > 0 && lineWidth + trimmed > maxWidth) {
      lines.Emit(lineStart, a);
      lineStart = a;
      lineWidth = 0;
    }
    // Not an else: a word that has just moved to a fresh line can still be too wide for it.
    if (maxWidth > 0 && lineWidth == 0 && trimmed > maxWidth) {
      // A word wider than the line: break it between characters.
      for (size_t k = a; k < b; ++k) {
        const float w = lines.Width(k, k + 1);
        // A line takes at least one cluster, so one wider than maxWidth leaves no empty line
        // before it, and spaces never open a new line here.
        if (lineWidth > 0 && !clusters[k].space && lineWidth + w > maxWidth) {
          lines.Emit(lineStart, k);
          lineStart = k;
          lineWidth = 0;
        }
        lineWidth += w;
      }
    } else {
      lineWidth += lines.Width(a, b);
    }
    a = b;
  }
  // Runs even with nothing left: empty text gives one empty line, and a closing newline an empty
  // last one.
  lines.Emit(lineStart, clusters.size());
  return lines.Take();
}

}  // namespace sdl
