#include "levels/level68.h"

#include "interaction/hold_touch.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

namespace {
bool IsPressed(const engine::ObjectRef& area) {
  const auto* hold = area ? area->GetComponent<HoldTouch>() : nullptr;
  return hold && hold->isTouched;
}
}  // namespace

void Level68::Update() {
  if (_levelFinished || !IsPressed(buttonA) || !IsPressed(buttonB) || !IsPressed(buttonC)) return;
  StartEndSequence(gameObject(), 0.2);
}

void Level68::GetAnswer(engine::GameObject* wrongButton) {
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
