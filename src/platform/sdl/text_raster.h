// A label drawn into one image: laid out in lines (text_layout.h), each run drawn with its face and
// set on a common baseline, lines aligned left, centre or right inside the block. A right-to-left
// text (Arabic) places its runs from the right and swaps left and right alignment.
//
// A label fits its box: when it is too large at its own size it shrinks, down to
// kMinimumTextScale of that size; a label that does not wrap breaks into lines only once it is
// at the smallest size (FitText).
#pragma once

#include <string_view>

#include "platform/engine/math.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/rgba_image.h"

namespace sdl {

inline constexpr float kMinimumTextScale = 0.6f;

struct TextStyle {
  int px = 56;                 // font size in image pixels
  bool bold = false;
  bool outline = false;        // a dark rim around the glyphs
  engine::Color color;         // glyph colour (alpha is applied when the image is drawn)
  int wrapWidth = 0;           // pixels; 0 draws each line at its natural width
  int align = 1;               // lines inside the block: 0 left, 1 centre, 2 right (as for left-to-right text)
};

// The outline's width for a font size, in pixels.
int OutlineWidth(int px);

// The image's size RenderText would make, without drawing.
struct TextSize {
  int width = 0, height = 0;
};
TextSize MeasureTextBlock(FontSet& fonts, std::string_view text, const TextStyle& style);

// `style` changed to fit a box of boxWidth x boxHeight pixels (see above): its size and wrap
// width. `wrap` says whether the label wraps at its own size. `fits` is false when the text
// overflows the box even at the smallest size.
struct FittedStyle {
  TextStyle style;
  bool fits = true;
};
FittedStyle FitText(FontSet& fonts, std::string_view text, TextStyle style, bool wrap, int boxWidth, int boxHeight);

RgbaImage RenderText(FontSet& fonts, std::string_view text, const TextStyle& style);

}  // namespace sdl
