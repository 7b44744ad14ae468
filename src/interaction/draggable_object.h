// Drag with tap-without-drag. The object follows the finger while isDraggable, keeping the offset
// it had from the finger when the drag began; a release without a drag counts as a tap when
// isClickable. With keepsGrabPoint the offset is taken from where the finger pressed instead, so
// the object does not trail the finger by the distance it moved before the drag began (for drags
// that must reach the screen's edge).
//
// Frame by frame (the event system delivers the release before the end of a drag):
//   press            FunctionOnPointerDown
//   moved 10 px      BeginDrag: offset taken, isDragging = true, FunctionOnBeginDrag
//   each move        Drag: follow (only while isDraggable), FunctionOnDrag
//   release          PointerUp: a tap (FunctionOnClick) only if isClickable and not isDragging
//   end of drag      isDragging = false; FunctionOnPointerUp when HasTarget
#pragma once

#include "platform/engine/callback_list.h"
#include "platform/engine/component.h"

namespace engine {
class Registry;
}

namespace lateral {

class DraggableObject : public engine::Component {
 public:
  bool isDraggable = true;
  bool HasTarget = false;
  engine::CallbackList FunctionOnPointerUp;  // at the end of a drag, when HasTarget
  bool isClickable = false;
  engine::CallbackList FunctionOnClick;
  engine::CallbackList FunctionOnDrag;
  engine::CallbackList FunctionOnBeginDrag;
  engine::CallbackList FunctionOnPointerDown;
  float offsetX = 0, offsetY = 0;
  bool isDragging = false;
  bool keepsGrabPoint = false;

  void SetCanClicked(bool CanClicked) { isClickable = CanClicked; }
  bool IsDragging() const { return isDragging; }
  void BeginDrag(const engine::PointerEventData& pointer);
  void Drag(const engine::PointerEventData& pointer);
  void PointerUp();

  uint32_t pointerEvents() const override {
    return engine::kPointerDown | engine::kPointerUp | engine::kBeginDrag | engine::kDrag | engine::kEndDrag;
  }
  void OnPointerDown(const engine::PointerEventData&) override { FunctionOnPointerDown.Invoke(); }
  void OnBeginDrag(const engine::PointerEventData& p) override { BeginDrag(p); }
  void OnDrag(const engine::PointerEventData& p) override { Drag(p); }
  void OnPointerUp(const engine::PointerEventData&) override { PointerUp(); }
  void OnEndDrag(const engine::PointerEventData&) override;
};

void RegisterDraggableObject(engine::Registry& r);

}  // namespace lateral
