// Level 53: two clues, then the answer; the answer buttons bounce on every press until the level
// is finished.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level53 : public EvidenceLevel {
 public:
  Level53() : EvidenceLevel(/*needed=*/2, /*pulseAnswerButtons=*/true) {}
};

void RegisterLevel53(engine::Registry& r);

}  // namespace lateral
