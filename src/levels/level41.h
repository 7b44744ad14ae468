// Level 41: the birthday cake has vanished and three suspects look innocent. Three clues in the
// kitchen (crumbs, cream on a cheek, a fork behind a back) must be found before the answer
// buttons count; every answer tap bounces its button.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level41 : public EvidenceLevel {
 public:
  Level41() : EvidenceLevel(/*needed=*/3, /*pulseAnswerButtons=*/true) {}
};

void RegisterLevel41(engine::Registry& r);

}  // namespace lateral
