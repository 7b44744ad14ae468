#include "levels/level27.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

void Level27::FoundCorrectObject(engine::GameObject* clickedObject) {
  // A found egg stops taking taps (FindHiddenObject switches it off), so each counts once.
  if (FindHiddenObject(clickedObject, _hiddenObjectCounter) == kHiddenObjects)
    StartEndSequence(gameObject(), kEndDelay);  // the tick goes on the level's root
}

void RegisterLevel27(engine::Registry& r) {
  r.Class<Level27>("Level27").Base<LevelScript>().Operation("FoundCorrectObject", &Level27::FoundCorrectObject);
}

}  // namespace lateral
