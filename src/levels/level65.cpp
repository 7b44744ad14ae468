/*
 * Watches the accelerometer until one jolt passes the threshold, then swaps the resting pictures
 * for the moving ones and starts the ending. OnLevelStart prepares the filter that Update relies
 * on. Both answer handlers lead to the same evidence prompt, so only a shake solves the level.
 */
#include "levels/level65.h"

#include "core/game_manager.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace lateral {

void Level65::OnLevelStart() {
  // With the defaults this is (1/60) / 1, about 0.017 for each Update, whatever the real frame
  // time.
  _lowPassFilterFactor = _accelerometerUpdateInterval / _lowPassKernelWidthInSeconds;
  // Starting from zero instead, resting gravity would itself look like a change until the average
  // caught up.
  _lowPassValue = scene().input().acceleration();
}

void Level65::Update() {
  if (_evidenceFound) return;
  // The threshold is on a squared length, so the default of 10 asks for a change of about 3.2 g.
  if (!IsShake(_lowPassValue, scene().input().acceleration(), _lowPassFilterFactor, _shakeDetectionThreshold))
    return;
  _evidenceFound = true;
  SetShown({motherNormalObject, platformNormalObject}, false);
  SetShown({motherRunnerObject, platformShakingObject}, true);
  if (engine::GameObject* runner = motherRunnerObject.get())
    runner->transform()->AnimateLocalMove(engine::Vec3{47, -95, 0}, 2.f).SetDelay(0.2f);
  // The 2.2 s match the run above: 0.2 s of delay plus 2 s of movement.
  StartEndSequence(motherRunnerObject, 2.2);
}

void Level65::AnswerBeforeShake() {
  if (_levelFinished) return;
  if (Game()) Game()->ShowYourEvidence();
}

void Level65::RightAnswer(engine::GameObject*) { AnswerBeforeShake(); }
void Level65::WrongAnswer(engine::GameObject*) { AnswerBeforeShake(); }

void RegisterLevel65(engine::Registry& r) {
  r.Class<Level65>("Level65")
      .Base<LevelScript>()
      .Field("motherNormalObject", &Level65::motherNormalObject)
      .Field("motherRunnerObject", &Level65::motherRunnerObject)
      .Field("platformNormalObject", &Level65::platformNormalObject)
      .Field("platformShakingObject", &Level65::platformShakingObject)
      .Field("_shakeDetectionThreshold", &Level65::_shakeDetectionThreshold)
      .Operation("RightAnswer", &Level65::RightAnswer)
      .Operation("WrongAnswer", &Level65::WrongAnswer);
}

}  // namespace lateral
