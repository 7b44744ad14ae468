// Level 65: mum dozed off on the bench at the bus stop and her bus is about to leave. Shouting
// buttons do not help (they open the evidence panel): shaking the phone shakes the bench, mum
// jumps up and runs for the bus, and the level finishes itself.
//
// Shake detection: a running average of the acceleration follows slow tilts; only a jolt, a sudden
// change whose squared length reaches the threshold, counts.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level65 : public LevelScript {
 public:
  engine::ObjectRef motherNormalObject;     // asleep, shown at load
  engine::ObjectRef motherRunnerObject;     // running, hidden at load
  engine::ObjectRef platformNormalObject;   // the bench, shown at load
  engine::ObjectRef platformShakingObject;  // the bench shaking, hidden at load
  float _shakeDetectionThreshold = 10;      // on the squared change, in g squared

  void Update() override;  // shake detection
  void RightAnswer(engine::GameObject* rightButton);
  void WrongAnswer(engine::GameObject* wrongButton);
  bool evidenceFound() const { return _evidenceFound; }

 protected:
  void OnLevelStart() override;  // the average starts at the current acceleration

 private:
  void AnswerBeforeShake();
  bool _evidenceFound = false;
  float _accelerometerUpdateInterval = 1.0f / 60;
  float _lowPassKernelWidthInSeconds = 1;
  float _lowPassFilterFactor = 0;
  engine::Vec3 _lowPassValue;
};

void RegisterLevel65(engine::Registry& r);

}  // namespace lateral
