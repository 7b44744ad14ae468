// Turns SDL events into the engine's input: fingers in screen units (engine/screen.h), acceleration in g and the
// device orientation. No window needed: tests feed it synthetic SDL_Event structs.
//
// Fingers
//   - The left mouse button is finger 0. Mouse events that SDL makes up from touches (which ==
//     SDL_TOUCH_MOUSEID) are dropped: the touch itself arrives as a finger event.
//   - Real touches get the smallest free finger id from 1 up, shared with the emulated fingers below.
//   - Ctrl + left drag: a second finger mirrored around the press point (pinch). Both start at the
//     press point and move apart as the mouse moves. Ctrl + Shift + left drag: the second finger
//     stays kParallelOffset to the right of the mouse (two-finger drag).
//   - Right click: pins a finger at that spot until it is right-clicked again (a click within
//     kPinRadius of a pinned finger lifts it); several can be pinned. To pinch two fingers together,
//     pin one and drag the mouse towards it.
//   - Losing the window's focus lifts the mouse's fingers (pins stay) and releases tilt keys.
//
// Motion and orientation (keyboard, for desktops without sensors)
//   - S: a shake: exactly one frame reads rest + kShakeJolt, the next frame is back at rest.
//   - Arrow keys, while held: Left x -0.5 g, Right x +0.5 g (the phone tipped to that side);
//     Up z -0.5 g (top tipped away), Down z +0.5 g (top tipped towards you). Added to the rest value.
//   - R: toggles landscape-left (rest becomes (-1, 0, 0) g) and portrait (rest (0, -1, 0) g).
//   - A real accelerometer (SDL sensor events), when there is one, replaces the rest value. SDL
//     reports m/s² with a device at rest reading +9.8 on y; the game reads g with rest (0, -1, 0),
//     so the values are divided by -SDL_STANDARD_GRAVITY.
//
// Window
//   - H toggles the help overlay, Esc closes it, F11 toggles full screen, closing the window quits.
//
// Frame by frame (events of a frame are handled before BeginFrame; the engine applies fingers at the
// start of the game's frame):
//   frame  event                           fingers after the frame         acceleration in the frame
//   1      Ctrl held, left press at P      0 down at P, 1 down at P        rest
//   2      mouse moves to C                0 at C, 1 at 2P - C             rest
//   3      left release                    0 up, 1 up                      rest
//   4      S pressed                       -                               rest + jolt
//   5      -                               -                               rest
//   6      right click at Q                2 down at Q (pinned)            rest
//   7      right click near Q              2 up                            rest
#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/engine/input.h"
#include "platform/sdl/letterbox.h"

namespace sdl {

class InputMapper {
 public:
  static constexpr int kMouseFinger = 0;
  static constexpr float kTilt = 0.5f;                   // g per held arrow key
  static constexpr engine::Vec3 kShakeJolt{2.5f, 2.5f, 0};  // g, added for one frame
  static constexpr float kPinRadius = 40;                // reference pixels
  static constexpr engine::Vec2 kParallelOffset{160, 0};  // reference pixels

  enum class Command { None, Quit, ToggleFullscreen };

  explicit InputMapper(engine::Input& input);

  // The window's size in the units of its mouse events (screen points). Window resize events
  // update it too.
  void SetWindowSize(int width, int height);
  // The part of the screen plane the window shows (the draw list's view); fingers land there.
  void SetView(engine::Vec2 viewMin, engine::Vec2 viewMax);
  const Letterbox& letterbox() const { return letterbox_; }

  // Handles one event; returns what the window loop itself must do.
  Command Handle(const SDL_Event& event);
  // Before each game frame: applies rest, tilt, shake or sensor acceleration and the orientation.
  void BeginFrame();

  bool helpVisible() const { return helpVisible_; }
  bool landscape() const { return landscape_; }

 private:
  enum class Partner { None, Mirrored, Parallel };

  void MouseDown(const SDL_MouseButtonEvent& e);
  void MouseUp(const SDL_MouseButtonEvent& e);
  void MouseMotion(const SDL_MouseMotionEvent& e);
  void Key(const SDL_KeyboardEvent& e, bool down);
  void Touch(const SDL_TouchFingerEvent& e);
  void ReleaseMouse();
  int TakeFingerId();
  void FreeFingerId(int id);
  engine::Vec2 PartnerPosition(engine::Vec2 mouse) const;
  engine::Vec2 Reference(float windowX, float windowY) const;

  engine::Input& input_;
  Letterbox letterbox_;
  std::set<int> usedIds_;  // finger ids from 1 up in use
  bool mouseDown_ = false;
  engine::Vec2 pressPoint_;
  Partner partner_ = Partner::None;
  int partnerId_ = -1;
  std::vector<std::pair<int, engine::Vec2>> pins_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> touches_;
  bool ctrl_ = false, shift_ = false;
  bool left_ = false, right_ = false, up_ = false, down_ = false;
  bool shakePending_ = false;
  bool landscape_ = false;
  bool helpVisible_ = false;
  bool hasSensor_ = false;
  engine::Vec3 sensor_;
};

}  // namespace sdl
