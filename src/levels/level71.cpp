/*
 * Settles each drop of the draggable object as a hit on the target or a miss. A hit swaps which
 * objects are shown, sends the runner off and starts the end sequence; a miss gives the cross and
 * a delayed way home. The registration makes the drop handler and the object fields reachable by
 * name.
 */
#include "levels/level71.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace lateral {

void Level71::DraggableSnakePointerUp() {
  engine::GameObject* snake = draggableObject.get();
  if (_levelFinished || !snake) return;
  if (IsTouching(snake, tigerObject.get())) {
    _evidenceFound = true;
    SetShown({draggableObject, tigerObject, girlScaredObject}, false);
    SetShown({fightObject, girlRunnerObject}, true);
    // The run starts after 0.3 s and takes 1 s, so it is over at 1.3 s, before the 1.5 given as
    // kEndDelay.
    if (engine::GameObject* runner = girlRunnerObject.get())
      runner->transform()->AnimateLocalMove(kSnakeHome, 1).SetDelay(0.3f);
    StartEndSequence(girlRunnerObject, kEndDelay);
    return;
  }
  WrongTry(snake);
  // A new drop restarts the way home, so two quick misses do not race each other.
  snake->transform()->StopAnimations();
  // Rests for 1 s, then slides for 0.5 s: home 1.5 s after the drop.
  snake->transform()->AnimateLocalMove(kSnakeHome, 0.5f).SetDelay(1);
}

void RegisterLevel71(engine::Registry& r) {
  r.Class<Level71>("Level71")
      .Base<LevelScript>()
      .Field("draggableObject", &Level71::draggableObject)
      .Field("tigerObject", &Level71::tigerObject)
      .Field("girlScaredObject", &Level71::girlScaredObject)
      .Field("girlRunnerObject", &Level71::girlRunnerObject)
      .Field("fightObject", &Level71::fightObject)
      .Operation("DraggableSnakePointerUp", &Level71::DraggableSnakePointerUp);
}

}  // namespace lateral
