// Level 59: three pieces of evidence hide in the picture; only when all three are found does the
// right answer count. Both answer buttons bounce when pressed.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level59 : public EvidenceLevel {
 public:
  Level59() : EvidenceLevel(/*needed=*/3, /*pulseAnswerButtons=*/true) {}
};

void RegisterLevel59(engine::Registry& r);

}  // namespace lateral
