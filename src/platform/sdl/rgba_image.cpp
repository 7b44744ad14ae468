/*
 * Draws, resamples, masks and measures pictures in memory and passes them to and from SDL. Pixels
 * are stored as straight-alpha bytes; blending and resampling turn them into premultiplied floats
 * with ToPremul, do their sums there and return through FromPremul, so rounding to bytes comes
 * last. Resized runs Resample1D over rows and then columns, while DrawTransformed walks the
 * destination and looks each pixel up in the source. ToTexture leaves a mark on fully opaque
 * textures that IsOpaqueTexture reads later.
 */
#include "platform/sdl/rgba_image.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

// Colour already multiplied by alpha. The default is fully clear, which adds nothing to a sum.
struct Premul {
  float r = 0, g = 0, b = 0, a = 0;
};

Premul ToPremul(Rgba p) {
  const float a = p.a / 255.f;
  return {p.r / 255.f * a, p.g / 255.f * a, p.b / 255.f * a, a};
}

// Rounds half up like std::lround on the 0..255 range, without its library call (a large share of
// a picture's rasterising time).
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

Rgba FromPremul(Premul p) {
  // Alpha of half a byte step or less becomes a fully clear pixel, which also keeps the divisions
  // below away from zero.
  if (p.a <= 0.5f / 255.f) return {};
  return {ToByte(p.r / p.a), ToByte(p.g / p.a), ToByte(p.b / p.a), ToByte(p.a)};
}

Premul Over(Premul src, Premul dst) {
  const float k = 1 - src.a;
  return {src.r + dst.r * k, src.g + dst.g * k, src.b + dst.b * k, src.a + dst.a * k};
}

// One row or column resampled from n samples to m (stride apart in `in`, contiguous in `out`).
void Resample1D(const Premul* in, int n, int stride, Premul* out, int m) {
  // Input samples per output sample. From 5 to 2 it is 2.5: output 0 takes samples 0 and 1 whole
  // and half of 2, output 1 the other half of 2 and all of 3 and 4.
  const float scale = static_cast<float>(n) / static_cast<float>(m);
  if (scale >= 1) {
    // Shrinking: each output sample averages the input span it covers, partial pixels weighted.
    for (int i = 0; i < m; ++i) {
      const float start = i * scale, end = start + scale;
      Premul sum;
      for (int j = static_cast<int>(start); j < n && j < end; ++j) {
        const float w = std::min<float>(end, j + 1) - std::max<float>(start, j);
        if (w <= 0) continue;
        const Premul& s = in[j * stride];
        sum.r += s.r * w; sum.g += s.g * w; sum.b += s.b * w; sum.a += s.a * w;
      }
      out[i] = {sum.r / scale, sum.g / scale, sum.b / scale, sum.a / scale};
    }
  } else {
    // Growing: linear between input centres.
    for (int i = 0; i < m; ++i) {
      // Lines up sample centres, and the clamp repeats the border sample beyond the outer centres.
      // From 2 to 4 the positions are 0, 0.25, 0.75 and 1.
      const float x = std::clamp((i + 0.5f) * scale - 0.5f, 0.f, static_cast<float>(n - 1));
      const int j = std::min(static_cast<int>(x), n - 1);
      const int k = std::min(j + 1, n - 1);
      const float t = x - j;
      const Premul& s0 = in[j * stride];
      const Premul& s1 = in[k * stride];
      out[i] = {s0.r + (s1.r - s0.r) * t, s0.g + (s1.g - s0.g) * t, s0.b + (s1.b - s0.b) * t, s0.a + (s1.a - s0.a) * t};
    }
  }
}

}  // namespace

namespace {
const char kOpaqueMark = 0;  // its address marks opaque textures (SDL texture user data)
}  // namespace

bool IsOpaqueTexture(SDL_Texture* texture) { return texture && SDL_GetTextureUserData(texture) == &kOpaqueMark; }

