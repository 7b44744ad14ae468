/*
 * Moves a cuff along a vertical track and turns the length of the pull into evidence. The press
 * stores the starting position, each drag move clamps the cuff and may reveal the cards, and the
 * end of the drag decides whether the pull counts. Both later steps measure from the stored
 * position, so the press must come first.
 */
#include "levels/level13.h"

#include <algorithm>

#include "interaction/draggable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;

void Level13::DraggablePointerDown() {
  if (draggableSprite) _startPos = draggableSprite->transform()->localPosition();
}

void Level13::DraggableAreaClampX() {
  GameObject* cuff = draggableSprite.get();
  const auto* drag = cuff ? cuff->GetComponent<DraggableObject>() : nullptr;
  if (!drag || !drag->isDragging) return;
  engine::Transform* t = cuff->transform();
  const engine::Vec3 p = t->localPosition();
  t->SetLocalPosition({0, std::clamp(p.y, kLowestY, kHighestY), p.z});
  // Measured on the clamped position, not the finger's. Pressed at y = -104, the cards show from y
  // = -74 upwards.
  if (t->localPosition().y - _startPos.y < kRevealPull) return;
  // Every later move repeats this; it changes nothing more.
  if (auto* image = cuff->GetComponent<engine::Image>()) image->sprite = endDraggedSprite;
  if (cheaterManGameObject1) cheaterManGameObject1->SetActive(false);
  if (cheaterManGameObject2) cheaterManGameObject2->SetActive(true);
}

void Level13::DraggableOnPointerUp(engine::Transform* cuff) {
  // A shorter pull leaves the cuff where it was let go. From a press at -104 the cuff must reach
  // -54 to count.
  if (!cuff || cuff->localPosition().y - _startPos.y < kCountPull) return;
  engine::ObjectRef cuffRef(cuff->gameObject());
  cuff->AnimateLocalMove({0, kHighestY, 0}, kSlideSeconds).OnComplete([this, cuffRef] {
    // The cuff is locked and the evidence set only when the slide ends, so neither has happened
    // during its half second. The object is looked up again through the reference because it may
    // be gone by then.
    if (GameObject* c = cuffRef.get())
      if (auto* drag = c->GetComponent<DraggableObject>()) drag->isDraggable = false;
    _evidenceCounter = 1;  // the ace up his sleeve
  });
}

// RightAnswer and WrongAnswer are the evidence shape's, with the button bounce.
void RegisterLevel13(engine::Registry& r) {
  r.Class<Level13>("Level13")
      .Base<EvidenceLevel>()
      .Field("draggableSprite", &Level13::draggableSprite)
      .Field("endDraggedSprite", &Level13::endDraggedSprite)
      .Field("cheaterManGameObject1", &Level13::cheaterManGameObject1)
      .Field("cheaterManGameObject2", &Level13::cheaterManGameObject2)
      .Operation("DraggablePointerDown", &Level13::DraggablePointerDown)
      .Operation("DraggableAreaClampX", &Level13::DraggableAreaClampX)
      .Operation("DraggableOnPointerUp", &Level13::DraggableOnPointerUp);
}

}  // namespace lateral
