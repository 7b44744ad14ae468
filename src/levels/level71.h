// Level 71: a tiger has a little girl cornered in the jungle. Drop the snake from the branch on
// the tiger: the two start a fight, the girl runs off and the level finishes by itself. A snake
// dropped anywhere else gets the cross and slides back to its branch.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level71 : public LevelScript {
 public:
  static constexpr double kEndDelay = 1.5;
  static inline const engine::Vec3 kSnakeHome{-344, 159, 0};  // also where the girl runs to

  engine::ObjectRef draggableObject;   // the snake: DraggableObject (HasTarget) + CollidableObject
  engine::ObjectRef tigerObject;       // the target, shown at load
  engine::ObjectRef girlScaredObject;  // shown at load
  engine::ObjectRef girlRunnerObject;  // hidden at load
  engine::ObjectRef fightObject;       // hidden at load

  void DraggableSnakePointerUp();
  bool evidenceFound() const { return _evidenceFound; }

 private:
  bool _evidenceFound = false;
};

void RegisterLevel71(engine::Registry& r);

}  // namespace lateral
