/*
 * Resolves a picture name to a definition and produces its pixels, recursing for pictures made of
 * layers. Shapes are drawn directly at the wanted size, while emoji and files come from a cache of
 * decoded sources and are resampled. A layered picture fits each child into its rectangle,
 * rasterises it at about the size it will cover, then blends it through an inverse transform in
 * list order, later layers on top. The first failure anywhere in the tree ends the whole call,
 * with an error naming the picture at fault.
 */
#include "platform/sdl/picture_raster.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/sdl/quad_geometry.h"
#include "platform/sdl/shape_raster.h"

namespace sdl {
namespace {

// Also ends cycles: a picture that contains itself fails with an error at this depth instead of
// exhausting the stack.
constexpr int kMaxLayerDepth = 16;

// Rounds up, but forgives a small float excess: 20.005 stays 20 while 20.3 becomes 21. The result
// is at least 1.
int PixelsOf(float v) { return std::max(1, static_cast<int>(std::ceil(v - 0.01f))); }

}  // namespace

// The catalogue and the fonts are held by reference, so both must outlive this object.
PictureRasterizer::PictureRasterizer(const engine::PictureCatalogue& catalogue, std::string assetDir, FontSet& fonts)
    : catalogue_(catalogue), assetDir_(std::move(assetDir)), fonts_(fonts) {}

const RgbaImage* PictureRasterizer::Source(const std::string& name, const engine::PictureDef& def, std::string* error) {
  const bool emoji = def.kind == engine::PictureDef::Kind::Emoji;
  // The prefix keeps an emoji text and a file path that happen to be equal from sharing one cache
  // entry.
  const std::string key = (emoji ? "emoji:" : "file:") + (emoji ? def.emoji : def.file);
  auto it = sources_.find(key);
  if (it == sources_.end()) {
    RgbaImage image;
    if (emoji) {
      image = fonts_.RenderEmoji(def.emoji);
    } else {
      const std::string path = assetDir_ + "/" + def.file;
      SDL_Surface* surface = IMG_Load(path.c_str());
      image = RgbaImage::FromSurface(surface);
      if (surface) SDL_FreeSurface(surface);
    }
    // Failures are stored as empty images, so a bad file is not decoded again. Map nodes do not
    // move and entries are not erased, so the pointer returned below stays valid as the cache
    // grows.
    it = sources_.emplace(key, std::move(image)).first;
  }
  if (it->second.empty()) {
    if (error)
      *error = "picture '" + name + "': " +
               (emoji ? "emoji \"" + def.emoji + "\" is not in the emoji font"
                      : "file " + assetDir_ + "/" + def.file + " could not be read: " + IMG_GetError());
    return nullptr;
  }
  return &it->second;
}

float PictureRasterizer::NaturalAspect(const std::string& name) {
  const engine::PictureDef* def = catalogue_.Find(name);
  if (!def) return 0;
  switch (def->kind) {
    case engine::PictureDef::Kind::Shape:
    case engine::PictureDef::Kind::Layers:
      return def->fixedAspect ? def->aspect.x / def->aspect.y : 0.f;
    case engine::PictureDef::Kind::Emoji:
    case engine::PictureDef::Kind::File: {
      const RgbaImage* source = Source(name, *def, nullptr);
      // An unreadable source counts as square here and its error is dropped; rasterising the same
      // picture reports it.
      return source ? static_cast<float>(source->width()) / source->height() : 1.f;
    }
  }
  return 0;
}

bool PictureRasterizer::Rasterize(const std::string& name, int width, int height, float unitScale, RgbaImage* out,
                                  std::string* error) {
  const engine::PictureDef* def = catalogue_.Find(name);
  if (!def) {
    if (error) *error = "picture '" + name + "' is not in the picture catalogue";
    return false;
  }
  return RasterizeDef(name, *def, width, height, unitScale, 0, out, error);
}

bool PictureRasterizer::RasterizeDef(const std::string& name, const engine::PictureDef& def, int width, int height,
                                     float unitScale, int depth, RgbaImage* out, std::string* error) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  switch (def.kind) {
    case engine::PictureDef::Kind::Shape:
      *out = RasterizeShape(def, width, height, unitScale);
      return true;
    case engine::PictureDef::Kind::Emoji:
    case engine::PictureDef::Kind::File: {
      const RgbaImage* source = Source(name, def, error);
      if (!source) return false;
      *out = source->Resized(width, height);
      return true;
    }
    case engine::PictureDef::Kind::Layers:
      break;
  }
  // Only layered pictures get this far, so a shape, emoji or file is still drawn at the limit.
  if (depth >= kMaxLayerDepth) {
    if (error) *error = "picture '" + name + "': layers nested too deeply";
    return false;
  }
  // Composed in a local image, so *out is left untouched when a layer fails.
  RgbaImage image(width, height);
  for (const engine::PictureLayer& layer : def.layers) {
    const engine::PictureDef* child = catalogue_.Find(layer.picture);
    if (!child) {
      if (error) *error = "picture '" + name + "': layer names unknown picture '" + layer.picture + "'";
      return false;
    }
    // The layer's rectangle in pixels (y down), then the child's own proportions inside it.
    const float x0 = layer.rect[0] * width, x1 = layer.rect[2] * width;
    // Rectangles are stored with y up, hence the flip: {0.25, 0.5, 0.75, 1} in a 200 x 100 picture
    // gives x 50..150 and y 0..50.
    const float top = (1 - layer.rect[3]) * height, bottom = (1 - layer.rect[1]) * height;
    Frame box{{x0, bottom}, {x1 - x0, 0}, {0, top - bottom}};
    const float aspect = NaturalAspect(layer.picture);
    if (aspect > 0) {
      // FitAspect works on a y-up frame; the sizes are what matter here.
      const Frame fitted = FitAspect({{0, 0}, {box.width(), 0}, {0, box.height()}}, aspect);
      // Centres the fitted size in the rectangle. With aspect 1, the 100 x 50 box above shrinks to
      // 50 x 50 with its bottom-left corner at (75, 50).
      box = {{(x0 + x1 - fitted.width()) / 2, (top + bottom + fitted.height()) / 2}, {fitted.width(), 0},
             {0, -fitted.height()}};
    }
    const float lw = box.width(), lh = box.height();
    if (lw < 0.5f || lh < 0.5f) continue;
    RgbaImage childImage;
    // unitScale goes down unchanged, so outlines and radii keep the same pixel size at every
    // nesting level.
    if (!RasterizeDef(layer.picture, *child, PixelsOf(lw), PixelsOf(lh), unitScale, depth + 1, &childImage, error))
      return false;

    // Destination pixel -> child pixel: undo the rotation about the layer centre, then scale.
    const float cx = box.origin.x + lw / 2, cy = box.origin.y - lh / 2;
    const float angle = layer.rotation * engine::kDeg2Rad;
    const float c = std::cos(angle), s = std::sin(angle);
    // The child has whole pixels while the box may not, so the scale is close to 1 but not exact:
    // a 20.3 wide box has a 21 pixel child.
    const float sx = childImage.width() / lw, sy = childImage.height() / lh;
    // In y-down pixels a counter-clockwise turn by `angle` maps an offset (x, y) to
    // (c x + s y, -s x + c y); its inverse is the transpose.
    Affine2 map;
    // Both rows shift the layer centre to zero, turn back, scale, then move to the child's centre.
    // At 90 degrees a pixel 10 above the centre reads 10 * sx to the right of the child's centre.
    map.a = c * sx;  map.b = -s * sx; map.c = -(c * cx - s * cy) * sx + childImage.width() / 2.f;
    map.d = s * sy;  map.e = c * sy;  map.f = -(s * cx + c * cy) * sy + childImage.height() / 2.f;
    // Half extents of the upright box around the turned layer: 100 x 50 at 90 degrees gives 25 and
    // 50. The extra pixel in the bounds leaves room for the filtered edge.
    const float hx = (std::fabs(c) * lw + std::fabs(s) * lh) / 2, hy = (std::fabs(s) * lw + std::fabs(c) * lh) / 2;
    const float bounds[4] = {cx - hx - 1, cy - hy - 1, cx + hx + 1, cy + hy + 1};
    image.DrawTransformed(childImage, map, bounds, layer.tint);
  }
  *out = std::move(image);
  return true;
}

}  // namespace sdl
