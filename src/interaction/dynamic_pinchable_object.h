// Two-finger gestures on an object, in one of three modes chosen by the template:
//   scaling  the object's x and y scale follow the change of finger distance (0.001 per pixel),
//            within zoomOutMin..zoomOutMax
//   toggle   when a finger lifts from (or leaves) the object, the summed distance change decides:
//            apart -> FunctionAfterSplit, together -> FunctionAfterMerge
//   global   a two-finger gesture anywhere; when it ends, wider than it began -> split, narrower
//            -> merge
// Touches 0 and 1 of the touch list are read every frame; a touch lifted this frame is still in the
// list (phase Ended). One exception: the toggle sum only grows while two fingers are still down,
// because the release that ends a gesture decides before the frame's update, and adding the last
// measured change after it would leave that change for a second, phantom decision at the next
// release on the object.
//
// Frame by frame, toggle mode, both fingers put down on the object and moved apart, finger 0
// lifted (pointer events come before Update in a frame):
//   frame 1     both down   Enter sees two touches down: isTwoFingerInArea = both inside.
//                           Update: totalDistance += distance (0); distance = 0 (nothing moved)
//   frame 2..k  moving      Update: totalDistance += distance of the frame before, then distance =
//                           this frame's change (so the sum lags one frame behind the fingers)
//   frame k+1   0 lifted    Exit (the release) decides on totalDistance: > 0 split, < 0 merge,
//                           0 nothing; totalDistance = 0. Update: one finger still down, so the
//                           sum stays 0; both touches still listed: distance = 0
//   frame k+2               Update: one touch listed, the flags clear
//   later       1 lifted    Exit decides again on a sum of 0: nothing
// Global mode, the same gesture anywhere on the screen:
//   first frame with two touches down   FirstTouch, OnTouchDown = their distance, log "DOWN<d>";
//                                       T1, T2 = their positions (every frame with two down)
//   first frame with at most one down   OnTouchUp = |T1 - T2|, log "UP<d>", "ZOOM EVENT CALLED!",
//                                       split if OnTouchDown < OnTouchUp, merge if greater
#pragma once

#include "platform/engine/callback_list.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {
class Registry;
}

namespace lateral {

class DynamicPinchableObject : public engine::Component {
 public:
  float distance = 0;  // change of finger distance in the last measured frame (positive: apart), pixels
  bool isPinching = false;
  bool isPinchable = true;
  bool isScalableByPinch = false;
  bool isToggleModeOn = false;
  bool isGlobalPinchModeOn = false;
  engine::CallbackList FunctionAfterSplit;
  engine::CallbackList FunctionAfterMerge;
  float zoomOutMin = 1;
  float zoomOutMax = 8;
  float totalDistance = 0;  // toggle mode: sum of distance over the frames with two touches down
  bool isTwoFingerInArea = false;
  float OnTouchDown = 0;  // global mode: finger distance when the gesture began, pixels
  float OnTouchUp = 0;    // global mode: finger distance at its last frame with two fingers
  bool FirstTouch = false;
  engine::Vec2 T1, T2;

  static constexpr float kScalePerPixel = 0.001f;

  void Start() override;
  void Update() override;
  uint32_t pointerEvents() const override { return engine::kPointerEnter | engine::kPointerUp | engine::kPointerExit; }
  void OnPointerEnter(const engine::PointerEventData&) override;
  void OnPointerUp(const engine::PointerEventData&) override { ToggleDecision(); }
  void OnPointerExit(const engine::PointerEventData&) override { ToggleDecision(); }

 private:
  void MeasureDistance();
  void ZoomDecision();
  void ToggleDecision();
};

void RegisterDynamicPinchableObject(engine::Registry& r);

}  // namespace lateral
