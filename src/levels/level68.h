// Level 68: "Which answer is right?" All of them, at once: three fingers on the three buttons.
// A single tap is a wrong try.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level68 : public LevelScript {
 public:
  engine::ObjectRef buttonA;  // the answer buttons, each a HoldTouch
  engine::ObjectRef buttonB;
  engine::ObjectRef buttonC;

  void Update() override;
  // Bound to each button's tap (reached on release): a cross until the level is solved.
  void GetAnswer(engine::GameObject* wrongButton);
};

void RegisterLevel68(engine::Registry& r);

}  // namespace lateral
