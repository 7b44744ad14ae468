/*
 * Moves an object with the pointer and calls the registered callbacks on the way. BeginDrag fixes
 * the offset between object and pointer, Drag adds it to each new pointer position, and OnEndDrag
 * closes the drag. The shared isDragging flag keeps a drag's release from counting as a click.
 */
#include "interaction/draggable_object.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

void DraggableObject::BeginDrag(const engine::PointerEventData& pointer) {
  // Local units are screen pixels in our templates, so the offset is kept in either.
  offsetX = 0;
  offsetY = 0;
  isDragging = true;
  const engine::Vec3 local = transform()->localPosition();
  // With the object at x 100 and the grab at 90 the offset is 10, so a pointer at 200 puts the
  // object at 210. Using the press position also makes up the distance moved before the drag
  // began.
  const engine::Vec2 grab = keepsGrabPoint ? pointer.pressPosition : pointer.position;
  offsetX = local.x - grab.x;
  offsetY = local.y - grab.y;
  FunctionOnBeginDrag.Invoke();
}

void DraggableObject::Drag(const engine::PointerEventData& pointer) {
  if (!isDraggable) return;
  transform()->SetLocalPosition({pointer.position.x + offsetX, pointer.position.y + offsetY, 0});
  FunctionOnDrag.Invoke();
}

void DraggableObject::PointerUp() {
  // Relies on the release arriving before OnEndDrag clears isDragging.
  if (isClickable && !isDragging) FunctionOnClick.Invoke();
}

void DraggableObject::OnEndDrag(const engine::PointerEventData&) {
  isDragging = false;
  // FunctionOnPointerUp is called here, at the end of a drag, not from PointerUp.
  if (HasTarget) FunctionOnPointerUp.Invoke();
}

void RegisterDraggableObject(engine::Registry& r) {
  r.Class<DraggableObject>("DraggableObject")
      .Field("isDraggable", &DraggableObject::isDraggable)
      .Field("HasTarget", &DraggableObject::HasTarget)
      .Field("FunctionOnPointerUp", &DraggableObject::FunctionOnPointerUp)
      .Field("isClickable", &DraggableObject::isClickable)
      .Field("FunctionOnClick", &DraggableObject::FunctionOnClick)
      .Field("FunctionOnDrag", &DraggableObject::FunctionOnDrag)
      .Field("FunctionOnBeginDrag", &DraggableObject::FunctionOnBeginDrag)
      .Field("FunctionOnPointerDown", &DraggableObject::FunctionOnPointerDown)
      .Field("keepsGrabPoint", &DraggableObject::keepsGrabPoint)
      .Operation("SetCanClicked", &DraggableObject::SetCanClicked);
}

}  // namespace lateral