Rgba ToRgba(engine::Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Negative sizes become zero. The pixel count relies on width_ and height_ being declared before
// pixels_, as members are initialised in that order.
RgbaImage::RgbaImage(int width, int height, Rgba fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

void RgbaImage::DrawOver(const RgbaImage& src, int x, int y) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + src.width_), y1 = std::min(height_, y + src.height_);
  for (int dy = y0; dy < y1; ++dy)
    for (int dx = x0; dx < x1; ++dx) {
      const Rgba s = src.at(dx - x, dy - y);
      if (s.a == 0) continue;
      Rgba& d = at(dx, dy);
      d = s.a == 255 ? s : FromPremul(Over(ToPremul(s), ToPremul(d)));
    }
}

// Walking the destination rather than the source leaves no gaps when the source is enlarged or
// turned. The shortcuts for one-colour sources must give what the filter would, or seams would
// show where the paths meet.
void RgbaImage::DrawTransformed(const RgbaImage& src, const Affine2& destToSrc, const float destBounds[4],
                                engine::Color tint) {
  // Pixel 0 of the source is read below without a further test.
  if (src.empty()) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(destBounds[0])));
  const int y0 = std::max(0, static_cast<int>(std::floor(destBounds[1])));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(destBounds[2])));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(destBounds[3])));
  // A source of one colour (a plain shape layer, often screen-sized) blends to that colour
  // wherever all four taps fall inside it: only its border needs the filter.
  const bool uniform = std::all_of(src.pixels_.begin(), src.pixels_.end(), [&](Rgba p) { return p == src.pixels_[0]; });
  // Each source pixel is read up to four times: premultiply it once (one colour: once in all).
  std::vector<Premul> source(uniform ? 1 : src.pixels_.size());
  for (size_t i = 0; i < source.size(); ++i) source[i] = ToPremul(src.pixels_[i]);
  // Taps outside the source are clear, which makes its border fade out over one source pixel
  // instead of stopping hard.
  auto sample = [&](int sx, int sy) -> Premul {
    if (sx < 0 || sy < 0 || sx >= src.width_ || sy >= src.height_) return {};
    return uniform ? source[0] : source[static_cast<size_t>(sy) * src.width_ + sx];
  };
  const bool plainTint = tint.r == 1 && tint.g == 1 && tint.b == 1 && tint.a == 1;
  // Premultiplied colour has to take the tint's alpha as well as its colour to stay premultiplied.
  auto tinted = [&](Premul s) {
    return plainTint ? s : Premul{s.r * tint.r * tint.a, s.g * tint.g * tint.a, s.b * tint.b * tint.a, s.a * tint.a};
  };
  const Premul inside = tinted(source[0]);
  const Rgba insideOpaque = FromPremul(inside);
  // Not turned: whether a pixel's four taps fall inside depends on its column and row apart, so
  // the inside of a plain layer is decided once per column and per row (the same sums as below).
  std::vector<char> columnInside, rowInside;
  // With b and d zero the source x depends on the column alone and the source y on the row alone,
  // so one row and one column stand for all. The size tests keep the differences passed to resize
  // positive.
  if (uniform && destToSrc.b == 0 && destToSrc.d == 0 && x1 > x0 && y1 > y0) {
    columnInside.resize(x1 - x0);
    rowInside.resize(y1 - y0);
    for (int x = x0; x < x1; ++x) {
      const int ix = static_cast<int>(std::floor(destToSrc.Apply({x + 0.5f, y0 + 0.5f}).x - 0.5f));
      columnInside[x - x0] = ix >= 0 && ix + 1 < src.width_;
    }
    for (int y = y0; y < y1; ++y) {
      const int iy = static_cast<int>(std::floor(destToSrc.Apply({x0 + 0.5f, y + 0.5f}).y - 0.5f));
      rowInside[y - y0] = iy >= 0 && iy + 1 < src.height_;
    }
  }
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      if (!rowInside.empty() && rowInside[y - y0] && columnInside[x - x0]) {
        if (inside.a <= 0) continue;
        Rgba& d = at(x, y);
        d = inside.a >= 1 ? insideOpaque : FromPremul(Over(inside, ToPremul(d)));
        continue;
      }
      const engine::Vec2 p = destToSrc.Apply({x + 0.5f, y + 0.5f});
      const float fx = p.x - 0.5f, fy = p.y - 0.5f;
      const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
      // At ix = -1 the right-hand taps still hit column 0, and at the last column the left-hand
      // ones still hit; further out all four miss.
      if (ix < -1 || iy < -1 || ix >= src.width_ || iy >= src.height_) continue;
      if (uniform && ix >= 0 && iy >= 0 && ix + 1 < src.width_ && iy + 1 < src.height_) {
        if (inside.a <= 0) continue;
        Rgba& d = at(x, y);
        d = inside.a >= 1 ? insideOpaque : FromPremul(Over(inside, ToPremul(d)));
        continue;
      }
      const float tx = fx - ix, ty = fy - iy;
      Premul s00, s10, s01, s11;
      // A one-colour source holds a single premultiplied entry, so indexing by row is only
      // possible for the others.
      if (!uniform && ix >= 0 && iy >= 0 && ix + 1 < src.width_ && iy + 1 < src.height_) {
        const Premul* row = &source[static_cast<size_t>(iy) * src.width_ + ix];
        s00 = row[0];
        s10 = row[1];
        s01 = row[src.width_];
        s11 = row[src.width_ + 1];
      } else {
        s00 = sample(ix, iy), s10 = sample(ix + 1, iy), s01 = sample(ix, iy + 1), s11 = sample(ix + 1, iy + 1);
      }
      // Clear all round (outside a layer's shape): nothing to blend.
      if (s00.a <= 0 && s10.a <= 0 && s01.a <= 0 && s11.a <= 0) continue;
      auto mix = [&](float a, float b, float c, float d) {
        return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
      };
      Premul s{mix(s00.r, s10.r, s01.r, s11.r), mix(s00.g, s10.g, s01.g, s11.g), mix(s00.b, s10.b, s01.b, s11.b),
               mix(s00.a, s10.a, s01.a, s11.a)};
      if (s.a <= 0) continue;
      s = tinted(s);
      Rgba& d = at(x, y);
      // Opaque over anything is itself: the destination need not be read.
      d = FromPremul(s.a >= 1 ? s : Over(s, ToPremul(d)));
    }
}

