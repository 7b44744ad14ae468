/*
 * Times an unbroken hold on the pram and then reveals a button, whose tap shows the baby and
 * starts the end sequence. Once the button is out, Update has nothing left to do.
 */
#include "levels/level56.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace lateral {

void Level56::Update() {
  if (_evidenceFound) return;
  if (!IsHeld(holdingBaby)) {
    // Letting go loses the time gathered: two holds of 0.5 seconds do not add up to the 0.8
    // needed.
    _timer = 0;
    return;
  }
  _timer += scene().time().deltaTime;
  if (_timer < kHoldSeconds) return;
  _evidenceFound = true;
  SetShown({buttonLost}, true);
}

void Level56::ClickButton() {
  if (_levelFinished) return;
  SetShown({lostBaby}, true);
  StartEndSequence(lostBaby, kEndDelay);
}

void RegisterLevel56(engine::Registry& r) {
  r.Class<Level56>("Level56")
      .Base<LevelScript>()
      .Field("holdingBaby", &Level56::holdingBaby)
      .Field("buttonLost", &Level56::buttonLost)
      .Field("lostBaby", &Level56::lostBaby)
      .Operation("ClickButton", &Level56::ClickButton);
}

}  // namespace lateral
