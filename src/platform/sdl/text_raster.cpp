/*
 * Measures, fits and draws labels, with one layout step, Place, behind all three. Place splits the
 * text into lines of single-face pieces, puts them in drawing order and records their widths and
 * baseline metrics; SizeOf turns the result into an image size. FitText repeats that measurement
 * at falling sizes without drawing, and the style it returns can go to RenderText. Since
 * RenderText uses the same Place and SizeOf, a measured size matches the image made for the same
 * text, style and fonts.
 */
#include "platform/sdl/text_raster.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

constexpr engine::Color kOutlineColor{0.06f, 0.06f, 0.1f, 1};

struct PlacedLine {
  std::vector<TextPiece> pieces;  // in drawing order from the left
  std::vector<float> widths;
  float width = 0, ascent = 0, descent = 0;
};

struct PlacedBlock {
  std::vector<PlacedLine> lines;
  float width = 0, height = 0;
  int pad = 0;
  bool rightToLeft = false;
};

PlacedBlock Place(FontSet& fonts, std::string_view text, const TextStyle& style) {
  PlacedBlock block;
  const int px = style.px;
  FaceChooser& chooser = fonts.Chooser(style.bold);
  const MeasureText measure = [&](int face, std::string_view run) { return fonts.Width(face, px, run); };
  const std::vector<TextLine> lines = LayoutText(text, chooser, measure, static_cast<float>(style.wrapWidth));
  block.rightToLeft = IsRightToLeftText(text);

  // The first face of the text sets the metrics of empty lines.
  const int baseFace = chooser.FaceFor('A', false);
  for (const TextLine& line : lines) {
    PlacedLine p;
    for (size_t i : VisualOrder(line, chooser, block.rightToLeft)) {
      const TextPiece& piece = line.pieces[i];
      const float w = fonts.Width(piece.face, px, piece.text);
      p.pieces.push_back(piece);
      p.widths.push_back(w);
      p.width += w;
      // Ascent and descent are maximised separately, since the tallest and the deepest piece may
      // differ: 40 + 15 beside 50 + 10 gives a line of 50 + 15 = 65.
      p.ascent = std::max(p.ascent, fonts.Ascent(piece.face, px));
      p.descent = std::max(p.descent, fonts.Descent(piece.face, px));
    }
    if (line.pieces.empty()) {
      p.ascent = fonts.Ascent(baseFace, px);
      p.descent = fonts.Descent(baseFace, px);
    }
    block.width = std::max(block.width, p.width);
    block.height += p.ascent + p.descent;
    block.lines.push_back(std::move(p));
  }
  block.pad = style.outline ? OutlineWidth(px) : 0;
  return block;
}

TextSize SizeOf(const PlacedBlock& block) {
  // The pad is added after rounding up, once for each side: a width of 100.2 with pad 4 gives 101
  // + 8 = 109.
  return {static_cast<int>(std::ceil(block.width)) + 2 * block.pad,
          static_cast<int>(std::ceil(block.height)) + 2 * block.pad};
}

}  // namespace

// At 56 px, 3.92 rounds to 4; at 7 px, 0.49 would round to 0, so the minimum of 1 keeps a rim.
int OutlineWidth(int px) { return std::max(1, static_cast<int>(std::lround(px * 0.07f))); }

TextSize MeasureTextBlock(FontSet& fonts, std::string_view text, const TextStyle& style) {
  if (text.empty() || style.px < 1) return {};
  return SizeOf(Place(fonts, text, style));
}

FittedStyle FitText(FontSet& fonts, std::string_view text, TextStyle style, bool wrap, int boxWidth, int boxHeight) {
  if (text.empty() || style.px < 1 || boxWidth < 1 || boxHeight < 1) return {style, true};
  const int full = style.px;
  const int smallest = std::max(1, static_cast<int>(std::floor(full * kMinimumTextScale)));
  auto fitsAt = [&](int px, bool wrapped) {
    TextStyle s = style;
    s.px = px;
    // The rim's room comes off the wrap width, so a box of 200 with a 4 px rim wraps at 192. At
    // least 1 is kept because 0 would turn wrapping off.
    s.wrapWidth = wrapped ? std::max(1, boxWidth - (s.outline ? 2 * OutlineWidth(px) : 0)) : 0;
    const TextSize size = MeasureTextBlock(fonts, text, s);
    return std::make_pair(size.width <= boxWidth && size.height <= boxHeight, s);
  };
  // Sizes from the label's own down to the smallest, a few percent at a time.
  for (int px = full;; px = std::max(smallest, std::min(px - 1, static_cast<int>(px * 0.94f)))) {
    auto [fits, s] = fitsAt(px, wrap);
    if (fits) return {s, true};
    // The step is clamped to the smallest size, so this test is sure to be met: 56 goes 52, 48,
    // 45, 42, 39, 36, 33.
    if (px == smallest) break;
  }
  if (!wrap) {
    auto [fits, s] = fitsAt(smallest, true);
    if (fits) return {s, true};
    return {s, false};
  }
  return {fitsAt(smallest, true).second, false};
}

RgbaImage RenderText(FontSet& fonts, std::string_view text, const TextStyle& style) {
  if (text.empty() || style.px < 1) return {};
  const int px = style.px;
  const PlacedBlock block = Place(fonts, text, style);
  const TextSize size = SizeOf(block);
  RgbaImage image(size.width, size.height);
  if (image.empty()) return image;
  const int pad = block.pad;
  // Left and right alignment swap for right-to-left text.
  const int align = block.rightToLeft && style.align != 1 ? 2 - style.align : style.align;
  // Outlines of every line first, so that no rim covers a neighbouring glyph.
  for (int pass = style.outline ? 0 : 1; pass < 2; ++pass) {
    float top = static_cast<float>(pad);
    for (const PlacedLine& line : block.lines) {
      float x = pad + (block.width - line.width) * (align == 0 ? 0.f : align == 2 ? 1.f : 0.5f);
      const float baseline = top + line.ascent;
      for (size_t i = 0; i < line.pieces.size(); ++i) {
        const TextPiece& piece = line.pieces[i];
        // A piece whose face has a smaller ascent starts lower, which puts all pieces on one
        // baseline: 40 in a line of 50 starts 10 down.
        const float y = baseline - fonts.Ascent(piece.face, px);
        if (pass == 0) {
          const RgbaImage rim = fonts.Render(piece.face, px, piece.text, kOutlineColor, pad);
          // x and y are at least pad here, so the rim's shift up and left stays inside the image.
          image.DrawOver(rim, static_cast<int>(std::lround(x)) - pad, static_cast<int>(std::lround(y)) - pad);
        } else {
          const RgbaImage glyphs = fonts.Render(piece.face, px, piece.text, style.color);
          image.DrawOver(glyphs, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        }
        x += line.widths[i];
      }
      top += line.ascent + line.descent;
    }
  }
  return image;
}

}  // namespace sdl
