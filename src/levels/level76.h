// Level 76: a snow globe on the shelf, and the little town inside it has never seen snow. The
// answer buttons are all wrong: shaking the phone shakes the globe, the snow falls and the level
// finishes itself.
//
// Shake detection: a running average of the acceleration follows slow tilts; only a jolt, a sudden
// change whose squared length reaches the threshold, counts.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace lateral {

class Level76 : public LevelScript {
 public:
  engine::ObjectRef normalObject;        // the calm globe, shown at load
  engine::ObjectRef shakedObject;        // the globe full of snow, hidden at load
  float _shakeDetectionThreshold = 10;   // on the squared change, in g squared

  void Update() override;  // shake detection
  void WrongAnswer(engine::GameObject* wrongButton);
  bool evidenceFound() const { return _evidenceFound; }

 protected:
  void OnLevelStart() override;  // the average starts at the current acceleration

 private:
  engine::Sequence SnowSettles();
  bool _evidenceFound = false;
  float _accelerometerUpdateInterval = 1.0f / 60;
  float _lowPassKernelWidthInSeconds = 1;
  float _lowPassFilterFactor = 0;
  engine::Vec3 _lowPassValue;
};

void RegisterLevel76(engine::Registry& r);

}  // namespace lateral
