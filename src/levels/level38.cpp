/*
 * The toilet's starting place is recorded when the level starts, and each drag event measures the
 * straight-line distance from it. Once that reaches the limit, the evidence flag is set and the
 * teeth grow into view.
 */
#include "levels/level38.h"

#include <cmath>

#include "audio/sfx_menager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

void Level38::OnLevelStart() {
  if (draggableArea) _startPos = draggableArea->transform()->localPosition();
}

// Once uncovered, the evidence stays found wherever the toilet goes.
void Level38::DraggableWCOnDrag() {
  engine::GameObject* toilet = draggableArea.get();
  if (_evidenceFound || !toilet) return;
  const engine::Vec3 at = toilet->transform()->localPosition();
  // Direction does not matter: a shift of 60 across and 80 down is exactly 100 and already
  // uncovers the teeth.
  if (std::hypot(at.x - _startPos.x, at.y - _startPos.y) < kUncoverDistance) return;
  _evidenceFound = true;
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
  if (evidenceObject) evidenceObject->transform()->AnimateScale(1.f, 0.5f).SetEase(engine::Ease::InOutBounce);
}

void RegisterLevel38(engine::Registry& r) {
  r.Class<Level38>("Level38")
      .Base<EvidenceFlagLevel>()
      .Field("draggableArea", &Level38::draggableArea)
      .Field("evidenceObject", &Level38::evidenceObject)
      .Operation("DraggableWCOnDrag", &Level38::DraggableWCOnDrag);
}

}  // namespace lateral
