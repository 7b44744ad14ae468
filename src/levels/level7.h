// Level 7: find the four hidden mice. Three of them squeak; the fourth sits on the desk and
// clicks. Each find marks the mouse; the fourth find ticks the whole picture and ends the level.
// There are no wrong tries.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level7 : public LevelScript {
 public:
  static constexpr int kHiddenObjects = 4;

  // Bound to each hidden mouse's ClickableObject, with the mouse itself as argument.
  void FoundCorrectObject(engine::GameObject* clickedObject);

 private:
  int _hiddenObjectCounter = 0;
};

void RegisterLevel7(engine::Registry& r);

}  // namespace lateral
