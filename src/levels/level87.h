// Level 87: grandma's pie is gone from the window sill. The bear looks guilty, but the orange fur
// caught on the sill and the empty pie tin behind the fox's bush say otherwise. Both clues must be
// found before the answers count; every answer press bounces its button.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level87 : public EvidenceLevel {
 public:
  Level87() : EvidenceLevel(/*needed=*/2, /*pulseAnswerButtons=*/true, /*endDelay=*/0.2) {}
};

void RegisterLevel87(engine::Registry& r);

}  // namespace lateral
