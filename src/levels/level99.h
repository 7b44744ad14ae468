// Level 99: four kittens hide in the living room: in the flower pot, under the sofa, behind the
// curtain and in the cardboard box. Each find marks the kitten; the fourth ticks the whole room
// and ends the level. There are no wrong tries.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level99 : public LevelScript {
 public:
  static constexpr int kHiddenObjects = 4;
  static constexpr double kEndDelay = 0.3;

  // Bound to each hidden kitten's ClickableObject, with the kitten itself as argument.
  void FoundCorrectObject(engine::GameObject* clickedObject);

 private:
  int _hiddenObjectCounter = 0;
};

void RegisterLevel99(engine::Registry& r);

}  // namespace lateral
