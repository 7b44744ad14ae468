/*
 * Fits a view into an output at one uniform scale, centred, then maps output points back to screen
 * units with y flipped, all from the scale and offsets the constructor settles.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace sdl {

Letterbox::Letterbox(int outputWidth, int outputHeight, engine::Vec2 viewMin, engine::Vec2 viewMax)
    : outputWidth_(std::max(outputWidth, 1)), outputHeight_(std::max(outputHeight, 1)), viewMin_(viewMin),
      viewMax_(viewMax) {
  // The negated comparisons also catch NaN bounds, which a plain "< 1" test would let through to
  // the divisions below.
  if (!(viewMax_.x - viewMin_.x >= 1) || !(viewMax_.y - viewMin_.y >= 1)) {
    viewMin_ = {0, 0};
    viewMax_ = {kReferenceWidth, kReferenceHeight};
  }
  const float w = viewMax_.x - viewMin_.x, h = viewMax_.y - viewMin_.y;
  // The smaller ratio makes both sides fit: a 1000 x 960 output and a 1080 x 1920 view give
  // min(0.93, 0.5) = 0.5, so the view is 540 wide and offsetX_ is 230.
  scale_ = std::min(outputWidth_ / w, outputHeight_ / h);
  offsetX_ = (outputWidth_ - w * scale_) * 0.5f;
  offsetY_ = (outputHeight_ - h * scale_) * 0.5f;
}

SDL_Rect Letterbox::area() const {
  // The top-left output corner has the largest screen y, because y is flipped.
  const engine::Vec2 a = ToOutput({viewMin_.x, viewMax_.y}), b = ToOutput({viewMax_.x, viewMin_.y});
  const int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
  const int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
  return {x0, y0, x1 - x0, y1 - y0};
}

engine::Vec2 Letterbox::ClampToView(engine::Vec2 p) const {
  return {std::clamp(p.x, viewMin_.x, viewMax_.x), std::clamp(p.y, viewMin_.y, viewMax_.y)};
}

engine::Vec2 Letterbox::ToReference(engine::Vec2 output) const {
  return ClampToView({viewMin_.x + (output.x - offsetX_) / scale_, viewMax_.y - (output.y - offsetY_) / scale_});
}

bool Letterbox::Contains(engine::Vec2 output) const {
  const float w = (viewMax_.x - viewMin_.x) * scale_, h = (viewMax_.y - viewMin_.y) * scale_;
  return output.x >= offsetX_ && output.x <= offsetX_ + w && output.y >= offsetY_ && output.y <= offsetY_ + h;
}

}  // namespace sdl
