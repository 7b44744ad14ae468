// Level 6: who ate the birthday cake? The boy with the fork looks guilty, but three clues in the
// kitchen point elsewhere; the answer buttons count only once all three have been found, and
// every answer press pulses its button.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level6 : public EvidenceLevel {
 public:
  Level6() : EvidenceLevel(/*needed=*/3, /*pulseAnswerButtons=*/true) {}
};

void RegisterLevel6(engine::Registry& r);

}  // namespace lateral
