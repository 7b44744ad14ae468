// Level 1: a balance scale swings gently while the player picks an answer. The answers report
// themselves through the template's ChoiceController; the level only keeps the scale moving.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level1 : public LevelScript {
 public:
  engine::ObjectRef armRootTransform;  // the swinging arm (the scale's beam)

 protected:
  void OnLevelStart() override;
};

void RegisterLevel1(engine::Registry& r);

}  // namespace lateral
