#include "levels/level90.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

void Level90::DraggableOnPointerDown(engine::GameObject* draggable) {
  if (draggable) _startPos = draggable->transform()->localPosition();
}

void Level90::DraggableOnDrag(engine::GameObject* draggable) {
  if (!draggable) return;
  const engine::Vec3 p = draggable->transform()->localPosition();
  // Once seen, the eggs stay counted even if the hen sits back down on them.
  if (std::hypot(p.x - _startPos.x, p.y - _startPos.y) >= kPullDistance) _evidenceFound = true;
}

// RightAnswer and WrongAnswer are the one-flag evidence shape's, without the bounce.
void RegisterLevel90(engine::Registry& r) {
  r.Class<Level90>("Level90")
      .Base<EvidenceFlagLevel>()
      .Operation("DraggableOnPointerDown", &Level90::DraggableOnPointerDown)
      .Operation("DraggableOnDrag", &Level90::DraggableOnDrag);
}

}  // namespace lateral
