// Level 14: three women who look much alike; which one is Anna? The player's hand holds a phone
// with her number. A tap on the hand brings the phone up; a tap on its call button rings Anna's
// phone, and she picks it up. The call is the evidence: answers before it open the evidence
// panel. The call counts whether or not the phone was brought up first.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level14 : public EvidenceLevel {
 public:
  static constexpr engine::Vec3 kPhoneUp{0, -375, 0};  // where the hand brings the phone (scale 1)
  static constexpr float kPhoneUpSeconds = 0.8f;

  Level14() : EvidenceLevel(/*needed=*/1, /*pulseAnswerButtons=*/false) {}

  engine::ObjectRef phoneObject;
  engine::ObjectRef womanObject1, womanObject2;  // Anna before / after the call (hidden)

  void ClickPhoneHand();
  void CallGirl();
  bool isClickedPhone() const { return _evidenceCounter == 1; }
};

void RegisterLevel14(engine::Registry& r);

}  // namespace lateral
