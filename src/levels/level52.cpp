#include "levels/level52.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

void Level52::FoundCorrectObject(engine::GameObject* clickedObject) {
  // A found object stops taking taps (FindHiddenObject switches it off), so each counts once.
  if (FindHiddenObject(clickedObject, _hiddenObjectCounter) == kHiddenObjects)
    StartEndSequence(gameObject(), 0.3);  // the tick goes on the level's root
}

void RegisterLevel52(engine::Registry& r) {
  r.Class<Level52>("Level52").Base<LevelScript>().Operation("FoundCorrectObject", &Level52::FoundCorrectObject);
}

}  // namespace lateral