RgbaImage RgbaImage::Resized(int width, int height) const {
  if (width == width_ && height == height_) return *this;
  RgbaImage out(width, height);
  // Zero sizes must stop here: the scale and the addresses taken below need at least one pixel
  // each way.
  if (empty() || out.empty()) return out;
  std::vector<Premul> source(pixels_.size());
  for (size_t i = 0; i < pixels_.size(); ++i) source[i] = ToPremul(pixels_[i]);
  // Rows first, then columns.
  std::vector<Premul> rows(static_cast<size_t>(width) * height_);
  for (int y = 0; y < height_; ++y)
    Resample1D(&source[static_cast<size_t>(y) * width_], width_, 1, &rows[static_cast<size_t>(y) * width], width);
  std::vector<Premul> column(height);
  for (int x = 0; x < width; ++x) {
    Resample1D(&rows[x], height_, width, column.data(), height);
    for (int y = 0; y < height; ++y) out.at(x, y) = FromPremul(column[y]);
  }
  return out;
}

// Works on straight alpha, so colour and alpha scale apart from each other; ToByte caps results
// above 255. Colour 200 with a tint of 0.5 becomes 100.
void RgbaImage::Tint(engine::Color tint) {
  for (Rgba& p : pixels_)
    p = {ToByte(p.r / 255.f * tint.r), ToByte(p.g / 255.f * tint.g), ToByte(p.b / 255.f * tint.b),
         ToByte(p.a / 255.f * tint.a)};
}

// Only alpha is cleared and the colour bytes stay. An empty list clears the whole image, and one
// or two points left over at the end are ignored.
void RgbaImage::KeepInside(const std::vector<engine::Vec2>& triangles) {
  auto side = [](engine::Vec2 a, engine::Vec2 b, engine::Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  };
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // Pixel centre in u, v, with v turned upward: in a 4 by 4 image pixel (0, 0) is at (0.125,
      // 0.875).
      const engine::Vec2 p{(x + 0.5f) / width_, 1 - (y + 0.5f) / height_};
      bool inside = false;
      for (size_t t = 0; t + 2 < triangles.size() && !inside; t += 3) {
        const float d0 = side(triangles[t], triangles[t + 1], p), d1 = side(triangles[t + 1], triangles[t + 2], p),
                    d2 = side(triangles[t + 2], triangles[t], p);
        // Either winding is accepted, and zero counts as inside so that pixels on an edge shared
        // by two triangles are not lost.
        inside = (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
      }
      if (!inside) at(x, y).a = 0;
    }
}

