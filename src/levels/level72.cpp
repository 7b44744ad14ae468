/*
 * Polls the sideways acceleration each frame, turns the container in proportion to it and ends the
 * level once the tilt is steep enough.
 */
#include "levels/level72.h"

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"

namespace lateral {

void Level72::Update() {
  if (_evidenceFound) return;
  const float a = scene().input().acceleration().x;
  // Tilted back towards level, the container keeps the angle it reached.
  if (a < kTurnFrom)
    if (engine::GameObject* turning = container.get())
      turning->transform()->SetLocalEulerAngles({0, 0, a * kDegreesPerG});
  if (scene().input().acceleration().x <= kSolvedAt) {
    StartEndSequence(gameObject(), kEndDelay);
    _evidenceFound = true;
  }
}

void RegisterLevel72(engine::Registry& r) {
  r.Class<Level72>("Level72").Base<LevelScript>().Field("container", &Level72::container);
}

}  // namespace lateral
