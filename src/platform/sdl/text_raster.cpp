/*
 * Draws a label into one image. RenderText has LayoutText split the string, then measures every
 * piece to find each line's width, ascent and descent and from them the size of the block. Only
 * then can it allocate the image and composite the pieces, in one pass, or in two when there is an
 * outline.
 */
#include "platform/sdl/text_raster.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

constexpr engine::Color kOutlineColor{0.06f, 0.06f, 0.1f, 1};

// widths[i] belongs to pieces[i], so the two are reordered together.
struct PlacedLine {
  std::vector<TextPiece> pieces;
  std::vector<float> widths;
  float width = 0, ascent = 0, descent = 0;
};

}  // namespace

// 7% of the font size, at least one pixel: 56 gives 3.92, rounded to 4.
int OutlineWidth(int px) { return std::max(1, static_cast<int>(std::lround(px * 0.07f))); }

RgbaImage RenderText(FontSet& fonts, std::string_view text, const TextStyle& style) {
  if (text.empty() || style.px < 1) return {};
  const int px = style.px;
  FaceChooser& chooser = fonts.Chooser(style.bold);
  // Wrapping and placing both measure with fonts.Width at the same size, so they agree.
  const MeasureText measure = [&](int face, std::string_view run) { return fonts.Width(face, px, run); };
  const std::vector<TextLine> lines = LayoutText(text, chooser, measure, static_cast<float>(style.wrapWidth));

  // The first face of the text sets the metrics of empty lines.
  const int baseFace = chooser.FaceFor('A', false);
  std::vector<PlacedLine> placed;
  float blockWidth = 0, blockHeight = 0;
  for (const TextLine& line : lines) {
    PlacedLine p;
    p.pieces = line.pieces;
    bool rightToLeft = false, decided = false;
    for (const TextPiece& piece : line.pieces) {
      const float w = fonts.Width(piece.face, px, piece.text);
      p.widths.push_back(w);
      p.width += w;
      p.ascent = std::max(p.ascent, fonts.Ascent(piece.face, px));
      p.descent = std::max(p.descent, fonts.Descent(piece.face, px));
      // Emoji faces do not decide direction: a line that opens with an emoji follows its first
      // other run, and an emoji-only line stays left to right.
      if (!decided && !fonts.IsEmoji(piece.face)) {
        rightToLeft = fonts.IsRightToLeft(piece.face);
        decided = true;
      }
    }
    // Drawing still advances x from the left, so reversing the pieces puts the first one
    // rightmost.
    if (rightToLeft) {
      std::reverse(p.pieces.begin(), p.pieces.end());
      std::reverse(p.widths.begin(), p.widths.end());
    }
    if (line.pieces.empty()) {
      p.ascent = fonts.Ascent(baseFace, px);
      p.descent = fonts.Descent(baseFace, px);
    }
    blockWidth = std::max(blockWidth, p.width);
    blockHeight += p.ascent + p.descent;
    placed.push_back(std::move(p));
  }

  const int pad = style.outline ? OutlineWidth(px) : 0;
  // Room for the rim on all sides: a block 100.2 wide with pad 4 gives 101 + 8 = 109 pixels.
  RgbaImage image(static_cast<int>(std::ceil(blockWidth)) + 2 * pad, static_cast<int>(std::ceil(blockHeight)) + 2 * pad);
  if (image.empty()) return image;
  // Outlines of every line first, so that no rim covers a neighbouring glyph.
  for (int pass = style.outline ? 0 : 1; pass < 2; ++pass) {
    float top = static_cast<float>(pad);
    for (const PlacedLine& line : placed) {
      // In a block of 100, a line of 60 is shifted by 0, 20 or 40.
      float x = pad + (blockWidth - line.width) * (style.align == 0 ? 0.f : style.align == 2 ? 1.f : 0.5f);
      const float baseline = top + line.ascent;
      for (size_t i = 0; i < line.pieces.size(); ++i) {
        const TextPiece& piece = line.pieces[i];
        // Lowers faces with a smaller ascent onto the shared baseline: 40 in a line of 50 starts
        // 10 pixels down.
        const float y = baseline - fonts.Ascent(piece.face, px);
        if (pass == 0) {
          const RgbaImage rim = fonts.Render(piece.face, px, piece.text, kOutlineColor, pad);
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
