// Input as the game reads it: a touch list in reference screen units (1080 x 1920, origin
// bottom-left, y up), device acceleration in g, and device orientation. A front end or a scenario
// feeds raw finger events; they take effect at the start of the next frame.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // movement during this frame
  TouchPhase phase = TouchPhase::Began;
};

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

struct RawFingerEvent {
  enum class Kind { Down, Move, Up } kind;
  int finger;
  Vec2 position;
};

class Input {
 public:
  static constexpr Vec3 kRestAcceleration{0, -1, 0};  // phone upright in portrait

  // Raw input (front end, scenario).
  void FingerDown(int finger, Vec2 screen);
  void FingerMove(int finger, Vec2 screen);
  void FingerUp(int finger);
  void SetAcceleration(Vec3 g) { acceleration_ = g; }
  void SetOrientation(DeviceOrientation o) { orientation_ = o; }
  bool IsFingerDown(int finger) const;  // as of the raw events queued so far
  Vec2 FingerPosition(int finger) const;

  // What game code reads. Touches that ended during this frame are still listed (phase Ended).
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(index); }
  const std::vector<Touch>& touches() const { return touches_; }
  Vec3 acceleration() const { return acceleration_; }
  DeviceOrientation deviceOrientation() const { return orientation_; }
  Vec2 mousePosition() const { return lastPointer_; }  // last finger position seen

  // Engine: applies the queued raw events to the touch list and hands them over for dispatch.
  std::vector<RawFingerEvent> BeginFrame();

 private:
  std::vector<RawFingerEvent> queue_;
  std::map<int, Vec2> rawDown_;  // fingers down as of the queued events
  std::vector<Touch> touches_;
  Vec3 acceleration_ = kRestAcceleration;
  DeviceOrientation orientation_ = DeviceOrientation::Portrait;
  Vec2 lastPointer_{540, 960};
};

}  // namespace engine
