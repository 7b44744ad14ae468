/*
 * Looks for all three buttons held in the same frame, and counts a single tap as a wrong try.
 */
#include "levels/level68.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

void Level68::Update() {
  if (_levelFinished || !IsHeld(buttonA) || !IsHeld(buttonB) || !IsHeld(buttonC)) return;
  StartEndSequence(gameObject(), 0.2);
}

void Level68::GetAnswer(engine::GameObject* wrongButton) {
  // Letting go of the buttons also arrives here as taps; once _levelFinished is set they earn no
  // cross.
  if (_levelFinished) return;
  WrongTry(wrongButton);
}

void RegisterLevel68(engine::Registry& r) {
  r.Class<Level68>("Level68")
      .Base<LevelScript>()
      .Field("buttonA", &Level68::buttonA)
      .Field("buttonB", &Level68::buttonB)
      .Field("buttonC", &Level68::buttonC)
      .Operation("GetAnswer", &Level68::GetAnswer);
}

}  // namespace lateral
