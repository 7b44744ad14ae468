#include "levels/level88.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

void Level88::DraggableOnPointerDown(engine::GameObject* draggable) {
  if (draggable) _startPos = draggable->transform()->localPosition();
}

void Level88::DraggableTeethOnDrag(engine::GameObject* draggable) {
  if (!draggable) return;
  const engine::Vec3 p = draggable->transform()->localPosition();
  // Once pulled off, the fangs stay found even if they are pushed back into the mouth.
  if (std::hypot(p.x - _startPos.x, p.y - _startPos.y) >= kPullDistance) _evidenceFound = true;
}

// RightAnswer and WrongAnswer are the one-flag evidence shape's, without the bounce.
void RegisterLevel88(engine::Registry& r) {
  r.Class<Level88>("Level88")
      .Base<EvidenceFlagLevel>()
      .Operation("DraggableOnPointerDown", &Level88::DraggableOnPointerDown)
      .Operation("DraggableTeethOnDrag", &Level88::DraggableTeethOnDrag);
}

}  // namespace lateral
