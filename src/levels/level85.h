// Level 85: the broken window. Three children stand in the yard and each says it wasn't them.
// Two clues in the picture give the culprit away (the bat behind the girl's back and the cap
// lying under the window); the answer buttons count only once both have been found.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level85 : public EvidenceLevel {
 public:
  Level85() : EvidenceLevel(/*needed=*/2, /*pulseAnswerButtons=*/true, /*endDelay=*/0.1) {}
};

void RegisterLevel85(engine::Registry& r);

}  // namespace lateral
