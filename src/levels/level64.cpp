/*
 * Counts an unbroken hold frame by frame and, once it is long enough, hands over to a coroutine
 * that ends the level.
 */
#include "levels/level64.h"

#include "core/game_manager.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace lateral {

void Level64::Update() {
  if (_evidenceFound) return;
  if (!IsHeld(holdingArea)) {
    if (anim) anim->SetBool("Head", false);
    _timer = 0;
    SetShown({notaGameObject}, true);
    return;
  }
  if (anim) anim->SetBool("Head", true);
  _timer += scene().time().deltaTime;
  SetShown({notaGameObject}, false);
  if (_timer >= kHoldSeconds) {
    // From here Update returns at once, so lifting the finger no longer brings the note back or
    // stops the nodding.
    _evidenceFound = true;
    SetShown({notaGameObject}, false);
    StartEndSequence(FallAsleep());
  }
}

engine::Sequence Level64::FallAsleep() {
  // The head nods on for 0.7 s, then stops for the tick; the level finishes 1.7 s after the hold,
  // in real time.
  co_await engine::WaitForSecondsRealtime(0.7);
  if (anim) anim->SetBool("Head", false);
  Tick(gameObject());
  co_await engine::WaitForSecondsRealtime(1);
  if (Game()) Game()->OnLevelFinished();
}

void RegisterLevel64(engine::Registry& r) {
  r.Class<Level64>("Level64")
      .Base<LevelScript>()
      .Field("notaGameObject", &Level64::notaGameObject)
      .Field("holdingArea", &Level64::holdingArea)
      .Field("anim", &Level64::anim);
}

}  // namespace lateral
