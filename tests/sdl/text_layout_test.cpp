// Runs and line breaks with stand-in faces: 10 pixels per character, four faces by script.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/text_layout.h"

namespace {

// Checks how text is split into runs per face, broken into lines and ordered for drawing, without
// loading fonts. FakeFaces picks a face from the code point alone, and Layout feeds it to
// LayoutText with a fixed-width measure, flattening the result into face and text pairs that
// compare directly with the tables. The right-to-left tests also pass the laid out line to
// VisualOrder.
enum Face { kLatin = 0, kCjk = 1, kEmoji = 2, kArabic = 3 };

class FakeFaces : public sdl::FaceChooser {
 public:
  // The emoji flag is tested first because one character can be shown either way: the digit of a
  // keycap goes to the emoji face, a plain digit does not. Scripts not named here, such as
  // Cyrillic, fall to Latin.
  int FaceFor(char32_t c, bool emoji) override {
    if (emoji) return kEmoji;
    if (sdl::IsBreakableCjk(c)) return kCjk;
    if (c >= 0x0600 && c <= 0x06FF) return kArabic;
    return kLatin;
  }
  // Says which characters a run may absorb without changing face. The CJK face accepts ASCII,
  // which keeps "关卡 12" in one run, and the Arabic face accepts the space between words. The emoji
  // face accepts nothing, so the "ok" after a thumbs-up starts a Latin run.
  bool Provides(int face, char32_t c) override {
    if (face == kCjk) return c < 0x80 || sdl::IsBreakableCjk(c);
    if (face == kLatin) return c < 0x250;
    if (face == kArabic) return c == ' ' || (c >= '0' && c <= '9') || (c >= 0x0600 && c <= 0x06FF);
    return false;
  }
  bool IsEmojiFace(int face) const override { return face == kEmoji; }
  bool IsRightToLeftFace(int face) const override { return face == kArabic; }
};

using Lines = std::vector<std::vector<std::pair<int, std::string>>>;

Lines Layout(const std::string& text, float maxWidth) {
  FakeFaces faces;
  // Counts code points, not bytes, so a three-byte Chinese character is 10 wide and a limit of 40
  // holds four.
  const sdl::MeasureText measure = [](int, std::string_view run) {
    return 10.f * static_cast<float>(sdl::DecodeUtf8(run).size());
  };
  Lines out;
  for (const sdl::TextLine& line : sdl::LayoutText(text, faces, measure, maxWidth)) {
    // Added before its pieces, so an empty line still appears as an empty entry.
    out.emplace_back();
    for (const sdl::TextPiece& piece : line.pieces) out.back().push_back({piece.face, piece.text});
  }
  return out;
}

struct LayoutCase {
  std::string name, text;
  float maxWidth;
  Lines lines;
};

// A width of 0 means no limit, and a line may fill its limit exactly: "hello world" is 110 wide
// and stays whole at 110. At 30, "一二三" would fit, but the comma after it may not start a line, so
// "三" moves down with it. Two flags are four code points, 40 wide, and split between the pairs at
// 30.
const LayoutCase kCases[] = {
    {"digits and spaces stay in the Chinese run", "关卡 12", 0, {{{kCjk, "关卡 12"}}}},
    {"Latin then Chinese", "Level 关卡", 0, {{{kLatin, "Level "}, {kCjk, "关卡"}}}},
    {"emoji inside a label get their own run", "转 🎁", 0, {{{kCjk, "转 "}, {kEmoji, "🎁"}}}},
    {"trailing spaces are dropped", "重试    ", 0, {{{kCjk, "重试"}}}},
    {"wraps at spaces", "hello world foo", 110, {{{kLatin, "hello world"}}, {{kLatin, "foo"}}}},
    {"wraps between Chinese characters", "一二三四五六", 40, {{{kCjk, "一二三四"}}, {{kCjk, "五六"}}}},
    {"closing punctuation never starts a line", "一二三，四", 30, {{{kCjk, "一二"}}, {{kCjk, "三，四"}}}},
    {"a word wider than the line breaks between letters", "abcdefghij", 40,
     {{{kLatin, "abcd"}}, {{kLatin, "efgh"}}, {{kLatin, "ij"}}}},
    {"newlines end lines, empty ones too", "a\n\nb", 0, {{{kLatin, "a"}}, {}, {{kLatin, "b"}}}},
    {"a joined emoji family is one unbreakable piece", "👨‍👩‍👧", 10, {{{kEmoji, "👨‍👩‍👧"}}}},
    {"a keycap is an emoji", "1️⃣", 0, {{{kEmoji, "1️⃣"}}}},
    {"flags are pairs that wrap whole", "🇯🇵🇨🇳", 30, {{{kEmoji, "🇯🇵"}}, {{kEmoji, "🇨🇳"}}}},
    {"an emoji with a skin tone stays together", "👍🏽ok", 0, {{{kEmoji, "👍🏽"}, {kLatin, "ok"}}}},
    {"a symbol asked for as text stays text", "☀︎", 0, {{{kLatin, "☀︎"}}}},
    {"Arabic words keep their spaces in one run", "مرحبا بك", 0, {{{kArabic, "مرحبا بك"}}}},
};

TEST(TextLayoutTest, SplitsRunsByFaceAndBreaksLines) {
  for (const LayoutCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Layout(c.text, c.maxWidth), c.lines);
  }
}

