/*
 * Fits the reference screen into an output of any size and converts points between the two. The
 * constructor fixes scale and offsets, and the other methods only read them.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace sdl {

// For 1000 x 960 the scale is min(0.93, 0.5) = 0.5, leaving bars of (1000 - 540) / 2 = 230 at the
// sides. Sizes are at least 1, so the scale is never zero when ToReference divides by it.
Letterbox::Letterbox(int outputWidth, int outputHeight)
    : outputWidth_(std::max(outputWidth, 1)), outputHeight_(std::max(outputHeight, 1)) {
  scale_ = std::min(outputWidth_ / kReferenceWidth, outputHeight_ / kReferenceHeight);
  offsetX_ = (outputWidth_ - kReferenceWidth * scale_) * 0.5f;
  offsetY_ = (outputHeight_ - kReferenceHeight * scale_) * 0.5f;
}

// Rounds the edges rather than the size, so the rectangle's far edge does not drift from the exact
// one by two roundings.
SDL_Rect Letterbox::area() const {
  const int x0 = static_cast<int>(std::lround(offsetX_)), y0 = static_cast<int>(std::lround(offsetY_));
  const int x1 = static_cast<int>(std::lround(offsetX_ + kReferenceWidth * scale_));
  const int y1 = static_cast<int>(std::lround(offsetY_ + kReferenceHeight * scale_));
  return {x0, y0, x1 - x0, y1 - y0};
}

engine::Vec2 Letterbox::ToReference(engine::Vec2 output) const {
  const float x = (output.x - offsetX_) / scale_;
  const float y = kReferenceHeight - (output.y - offsetY_) / scale_;
  return {std::clamp(x, 0.f, kReferenceWidth), std::clamp(y, 0.f, kReferenceHeight)};
}

bool Letterbox::Contains(engine::Vec2 output) const {
  return output.x >= offsetX_ && output.x <= offsetX_ + kReferenceWidth * scale_ && output.y >= offsetY_ &&
         output.y <= offsetY_ + kReferenceHeight * scale_;
}

}  // namespace sdl
