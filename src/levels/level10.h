// Level 10: three Santas at the door, only one of them real. Two clues in the street tell which;
// the answer buttons count only once both have been found.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level10 : public EvidenceLevel {
 public:
  Level10() : EvidenceLevel(/*needed=*/2, /*pulseAnswerButtons=*/false) {}
};

void RegisterLevel10(engine::Registry& r);

}  // namespace lateral
