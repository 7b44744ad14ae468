// The one place where window (or image) coordinates meet reference coordinates. The reference
// screen (1080 x 1920, origin bottom-left, y up) is shown as large as fits, centred, with bars on
// the two other sides. Output coordinates have their origin top-left and y down, as SDL's do; the
// same conversion serves pixels (drawing) and window points (mouse and touch).
#pragma once

#include <SDL.h>

#include "platform/engine/math.h"

namespace sdl {

class Letterbox {
 public:
  static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

  Letterbox() : Letterbox(static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight)) {}
  Letterbox(int outputWidth, int outputHeight);

  float scale() const { return scale_; }  // output units per reference unit
  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  SDL_Rect area() const;                  // where the reference screen lies in the output

  engine::Vec2 ToOutput(engine::Vec2 reference) const {
    return {offsetX_ + reference.x * scale_, offsetY_ + (kReferenceHeight - reference.y) * scale_};
  }
  // A point on a bar counts as the nearest point of the screen's edge.
  engine::Vec2 ToReference(engine::Vec2 output) const;
  bool Contains(engine::Vec2 output) const;

 private:
  int outputWidth_, outputHeight_;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace sdl
