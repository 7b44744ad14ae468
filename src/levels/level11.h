// Level 11: a costume party at night, and one guest is a real vampire. Holding the lamp darkens
// the room; held for more than 1.5 s (game time) it goes out for good and the policeman shows his
// fangs. That is the one piece of evidence: answers before it open the evidence panel.
//
// The dark cover follows the finger for as long as the level lives: shown while the lamp is held,
// hidden on release (also after the vampire is out). Letting go early starts the count again.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level11 : public EvidenceLevel {
 public:
  static constexpr double kSwitchOffSeconds = 1.5;  // the hold must last longer than this

  Level11() : EvidenceLevel(/*needed=*/1, /*pulseAnswerButtons=*/false) {}

  engine::ObjectRef lampObject;     // carries a HoldTouch; its child 0 shows the lamp
  engine::Sprite lampOff;           // the lamp switched off
  engine::ObjectRef darkScreen;     // the dark cover, hidden at load
  engine::ObjectRef policeVampire;  // the policeman as what he is, hidden at load

  void Update() override;  // polls the hold
  bool evidenceFound() const { return _evidenceCounter == 1; }

 private:
  void SwitchLampOff();
  double _timer = 0;  // seconds the lamp has been held without a break
};

void RegisterLevel11(engine::Registry& r);

}  // namespace lateral
