/*
 * Watches the garlic's drag moves for contact with the second woman and reveals her on the first
 * one. The garlic's starting place is stored when the level starts, because the reveal later sends
 * it back there. The inherited _evidenceFound flag makes the reveal happen once.
 */
#include "levels/level51.h"

#include "audio/sfx_menager.h"
#include "interaction/draggable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/widgets.h"

namespace lateral {

void Level51::OnLevelStart() {
  // Stored as a local position to match the local move that uses it.
  if (engine::GameObject* garlic = draggableObject.get()) _garlicHome = garlic->transform()->localPosition();
}

void Level51::DraggableOnDrag() {
  // The flag is tested first, so contact is no longer checked after the find.
  if (_evidenceFound || !IsTouching(draggableObject.get(), colliderObject.get())) return;
  SetShown({blood}, true);
  if (engine::GameObject* woman = woman2Object.get())
    if (auto* image = woman->GetComponent<engine::Image>()) image->sprite = vampireSprite;
  _evidenceFound = true;
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
  // She throws it off: the garlic goes back to the table and no longer covers her fangs.
  if (engine::GameObject* garlic = draggableObject.get()) {
    // Dragging is switched off before the slide, so the finger and the tween do not both set the
    // position.
    if (auto* drag = garlic->GetComponent<DraggableObject>()) drag->isDraggable = false;
    garlic->transform()->AnimateLocalMove(_garlicHome, 0.4f);
  }
}

void RegisterLevel51(engine::Registry& r) {
  r.Class<Level51>("Level51")
      .Base<EvidenceFlagLevel>()
      .Field("draggableObject", &Level51::draggableObject)
      .Field("colliderObject", &Level51::colliderObject)
      .Field("woman2Object", &Level51::woman2Object)
      .Field("vampireSprite", &Level51::vampireSprite)
      .Field("blood", &Level51::blood)
      .Operation("DraggableOnDrag", &Level51::DraggableOnDrag);
}

}  // namespace lateral
