/*
 * Keeps a dragged object on a vertical track and ends the level when it is let go. The clamp
 * corrects the position during the drag; the release moves the object to the top of the track, and
 * the sound and the end sequence wait until that move completes.
 */
#include "levels/level8.h"

#include <algorithm>

#include "audio/sfx_menager.h"
#include "interaction/draggable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;

void Level8::CatDraggableAreaClampX() {
  GameObject* cat = catDraggableArea.get();
  auto* drag = cat ? cat->GetComponent<DraggableObject>() : nullptr;
  if (!drag || !drag->isDragging) return;
  engine::Transform* t = cat->transform();
  const engine::Vec3 p = t->localPosition();
  // Forces x, limits y and keeps z: a drag to y = 130 is put back to 100, one to -120 is put back
  // to -85.
  t->SetLocalPosition({kCatX, std::clamp(p.y, kLowestY, kHighestY), p.z});
}

void Level8::CatDraggableOnPointerUp(engine::Transform* cuff) {
  if (!IsPlaying() || !cuff) return;
  // No second drag while the kitten jumps out: the end starts once.
  if (auto* image = cuff->gameObject()->GetComponent<engine::Image>()) image->raycastTarget = false;
  // The move takes 0.5 s from any height, so a release deep in the box travels faster than one
  // near the edge.
  cuff->AnimateLocalMove({kCatX, kHighestY, 0}, 0.5f).OnComplete([this] {
    if (SFXMenager::instance) SFXMenager::instance->PlayCatSound();
    StartEndSequence(catDraggableArea, 0.7, [this] {
      // The reference is resolved when the callback runs, not when it is made, and an empty one is
      // skipped.
      if (GameObject* cat = catDraggableArea.get()) cat->transform()->StopAnimations();
    });
  });
}

void RegisterLevel8(engine::Registry& r) {
  r.Class<Level8>("Level8")
      .Base<LevelScript>()
      .Field("catDraggableArea", &Level8::catDraggableArea)
      .Operation("CatDraggableAreaClampX", &Level8::CatDraggableAreaClampX)
      .Operation("CatDraggableOnPointerUp", &Level8::CatDraggableOnPointerUp);
}

}  // namespace lateral
