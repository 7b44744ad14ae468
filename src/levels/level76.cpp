/*
 * Compares each frame's acceleration with a smoothed value and, on the first jolt, swaps the
 * globes and runs its own end sequence. _evidenceFound stops the detection, while _levelFinished
 * shuts out the answer buttons.
 */
#include "levels/level76.h"

#include "core/game_manager.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace lateral {

void Level76::OnLevelStart() {
  // With the default values this is (1/60) / 1, about 0.017 per update, so the average follows
  // slowly.
  _lowPassFilterFactor = _accelerometerUpdateInterval / _lowPassKernelWidthInSeconds;
  _lowPassValue = scene().input().acceleration();
}

void Level76::Update() {
  if (_evidenceFound) return;
  // The threshold is on a square: the default 10 needs a change of about 3.2 g.
  if (!IsShake(_lowPassValue, scene().input().acceleration(), _lowPassFilterFactor, _shakeDetectionThreshold))
    return;
  _evidenceFound = true;
  SetShown({normalObject}, false);
  SetShown({shakedObject}, true);
  StartEndSequence(SnowSettles());
}

// The end sequence waits 2 s after the tick, not 1 s: the snow settles before the level closes.
engine::Sequence Level76::SnowSettles() {
  // This sequence closes the level itself, so it also sets the flag that WrongAnswer tests.
  _levelFinished = true;
  co_await engine::WaitForSecondsRealtime(0.7);
  if (engine::GameObject* globe = shakedObject.get()) Tick(globe);
  // The level is reported finished 2.7 s after the sequence starts, counted in real time.
  co_await engine::WaitForSecondsRealtime(2);
  if (Game()) Game()->OnLevelFinished();
}

void Level76::WrongAnswer(engine::GameObject* wrongButton) {
  if (_levelFinished) return;
  WrongTry(wrongButton);
}

void RegisterLevel76(engine::Registry& r) {
  r.Class<Level76>("Level76")
      .Base<LevelScript>()
      .Field("normalObject", &Level76::normalObject)
      .Field("shakedObject", &Level76::shakedObject)
      .Field("_shakeDetectionThreshold", &Level76::_shakeDetectionThreshold)
      .Operation("WrongAnswer", &Level76::WrongAnswer);
}

}  // namespace lateral
