// A label drawn into one image: laid out in lines (text_layout.h), each run drawn with its face and
// set on a common baseline, lines aligned left, centre or right inside the block. Lines whose first
// strong run is right-to-left (Arabic) place their runs from the right.
#pragma once

#include <string_view>

#include "platform/engine/math.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/rgba_image.h"

namespace sdl {

struct TextStyle {
  int px = 56;                 // font size in image pixels
  bool bold = false;
  bool outline = false;        // a dark rim around the glyphs
  engine::Color color;         // glyph colour (alpha is applied when the image is drawn)
  int wrapWidth = 0;           // pixels; 0 draws each line at its natural width
  int align = 1;               // lines inside the block: 0 left, 1 centre, 2 right
};

// The outline's width for a font size, in pixels.
int OutlineWidth(int px);

RgbaImage RenderText(FontSet& fonts, std::string_view text, const TextStyle& style);

}  // namespace sdl
