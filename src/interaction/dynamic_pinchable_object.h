// Two-finger gestures on an object, in one of three modes chosen by the template:
//   scaling  the object's x and y scale follow the change of finger distance (0.001 per pixel),
//            within zoomOutMin..zoomOutMax
//   toggle   when a finger lifts from (or leaves) the object, the summed distance change decides:
//            apart -> FunctionAfterSplit, together -> FunctionAfterMerge
//   global   a two-finger gesture anywhere; when it ends, wider than it began -> split, narrower
//            -> merge
// Touches 0 and 1 of the touch list are read every frame.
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
  float distance = 0;  // change of finger distance in the last measured frame (positive: apart)
  bool isPinching = false;
  bool isPinchable = true;
  bool isScalableByPinch = false;
  bool isToggleModeOn = false;
  bool isGlobalPinchModeOn = false;
  engine::CallbackList FunctionAfterSplit;
  engine::CallbackList FunctionAfterMerge;
  float zoomOutMin = 1;
  float zoomOutMax = 8;
  float totalDistance = 0;
  bool isTwoFingerInArea = false;
  float OnTouchDown = 0;
  float OnTouchUp = 0;
  bool FirstTouch = false;
  engine::Vec2 T1, T2;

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
