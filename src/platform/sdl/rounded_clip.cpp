/*
 * Lets drawing run inside a plain clip rectangle and restores the corners afterwards. Begin turns
 * the shape into output pixels, sets the clip and reads back what lies under each corner square;
 * End gives those kept pixels an alpha by their distance from the arc and blends them over what
 * was drawn. active_ tells whether a run is on, and clip_, area_ and corners_ carry over from
 * Begin to Pause, Resume and End, so Begin has to come first.
 */
#include "platform/sdl/rounded_clip.h"

#include <algorithm>
#include <cmath>

namespace sdl {

RoundedClip::~RoundedClip() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void RoundedClip::Begin(const engine::ClipShape& shape, const Letterbox& box) {
  area_ = box.area();
  const engine::Vec2 topLeft = box.ToOutput({shape.min.x, shape.max.y});
  const engine::Vec2 bottomRight = box.ToOutput({shape.max.x, shape.min.y});
  const int x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
  const int x1 = static_cast<int>(std::lround(bottomRight.x)), y1 = static_cast<int>(std::lround(bottomRight.y));
  const SDL_Rect bounds{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_Rect clip{};
  if (!SDL_IntersectRect(&bounds, &area_, &clip)) clip = {area_.x, area_.y, 0, 0};
  // No more than half the shorter side, so the arcs cannot overlap: a 100 by 40 box with radius 30
  // gets 20.
  radius_ = std::min(shape.radius * box.scale(), std::min(bounds.w, bounds.h) / 2.f);
  const int side = static_cast<int>(std::ceil(radius_));
  const float r = radius_;
  const SDL_Rect squares[4] = {{x0, y0, side, side}, {x1 - side, y0, side, side},
                               {x0, y1 - side, side, side}, {x1 - side, y1 - side, side, side}};
  const float centres[4][2] = {{x0 + r, y0 + r}, {x1 - r, y0 + r}, {x0 + r, y1 - r}, {x1 - r, y1 - r}};
  for (int i = 0; i < 4; ++i) {
    Corner& corner = corners_[i];
    corner.centreX = centres[i][0];
    corner.centreY = centres[i][1];
    corner.outX = i % 2 == 0 ? -1.f : 1.f;
    corner.outY = i < 2 ? -1.f : 1.f;
    corner.pixels.clear();
    // The square may be cut by the clip, but the arc's centre is not, so the curve keeps its
    // place.
    if (side <= 0 || !SDL_IntersectRect(&squares[i], &clip, &corner.rect)) {
      corner.rect = {0, 0, 0, 0};
      continue;
    }
    corner.pixels.resize(static_cast<size_t>(corner.rect.w) * corner.rect.h);
    // A failed read empties the rectangle, and End then passes the corner over.
    if (SDL_RenderReadPixels(renderer_, &corner.rect, SDL_PIXELFORMAT_RGBA32, corner.pixels.data(),
                             corner.rect.w * 4) != 0)
      corner.rect = {0, 0, 0, 0};
  }
  clip_ = clip;
  SDL_RenderSetClipRect(renderer_, &clip_);
  active_ = true;
}

void RoundedClip::Pause() {
  if (!active_) return;
  active_ = false;
  SDL_RenderSetClipRect(renderer_, &area_);
}

void RoundedClip::Resume() {
  SDL_RenderSetClipRect(renderer_, &clip_);
  active_ = true;
}

void RoundedClip::End() {
  if (!active_) return;
  active_ = false;
  // Done before the corners so that the early return below also leaves the view's clip in place.
  SDL_RenderSetClipRect(renderer_, &area_);
  for (Corner& corner : corners_) {
    if (corner.rect.w <= 0 || corner.rect.h <= 0) continue;
    const int side = std::max(corner.rect.w, corner.rect.h);
    if (!texture_ || textureSide_ < side) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, side, side);
      textureSide_ = texture_ ? side : 0;
      if (!texture_) return;
      SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    // The kept pixel shows by how far its centre lies outside the arc (0 inside, 1 a pixel out).
    for (int y = 0; y < corner.rect.h; ++y) {
      for (int x = 0; x < corner.rect.w; ++x) {
        const float dx = corner.rect.x + x + 0.5f - corner.centreX, dy = corner.rect.y + y + 0.5f - corner.centreY;
        const bool pastBoth = dx * corner.outX > 0 && dy * corner.outY > 0;
        // With radius 10, a pixel centre 10.25 away gives 0.75, so the kept pixel returns with
        // alpha 191.
        const float outside = pastBoth ? std::clamp(std::sqrt(dx * dx + dy * dy) - radius_ + 0.5f, 0.f, 1.f) : 0.f;
        uint8_t* rgba = reinterpret_cast<uint8_t*>(&corner.pixels[static_cast<size_t>(y) * corner.rect.w + x]);
        // Only alpha is overwritten; the kept colour stays for another End after Resume.
        rgba[3] = static_cast<uint8_t>(std::lround(outside * 255));
      }
    }
    const SDL_Rect source{0, 0, corner.rect.w, corner.rect.h};
    SDL_UpdateTexture(texture_, &source, corner.pixels.data(), corner.rect.w * 4);
    SDL_RenderCopy(renderer_, texture_, &source, &corner.rect);
  }
}

}  // namespace sdl