// The rectangle may reach past this image; what lies outside stays clear. With x = -2 the first
// two columns are clear.
RgbaImage RgbaImage::Cropped(int x, int y, int width, int height) const {
  RgbaImage out(width, height);
  for (int dy = 0; dy < out.height_; ++dy)
    for (int dx = 0; dx < out.width_; ++dx) {
      const int sx = dx + x, sy = dy + y;
      if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_) out.at(dx, dy) = at(sx, sy);
    }
  return out;
}

bool RgbaImage::AlphaBounds(int* x, int* y, int* width, int* height) const {
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (int py = 0; py < height_; ++py)
    for (int px = 0; px < width_; ++px)
      if (at(px, py).a > 0) {
        minX = std::min(minX, px); maxX = std::max(maxX, px);
        minY = std::min(minY, py); maxY = std::max(maxY, py);
      }
  if (maxX < 0) return false;
  *x = minX; *y = minY; *width = maxX - minX + 1; *height = maxY - minY + 1;
  return true;
}

SDL_Rect RgbaImage::OpaqueBand() const {
  const int cx = width_ / 2, cy = height_ / 2;
  if (empty() || at(cx, cy).a != 255) return {0, 0, 0, 0};
  // The opaque run of row y that holds the centre column: [left, right).
  const auto run = [&](int y, int* left, int* right) {
    int l = cx, r = cx;
    while (l > 0 && at(l - 1, y).a == 255) --l;
    while (r < width_ && at(r, y).a == 255) ++r;
    *left = l;
    *right = r;
  };
  int left, right;
  run(cy, &left, &right);
  // Fixed from the centre row, so small losses cannot add up row by row: a run of 100 never
  // shrinks below 90.
  const int narrowest = (right - left) * 9 / 10;
  int top = cy, bottom = cy + 1;
  // Rows are added above and below while every one keeps the centre's run nearly whole.
  const auto grow = [&](int y) {
    if (at(cx, y).a != 255) return false;
    int l, r;
    run(y, &l, &r);
    // Narrows the band to what it shares with this row. A row that would make it too narrow is
    // refused before left and right change, and growth that way ends.
    const int newLeft = std::max(left, l), newRight = std::min(right, r);
    if (newRight - newLeft < narrowest) return false;
    left = newLeft;
    right = newRight;
    return true;
  };
  while (top > 0 && grow(top - 1)) --top;
  while (bottom < height_ && grow(bottom)) ++bottom;
  return {left, top, right - left, bottom - top};
}

// The given surface stays the caller's; only the converted copy is freed here. A null surface or a
// failed conversion gives an empty image.
RgbaImage RgbaImage::FromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!converted) return {};
  RgbaImage out(converted->w, converted->h);
  SDL_LockSurface(converted);
  for (int y = 0; y < converted->h; ++y) {
    // Rows are copied one by one since SDL may pad them: pitch can be more than 4 bytes a pixel.
    const auto* row = static_cast<const uint8_t*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch;
    std::copy(row, row + converted->w * 4, reinterpret_cast<uint8_t*>(&out.at(0, y)));
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return out;
}

// SDL does not take over the pixel memory: freeing the surface, which is the caller's job, leaves
// the image intact.
SDL_Surface* RgbaImage::WrapAsSurface() {
  return SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
}

SDL_Texture* RgbaImage::ToTexture(SDL_Renderer* renderer) const {
  if (empty()) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels_.data(), width_ * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (std::all_of(pixels_.begin(), pixels_.end(), [](Rgba p) { return p.a == 255; }))
    SDL_SetTextureUserData(texture, const_cast<char*>(&kOpaqueMark));
  return texture;
}

}  // namespace sdl
