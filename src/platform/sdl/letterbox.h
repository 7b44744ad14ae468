// The one place where window (or image) coordinates meet screen coordinates. The window shows the
// part [viewMin, viewMax] of the screen plane that the game's layout chose for its shape (see
// engine/screen.h), so it fills the window exactly; only while a resize has not reached the layout
// yet does the view sit as large as fits, centred, with thin bars. Output coordinates have their
// origin top-left and y down, as SDL's do; the same conversion serves pixels (drawing) and window
// points (mouse and touch).
#pragma once

#include <SDL.h>

#include "platform/engine/math.h"

namespace sdl {

class Letterbox {
 public:
  static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

  Letterbox() : Letterbox(static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight)) {}
  // The reference screen alone (what a 9:16 layout shows).
  Letterbox(int outputWidth, int outputHeight)
      : Letterbox(outputWidth, outputHeight, {0, 0}, {kReferenceWidth, kReferenceHeight}) {}
  Letterbox(int outputWidth, int outputHeight, engine::Vec2 viewMin, engine::Vec2 viewMax);

  float scale() const { return scale_; }  // output units per screen unit
  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  engine::Vec2 viewMin() const { return viewMin_; }
  engine::Vec2 viewMax() const { return viewMax_; }
  SDL_Rect area() const;                  // where the view lies in the output

  engine::Vec2 ToOutput(engine::Vec2 screen) const {
    return {offsetX_ + (screen.x - viewMin_.x) * scale_, offsetY_ + (viewMax_.y - screen.y) * scale_};
  }
  // A point on a bar counts as the nearest point of the view's edge.
  engine::Vec2 ToReference(engine::Vec2 output) const;
  bool Contains(engine::Vec2 output) const;
  // The nearest point of the view.
  engine::Vec2 ClampToView(engine::Vec2 screen) const;

 private:
  int outputWidth_, outputHeight_;
  engine::Vec2 viewMin_, viewMax_;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace sdl
