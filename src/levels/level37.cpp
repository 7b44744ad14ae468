#include "levels/level37.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

// Whatever the last move left counts: out of the circle again, the baby ducks back down.
void Level37::DraggableGunOnDrag() {
  engine::GameObject* gun = draggableArea.get();
  if (!gun) return;
  const engine::Vec3 at = gun->transform()->localPosition();
  const bool inCradle = std::hypot(at.x - kSpotX, at.y - kSpotY) <= kSpotRadius;
  if (babyObject) babyObject->SetActive(inCradle);
  _evidenceFound = inCradle;
}

void RegisterLevel37(engine::Registry& r) {
  r.Class<Level37>("Level37")
      .Base<EvidenceFlagLevel>()
      .Field("draggableArea", &Level37::draggableArea)
      .Field("babyObject", &Level37::babyObject)
      .Operation("DraggableGunOnDrag", &Level37::DraggableGunOnDrag);
}

}  // namespace lateral
