/*
 * Remembers where the hair starts and, on each move, measures how far it is from there. Far
 * enough, the hair is locked, the face is shown and the level ends.
 */
#include "levels/level78.h"

#include <cmath>

#include "interaction/draggable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"

namespace lateral {

namespace {
constexpr float kRevealDistance = 75;
}  // namespace

void Level78::OnLevelStart() {
  if (engine::GameObject* hair = draggableObject.get()) _startPos = hair->transform()->localPosition();
}

void Level78::DraggableHair() {
  engine::GameObject* hair = draggableObject.get();
  if (_evidenceFound || !hair) return;
  const engine::Vec3 p = hair->transform()->localPosition();
  // This is the straight distance from the start in any direction, so moving back and forth does
  // not add up. An offset of 45 and 60 gives exactly 75 and is enough.
  if (std::hypot(p.x - _startPos.x, p.y - _startPos.y) < kRevealDistance) return;
  _evidenceFound = true;
  // Dragging is switched off so that the hair cannot be pulled back over the face.
  if (auto* drag = hair->GetComponent<DraggableObject>()) drag->isDraggable = false;
  SetShown({faceObject}, true);
  StartEndSequence(faceObject, 0.9);
}

void RegisterLevel78(engine::Registry& r) {
  r.Class<Level78>("Level78")
      .Base<EvidenceFlagLevel>()
      .Field("draggableObject", &Level78::draggableObject)
      .Field("faceObject", &Level78::faceObject)
      .Operation("DraggableHair", &Level78::DraggableHair);
}

}  // namespace lateral
