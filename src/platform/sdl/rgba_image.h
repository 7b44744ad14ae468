// A plain RGBA picture in memory (straight alpha, bytes R G B A = SDL_PIXELFORMAT_RGBA32) and the few
// operations the picture and text rasterisers need. Compositing and resampling work in premultiplied
// alpha, so soft edges over transparent pixels do not turn dark.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/engine/math.h"

namespace sdl {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

Rgba ToRgba(engine::Color c);

// Maps a destination pixel position to a source position (x' = a*x + b*y + c, y' = d*x + e*y + f).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
  engine::Vec2 Apply(engine::Vec2 p) const { return {a * p.x + b * p.y + c, d * p.x + e * p.y + f}; }
};

// Whether a texture made by RgbaImage::ToTexture has no transparent pixel at all: such a texture
// is drawn without blending when it is not faded (a plain copy, much faster in software).
bool IsOpaqueTexture(SDL_Texture* texture);

class RgbaImage {
 public:
  RgbaImage() = default;
  RgbaImage(int width, int height, Rgba fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  Rgba& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba* data() const { return pixels_.data(); }
  Rgba* data() { return pixels_.data(); }

  // Composites `src` over this image with its top-left corner at (x, y).
  void DrawOver(const RgbaImage& src, int x, int y);
  // Composites `src`, tinted, over the destination pixels inside `destBounds` (x0, y0, x1, y1);
  // `destToSrc` maps a destination pixel centre to a source position (bilinear sampling).
  void DrawTransformed(const RgbaImage& src, const Affine2& destToSrc, const float destBounds[4], engine::Color tint);
  // A copy at another size: area average when shrinking, bilinear when growing.
  RgbaImage Resized(int width, int height) const;
  // Multiplies every pixel by `tint`, colour and alpha.
  void Tint(engine::Color tint);
  // Clears every pixel whose centre lies outside all the triangles (three points each, in u, v:
  // 0..1 across, 0..1 up from the bottom).
  void KeepInside(const std::vector<engine::Vec2>& triangles);
  RgbaImage Cropped(int x, int y, int width, int height) const;
  // The smallest rectangle holding every pixel with alpha above zero; false when there is none.
  bool AlphaBounds(int* x, int* y, int* width, int* height) const;
  // An upright rectangle around the centre with every pixel opaque, as wide as the centre row's
  // opaque run less a tenth at most, and as tall as that allows (a rounded card: its inside
  // without the corners' rows); empty (w = 0) when the centre pixel is not opaque.
  SDL_Rect OpaqueBand() const;

  static RgbaImage FromSurface(SDL_Surface* surface);
  // A surface that shares this image's pixels (valid while the image lives and keeps its size).
  SDL_Surface* WrapAsSurface();
  SDL_Texture* ToTexture(SDL_Renderer* renderer) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba> pixels_;
};

}  // namespace sdl
