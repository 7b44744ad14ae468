#include "levels/level99.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

void Level99::FoundCorrectObject(engine::GameObject* clickedObject) {
  // A found kitten stops taking taps (FindHiddenObject switches it off), so each counts once.
  if (FindHiddenObject(clickedObject, _hiddenObjectCounter) == kHiddenObjects)
    StartEndSequence(gameObject(), kEndDelay);  // the tick goes on the level's root
}

void RegisterLevel99(engine::Registry& r) {
  r.Class<Level99>("Level99").Base<LevelScript>().Operation("FoundCorrectObject", &Level99::FoundCorrectObject);
}

}  // namespace lateral