TEST(TextLayoutTest, MalformedBytesDecodeAsReplacementsAndKeepTheirPlace) {
  const auto decoded = sdl::DecodeUtf8("a\xff" "\xc0\xaf" "\xc3\xa9" "\xe2\x82");
  // Eight bytes give seven entries, since only é joins two. The assertion also guards the indexing
  // below.
  ASSERT_EQ(decoded.size(), 7u);
  EXPECT_EQ(decoded[0].value, U'a');
  EXPECT_EQ(decoded[1].value, 0xFFFDu);  // a byte that starts nothing
  EXPECT_EQ(decoded[2].value, 0xFFFDu);  // overlong '/', one replacement per byte
  EXPECT_EQ(decoded[3].value, 0xFFFDu);
  EXPECT_EQ(decoded[4].value, 0xE9u);    // é
  EXPECT_EQ(decoded[4].offset, 4u);
  EXPECT_EQ(decoded[5].value, 0xFFFDu);  // cut short at the end
  EXPECT_EQ(decoded[6].value, 0xFFFDu);
  // Layout survives it and keeps every byte.
  const Lines lines = Layout("a\xff" "b", 0);
  ASSERT_EQ(lines.size(), 1u);
  // The bad byte comes back as it was, not as a replacement. The literal is split because b is a
  // hex digit and would be read as part of the escape.
  EXPECT_EQ(lines[0][0].second, "a\xff" "b");
}

// --- right to left ---------------------------------------------------------------------------

TEST(RightToLeft, ATextReadsRightToLeftWhenItsFirstLetterIsArabic) {
  // Digits, emoji and signs are passed over until a letter decides; a text with no letter counts
  // as left to right.
  const std::pair<const char*, bool> cases[] = {
      {"مرحبا", true},   {"12 كغ", true},         {"🎁 مرحبا", true}, {"Level كغ", false},
      {"关卡 مرحبا", false}, {"Уровень 1", false}, {"12 %", false},    {"", false},
  };
  for (const auto& [text, rightToLeft] : cases) EXPECT_EQ(sdl::IsRightToLeftText(text), rightToLeft) << text;
}

TEST(RightToLeft, PiecesAreDrawnFromTheRightAndNumbersKeepTheirOrder) {
  struct Case {
    std::string name, text;
    std::vector<std::string> drawnFromLeft;
  };
  const Case cases[] = {
      {"a number after a word goes to its left", "المستوى 12", {"12", "المستوى "}},
      {"a number first goes to the right", "1 كغ", {"كغ", "1 "}},
      {"a Latin phrase keeps its own order inside", "مرحبا Lateral 2 عالم", {"عالم", "Lateral 2 ", "مرحبا "}},
      {"one Arabic run is one piece", "أيهما أثقل؟", {"أيهما أثقل؟"}},
  };
  FakeFaces faces;
  // Measures bytes here, which is harmless because the width limit is 0 and nothing wraps.
  const sdl::MeasureText measure = [](int, std::string_view run) { return 10.f * static_cast<float>(run.size()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<sdl::TextLine> lines = sdl::LayoutText(c.text, faces, measure, 0);
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::string> drawn;
    // VisualOrder yields indexes into the pieces, which themselves stay in reading order: "1 "
    // comes before "كغ" in the line but is drawn to its right.
    for (size_t i : sdl::VisualOrder(lines[0], faces, sdl::IsRightToLeftText(c.text))) drawn.push_back(lines[0].pieces[i].text);
    EXPECT_EQ(drawn, c.drawnFromLeft);
  }
}

}  // namespace
