/*
 * Turns SDL's mouse, touch, key and sensor events into the fingers, acceleration and orientation
 * of engine::Input. Handle passes finger changes on at once, but only stores key and sensor state,
 * which BeginFrame combines and hands over. Positions go through the letterbox, so the window size
 * and view must be current before events arrive. The mouse has a fixed finger id; its partner,
 * pins and real touches draw theirs from one shared pool and return them when lifted.
 */
#include "platform/sdl/input_mapper.h"

#include <algorithm>

namespace sdl {

using engine::Vec2;
using engine::Vec3;

InputMapper::InputMapper(engine::Input& input) : input_(input) {}

// Rebuilds the letterbox for the new window size and keeps the view, as SetView does the other way
// round.
void InputMapper::SetWindowSize(int width, int height) {
  letterbox_ = Letterbox(width, height, letterbox_.viewMin(), letterbox_.viewMax());
}

void InputMapper::SetView(Vec2 viewMin, Vec2 viewMax) {
  if (viewMin == letterbox_.viewMin() && viewMax == letterbox_.viewMax()) return;
  letterbox_ = Letterbox(letterbox_.outputWidth(), letterbox_.outputHeight(), viewMin, viewMax);
}

Vec2 InputMapper::Reference(float windowX, float windowY) const { return letterbox_.ToReference({windowX, windowY}); }

// Gives the lowest free id from 1 up: with 1 and 3 in use the next is 2. The id stays taken until
// FreeFingerId.
int InputMapper::TakeFingerId() {
  int id = 1;
  while (usedIds_.count(id)) ++id;
  usedIds_.insert(id);
  return id;
}

void InputMapper::FreeFingerId(int id) { usedIds_.erase(id); }

// The parallel partner keeps a fixed offset from the mouse; the mirrored one is reflected through
// the press point. Pressed at (500, 900) and dragged to (560, 900), it lies at (440, 900). Both
// are kept inside the view.
Vec2 InputMapper::PartnerPosition(Vec2 mouse) const {
  if (partner_ == Partner::Parallel) return letterbox_.ClampToView(mouse + kParallelOffset);
  return letterbox_.ClampToView(pressPoint_ * 2 - mouse);
}

InputMapper::Command InputMapper::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Command::Quit;
    case SDL_MOUSEBUTTONDOWN:
      MouseDown(event.button);
      break;
    case SDL_MOUSEBUTTONUP:
      MouseUp(event.button);
      break;
    case SDL_MOUSEMOTION:
      MouseMotion(event.motion);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Touch(event.tfinger);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      Key(event.key, down);
      // Key repeats are skipped so that holding F11 switches only once.
      if (down && !event.key.repeat && event.key.keysym.sym == SDLK_F11) return Command::ToggleFullscreen;
      break;
    }
    case SDL_SENSORUPDATE:
      hasSensor_ = true;
      // SDL reports m/s² with the push against gravity as positive. Dividing by minus standard
      // gravity gives units of g pointing down: 9.80665 on y becomes -1.
      sensor_ = Vec3{event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]} / -SDL_STANDARD_GRAVITY;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetWindowSize(event.window.data1, event.window.data2);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases that happen while another window has the focus may not arrive here, so held
        // keys and the mouse finger are let go now. Pins stay down.
        ReleaseMouse();
        left_ = right_ = up_ = down_ = ctrl_ = shift_ = false;
      }
      break;
    default:
      break;
  }
  return Command::None;
}

void InputMapper::MouseDown(const SDL_MouseButtonEvent& e) {
  // SDL also sends mouse events made from touches; Touch already handles those fingers, and taking
  // both would press twice.
  if (e.which == SDL_TOUCH_MOUSEID) return;
  const Vec2 p = Reference(static_cast<float>(e.x), static_cast<float>(e.y));
  if (e.button == SDL_BUTTON_LEFT && !mouseDown_) {
    mouseDown_ = true;
    pressPoint_ = p;
    input_.FingerDown(kMouseFinger, p);
    // The kind of partner is settled at the press. Letting go of Ctrl or Shift during the drag
    // does not change it.
    if (ctrl_) {
      partner_ = shift_ ? Partner::Parallel : Partner::Mirrored;
      partnerId_ = TakeFingerId();
      input_.FingerDown(partnerId_, PartnerPosition(p));
    }
  } else if (e.button == SDL_BUTTON_RIGHT) {
    // A click within kPinRadius of a pin lifts that pin, otherwise it sets a new one. Releasing
    // the right button does nothing, so a pin stays down by itself.
    auto pinned = std::find_if(pins_.begin(), pins_.end(),
                               [&](const auto& pin) { return Vec2::Distance(pin.second, p) <= kPinRadius; });
    if (pinned != pins_.end()) {
      input_.FingerUp(pinned->first);
      FreeFingerId(pinned->first);
      pins_.erase(pinned);
    } else {
      const int id = TakeFingerId();
      input_.FingerDown(id, p);
      pins_.push_back({id, p});
    }
  }
}

