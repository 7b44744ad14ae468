/*
 * Keeps a dragged object on a horizontal rail and turns a tap on the clue into the flag that the
 * inherited answer handlers read.
 */
#include "levels/level95.h"

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"

namespace lateral {

void Level95::ClickEvidence(engine::GameObject* evidenceObject) {
  _evidenceFound = true;
  int finds = 0;  // one clue: the flag is what the answers look at
  FoundEvidence(evidenceObject, finds);
}

void Level95::DraggableClampY(engine::GameObject* draggable) {
  if (!draggable) return;
  const engine::Vec3 at = draggable->transform()->localPosition();
  // Y is replaced rather than clamped, so a drag to (250, -90) ends at (200, -167.61); z passes
  // through.
  draggable->transform()->SetLocalPosition({engine::Clamp(at.x, kTrackMinX, kTrackMaxX), kTrackY, at.z});
}

void RegisterLevel95(engine::Registry& r) {
  r.Class<Level95>("Level95")
      .Base<EvidenceFlagLevel>()
      .Operation("ClickEvidence", &Level95::ClickEvidence)
      .Operation("DraggableClampY", &Level95::DraggableClampY);
}

}  // namespace lateral
