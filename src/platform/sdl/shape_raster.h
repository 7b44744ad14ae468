// Vector shapes of the picture catalogue (rect, roundrect, ellipse, polygon) drawn into an image.
// Each pixel takes its coverage from the signed distance to the shape's edge at the pixel centre,
// which antialiases edges by about one pixel at any size; the outline is a band of `outlineWidth`
// just inside the edge.
#pragma once

#include "platform/engine/pictures.h"
#include "platform/sdl/rgba_image.h"

namespace sdl {

// `unitScale` is image pixels per reference pixel: radius and outline width are given in reference
// pixels at the picture's drawn size.
RgbaImage RasterizeShape(const engine::PictureDef& def, int width, int height, float unitScale);

}  // namespace sdl
