// Level 52: a cluttered bedroom with four things that do not belong there. Each find marks the
// object; the fourth ticks the whole room and ends the level. There are no wrong tries.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level52 : public LevelScript {
 public:
  static constexpr int kHiddenObjects = 4;

  // Bound to each hidden object's ClickableObject, with the object itself as argument.
  void FoundCorrectObject(engine::GameObject* clickedObject);

 private:
  int _hiddenObjectCounter = 0;
};

void RegisterLevel52(engine::Registry& r);

}  // namespace lateral
