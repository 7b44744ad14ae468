// Level 74: two families on one street, and the player is to make one of them rich. Money is
// relative: drop the word "BILLS" on either family and it is labelled poor, the neighbours rich.
// The answer buttons are always wrong.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level74 : public LevelScript {
 public:
  static constexpr double kEndDelay = 0.7;

  engine::ObjectRef family1Object;  // a contact object; child 0 carries its label (Text)
  engine::ObjectRef family2Object;

  // `draggableText` carries the DraggableObject (HasTarget) and the CollidableObject.
  void DraggableTextPointerUp(engine::GameObject* draggableText);
  void WrongAnswer(engine::GameObject* wrongButton);
};

void RegisterLevel74(engine::Registry& r);

}  // namespace lateral
