/*
 * Tests the contact between the dragged object and the second woman on each drag move, and on the
 * first touch shows the blood, changes her picture, records the evidence and plays the sound.
 * Afterwards the flag skips even the contact test.
 */
#include "levels/level51.h"

#include "audio/sfx_menager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/widgets.h"

namespace lateral {

void Level51::DraggableOnDrag() {
  if (_evidenceFound || !IsTouching(draggableObject.get(), colliderObject.get())) return;
  SetShown({blood}, true);
  // A missing woman or image costs only the picture change; the evidence below is still recorded.
  if (engine::GameObject* woman = woman2Object.get())
    if (auto* image = woman->GetComponent<engine::Image>()) image->sprite = vampireSprite;
  _evidenceFound = true;
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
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
