#include "levels/level7.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

void Level7::FoundCorrectObject(engine::GameObject* clickedObject) {
  // The found mouse stops taking taps (FindHiddenObject switches it off), so each counts once.
  if (FindHiddenObject(clickedObject, _hiddenObjectCounter) == kHiddenObjects)
    StartEndSequence(gameObject(), 0.3);  // the tick goes on the level's root
}

void RegisterLevel7(engine::Registry& r) {
  r.Class<Level7>("Level7").Base<LevelScript>().Operation("FoundCorrectObject", &Level7::FoundCorrectObject);
}

}  // namespace lateral
