// Reports an answer area's right or wrong choice to the game manager. The right choice finishes
// the level at once, once.
#pragma once

#include "platform/engine/component.h"

namespace engine {
class Registry;
}

namespace lateral {

class ChoiceController : public engine::Component {
 public:
  bool LevelFinished = false;
  void Wrong(engine::GameObject* WrongArea);
  void Right(engine::GameObject* RightArea);
};

void RegisterChoiceController(engine::Registry& r);

}  // namespace lateral