void InputMapper::MouseUp(const SDL_MouseButtonEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT || !mouseDown_) return;
  // Moves to the release point first, so that the finger lifts where the button did.
  input_.FingerMove(kMouseFinger, Reference(static_cast<float>(e.x), static_cast<float>(e.y)));
  ReleaseMouse();
}

// Shared by the button's release and the loss of focus. It does nothing when the mouse is not
// down, so a release after a focus loss sends no second FingerUp.
void InputMapper::ReleaseMouse() {
  if (!mouseDown_) return;
  mouseDown_ = false;
  input_.FingerUp(kMouseFinger);
  if (partner_ != Partner::None) {
    input_.FingerUp(partnerId_);
    FreeFingerId(partnerId_);
    partner_ = Partner::None;
    partnerId_ = -1;
  }
}

void InputMapper::MouseMotion(const SDL_MouseMotionEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
  const Vec2 p = Reference(static_cast<float>(e.x), static_cast<float>(e.y));
  input_.FingerMove(kMouseFinger, p);
  if (partner_ != Partner::None) input_.FingerMove(partnerId_, PartnerPosition(p));
}

void InputMapper::Touch(const SDL_TouchFingerEvent& e) {
  // Finger coordinates are 0..1 of the window.
  const Vec2 p = Reference(e.x * letterbox_.outputWidth(), e.y * letterbox_.outputHeight());
  // The device is part of the key, so equal finger ids on two touch devices stay apart.
  const auto key = std::make_pair(e.touchId, e.fingerId);
  auto it = touches_.find(key);
  if (e.type == SDL_FINGERDOWN) {
    if (it != touches_.end()) return;  // already down: a duplicate
    const int id = TakeFingerId();
    touches_.emplace(key, id);
    input_.FingerDown(id, p);
  } else if (it != touches_.end()) {
    if (e.type == SDL_FINGERMOTION) {
      input_.FingerMove(it->second, p);
    } else {
      input_.FingerMove(it->second, p);
      input_.FingerUp(it->second);
      FreeFingerId(it->second);
      touches_.erase(it);
    }
  }
}

// Modifiers and arrows follow both press and release; the keys below act once per press, so
// repeats are dropped for them.
void InputMapper::Key(const SDL_KeyboardEvent& e, bool down) {
  switch (e.keysym.sym) {
    case SDLK_LCTRL: case SDLK_RCTRL: ctrl_ = down; return;
    case SDLK_LSHIFT: case SDLK_RSHIFT: shift_ = down; return;
    case SDLK_LEFT: left_ = down; return;
    case SDLK_RIGHT: right_ = down; return;
    case SDLK_UP: up_ = down; return;
    case SDLK_DOWN: down_ = down; return;
    default: break;
  }
  if (!down || e.repeat) return;
  switch (e.keysym.sym) {
    case SDLK_s: shakePending_ = true; break;
    case SDLK_r: landscape_ = !landscape_; break;
    case SDLK_h: helpVisible_ = !helpVisible_; break;
    case SDLK_ESCAPE: helpVisible_ = false; break;
    default: break;
  }
}

void InputMapper::BeginFrame() {
  // A sensor reading, once one has come, takes precedence over the simulated pose, while the
  // orientation sent below still follows landscape_.
  Vec3 g = hasSensor_ ? sensor_ : landscape_ ? Vec3{-1, 0, 0} : engine::Input::kRestAcceleration;
  // Opposite arrows held together cancel out; Right alone in simulated landscape gives x = -1 +
  // kTilt.
  g.x += ((right_ ? 1.f : 0.f) - (left_ ? 1.f : 0.f)) * kTilt;
  g.z += ((down_ ? 1.f : 0.f) - (up_ ? 1.f : 0.f)) * kTilt;
  if (shakePending_) {
    g += kShakeJolt;
    // Cleared at once, so one press of S jolts a single frame.
    shakePending_ = false;
  }
  input_.SetAcceleration(g);
  input_.SetOrientation(landscape_ ? engine::DeviceOrientation::LandscapeLeft : engine::DeviceOrientation::Portrait);
}

}  // namespace sdl
