// Level 100: a ship waits at the quay and the control desk offers three tempting buttons. None of
// them works: a tap on the ship itself casts off, and the ship sails out of the harbour while the
// level finishes.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level100 : public LevelScript {
 public:
  static constexpr float kSailToX = -500;
  static constexpr float kSailDelay = 0.5f, kSailSeconds = 5;
  static constexpr double kEndDelay = 2.5;

  engine::ObjectRef container1;  // the ship moored at the quay, shown at start
  engine::ObjectRef container2;  // the ship under way, hidden at start

  // Tap on the ship: it casts off and sails away (once).
  void ClickShip();
  // Any button on the desk: always a cross.
  void WrongAnswer(engine::GameObject* wrongButton);

 private:
  bool _sailing = false;
};

void RegisterLevel100(engine::Registry& r);

}  // namespace lateral
