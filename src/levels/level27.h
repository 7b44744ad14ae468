// Level 27: an Easter garden with four eggs to find: in the nest in the tree, under the hen, among
// the tulips, and the "sun", which is a fried egg. Each find marks the egg; the fourth find ticks
// the whole picture and ends the level. There are no wrong tries.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level27 : public LevelScript {
 public:
  static constexpr int kHiddenObjects = 4;
  static constexpr double kEndDelay = 0.3;

  // Bound to each egg's ClickableObject, with the egg itself as argument.
  void FoundCorrectObject(engine::GameObject* clickedObject);
  int hiddenObjectCount() const { return _hiddenObjectCounter; }

 private:
  int _hiddenObjectCounter = 0;
};

void RegisterLevel27(engine::Registry& r);

}  // namespace lateral
