#include "levels/level94.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

void Level94::FoundCorrectObject(engine::GameObject* clickedObject) {
  // A found egg stops taking taps (FindHiddenObject switches it off), so each counts once.
  if (FindHiddenObject(clickedObject, _hiddenObjectCounter) == kHiddenObjects)
    StartEndSequence(gameObject(), kEndDelay);  // the tick goes on the level's root
}

void RegisterLevel94(engine::Registry& r) {
  r.Class<Level94>("Level94").Base<LevelScript>().Operation("FoundCorrectObject", &Level94::FoundCorrectObject);
}

}  // namespace lateral
