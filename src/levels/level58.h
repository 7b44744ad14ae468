// Level 58: a boxer against a sumo wrestler far too heavy for him. Squeezing the wrestler with two
// fingers (top and bottom at once) makes him thin; then a tap starts the fight, which the boxer
// wins. Against the fat wrestler he loses, and may try again.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace lateral {

class Level58 : public LevelScript {
 public:
  static constexpr double kSqueezeSeconds = 0.01;
  static constexpr double kBlowSeconds = 0.6;
  static constexpr double kEndDelay = 0.1;

  engine::ObjectRef boxerFrame1, boxerFrame2, boxerFrame3;
  engine::ObjectRef sumoFrame1, sumoFrame2;
  engine::ObjectRef thinSumoFrame1, thinSumoFrame2, thinSumoFrame3;
  engine::ObjectRef topHoldArea, bottomHoldArea;

  void Update() override;
  void ClickedScreenForStartFight();

 private:
  engine::Sequence Fight();
  bool _fighting = false;
  bool _evidenceFound = false;
  double _timer = 0;
  engine::SequenceHandle _fight;
};

void RegisterLevel58(engine::Registry& r);

}  // namespace lateral
