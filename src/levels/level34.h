// Level 34: three clues hide in the picture (a phone, a clock and a tablet); each flies up to
// the top row as it is found. The answer buttons count only once all three are up there, and
// every answer press pulses its button.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/math.h"

namespace lateral {

class Level34 : public EvidenceLevel {
 public:
  Level34() : EvidenceLevel(/*needed=*/3, /*pulseAnswerButtons=*/true) {}

  void PhoneAnimation(engine::GameObject* phoneObject);
  void ClockAnimation(engine::GameObject* clockObject);
  void TabletAnimation(engine::GameObject* tabletObject);

 private:
  static void FlyUp(engine::GameObject* clue, engine::Vec3 topRowSpot);
};

void RegisterLevel34(engine::Registry& r);

}  // namespace lateral
