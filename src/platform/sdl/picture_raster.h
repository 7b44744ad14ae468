// Turns a catalogue picture into pixels at the size it is drawn: emoji from the colour emoji font
// (rendered once at the font's size, then resampled), vector shapes, layered compositions and PNG
// files from the asset folder. The sources (emoji bitmaps, decoded files) are kept; the sized
// results are the texture cache's business.
#pragma once

#include <map>
#include <string>

#include "platform/engine/pictures.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/rgba_image.h"

namespace sdl {

class PictureRasterizer {
 public:
  PictureRasterizer(const engine::PictureCatalogue& catalogue, std::string assetDir, FontSet& fonts);

  // The width:height a picture keeps when its image preserves the aspect; 0 when it stretches to
  // any rectangle (a shape or layered picture without "aspect"). Emoji and files: their pixels.
  float NaturalAspect(const std::string& name);

  // The picture at `width` x `height` pixels; `unitScale` is pixels per reference pixel (shape
  // radius and outline). False, with an error naming the picture, when it is unknown or broken.
  bool Rasterize(const std::string& name, int width, int height, float unitScale, RgbaImage* out, std::string* error);

 private:
  const RgbaImage* Source(const std::string& name, const engine::PictureDef& def, std::string* error);
  bool RasterizeDef(const std::string& name, const engine::PictureDef& def, int width, int height, float unitScale,
                    int depth, RgbaImage* out, std::string* error);

  const engine::PictureCatalogue& catalogue_;
  std::string assetDir_;
  FontSet& fonts_;
  std::map<std::string, RgbaImage> sources_;  // by emoji text or file path; empty image = failed
};

}  // namespace sdl
