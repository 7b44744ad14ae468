// Level 32: who stole the painting from the museum? Three clues give the thief away; the answer
// buttons count only once all three have been found, and every answer press pulses its button.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level32 : public EvidenceLevel {
 public:
  Level32() : EvidenceLevel(/*needed=*/3, /*pulseAnswerButtons=*/true) {}
};

void RegisterLevel32(engine::Registry& r);

}  // namespace lateral
