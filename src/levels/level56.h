// Level 56: a busy park, and a mother asks where her baby went. Holding the pram for a moment
// brings up the "Lost baby" button; its tap shows the little one and finishes the level.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level56 : public LevelScript {
 public:
  static constexpr double kHoldSeconds = 0.8;
  static constexpr double kEndDelay = 0.5;

  engine::ObjectRef holdingBaby;  // carries the HoldTouch
  engine::ObjectRef buttonLost;   // hidden until the hold is done
  engine::ObjectRef lostBaby;     // hidden until found

  void Update() override;
  void ClickButton();

 private:
  double _timer = 0;
  bool _evidenceFound = false;
};

void RegisterLevel56(engine::Registry& r);

}  // namespace lateral
