// Level 94: the morning after the egg hunt, four Easter eggs are still hidden in the garden. Each
// find marks the egg; the fourth ticks the whole garden and ends the level. There are no wrong
// tries.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level94 : public LevelScript {
 public:
  static constexpr int kHiddenObjects = 4;
  static constexpr double kEndDelay = 0.3;

  // Bound to each hidden egg's ClickableObject, with the egg itself as argument.
  void FoundCorrectObject(engine::GameObject* clickedObject);

 private:
  int _hiddenObjectCounter = 0;
};

void RegisterLevel94(engine::Registry& r);

}  // namespace lateral
