#include "levels/level1.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

void Level1::OnLevelStart() {
  // The template tilts the arm the other way to begin with, so it swings evenly about level.
  if (engine::GameObject* arm = armRootTransform.get())
    arm->transform()->AnimateLocalRotation({0, 0, 8}, 2).SetLoops(-1, engine::LoopType::Yoyo);
}

void RegisterLevel1(engine::Registry& r) {
  r.Class<Level1>("Level1").Base<LevelScript>().Field("armRootTransform", &Level1::armRootTransform);
}

}  // namespace lateral
