/*
 * Polls the two hold areas every frame until a squeeze makes the wrestler thin, and plays the
 * fight as a coroutine when the screen is clicked. _evidenceFound carries the result from Update
 * to Fight, which picks its frames and its ending by it. _fighting keeps the two apart: it blocks
 * a second fight and stops a squeeze from counting during one.
 */
#include "levels/level58.h"

#include "audio/sfx_menager.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace lateral {

void Level58::Update() {
  if (_evidenceFound) return;
  // Lifting either finger resets the count, and so does a running fight, so _evidenceFound cannot
  // change between the two blows of Fight.
  if (_fighting || !IsHeld(topHoldArea) || !IsHeld(bottomHoldArea)) {
    _timer = 0;
    return;
  }
  _timer += scene().time().deltaTime;
  // At 60 frames per second a frame adds about 0.017 s, so the first counted frame is already
  // enough.
  if (_timer < kSqueezeSeconds) return;
  SetShown({sumoFrame1}, false);
  SetShown({thinSumoFrame1}, true);
  _evidenceFound = true;
}

void Level58::ClickedScreenForStartFight() {
  if (_levelFinished || _fighting) return;
  _fighting = true;
  _fight = StartSequence(Fight());
  if (SFXMenager::instance) SFXMenager::instance->PlayPunchSound();
}

engine::Sequence Level58::Fight() {
  SetShown({boxerFrame1}, false);
  SetShown({boxerFrame2}, true);
  if (_evidenceFound) {
    SetShown({thinSumoFrame1}, false);
    SetShown({thinSumoFrame2}, true);
  } else {
    SetShown({sumoFrame1}, false);
    SetShown({sumoFrame2}, true);
  }
  co_await engine::WaitForSecondsRealtime(kBlowSeconds);

  if (_evidenceFound) {
    SetShown({thinSumoFrame2}, false);
    SetShown({thinSumoFrame3}, true);
  } else {
    SetShown({boxerFrame2, sumoFrame2}, false);
    SetShown({boxerFrame3, sumoFrame1}, true);
    WrongTry(boxerFrame3.get());
  }
  co_await engine::WaitForSecondsRealtime(kBlowSeconds);

  // A win leaves _fighting set, so further clicks start nothing; a loss restores the first frames
  // and clears it for another try, 1.2 s after the click.
  if (_evidenceFound) {
    StartEndSequence(engine::ObjectRef(gameObject()), kEndDelay);
  } else {
    SetShown({boxerFrame1}, true);
    SetShown({boxerFrame2, boxerFrame3, sumoFrame2}, false);
    SetShown({sumoFrame1}, true);
    _fighting = false;
  }
}

void RegisterLevel58(engine::Registry& r) {
  r.Class<Level58>("Level58")
      .Base<LevelScript>()
      .Field("boxerFrame1", &Level58::boxerFrame1)
      .Field("boxerFrame2", &Level58::boxerFrame2)
      .Field("boxerFrame3", &Level58::boxerFrame3)
      .Field("sumoFrame1", &Level58::sumoFrame1)
      .Field("sumoFrame2", &Level58::sumoFrame2)
      .Field("thinSumoFrame1", &Level58::thinSumoFrame1)
      .Field("thinSumoFrame2", &Level58::thinSumoFrame2)
      .Field("thinSumoFrame3", &Level58::thinSumoFrame3)
      .Field("topHoldArea", &Level58::topHoldArea)
      .Field("bottomHoldArea", &Level58::bottomHoldArea)
      .Operation("ClickedScreenForStartFight", &Level58::ClickedScreenForStartFight);
}

}  // namespace lateral
