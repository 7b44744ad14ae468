#include "levels/level17.h"

#include <algorithm>

#include "audio/sfx_menager.h"
#include "interaction/draggable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

using engine::GameObject;

void Level17::DraggableAreaClampY() {
  GameObject* curtain = draggableArea.get();
  const auto* drag = curtain ? curtain->GetComponent<DraggableObject>() : nullptr;
  if (!drag || !drag->isDragging) return;
  engine::Transform* t = curtain->transform();
  const engine::Vec3 p = t->localPosition();
  const float x = std::clamp(p.x, kLeftmostX, kRightmostX);
  t->SetLocalPosition({x, 0, p.z});
  // Found once; the curtain may go back over the window afterwards, the evidence stays.
  if (x > kRevealX || _evidenceFound) return;
  _evidenceFound = true;
  if (GameObject* ring = evidenceObject.get())
    ring->transform()->AnimateScale(1.f, kGrowSeconds).SetEase(engine::Ease::InOutBack);
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
}

// RightAnswer and WrongAnswer are the evidence shape's, with the button bounce.
void RegisterLevel17(engine::Registry& r) {
  r.Class<Level17>("Level17")
      .Base<EvidenceFlagLevel>()
      .Field("draggableArea", &Level17::draggableArea)
      .Field("evidenceObject", &Level17::evidenceObject)
      .Operation("DraggableAreaClampY", &Level17::DraggableAreaClampY);
}

}  // namespace lateral
