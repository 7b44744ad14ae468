// Level 96: rain outside, and he swears he stayed in all day. Two clues by the door give him
// away: the dripping umbrella and the muddy boots. Until both are found every answer opens the
// evidence panel; every answer bounces its button.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level96 : public EvidenceLevel {
 public:
  static constexpr int kClues = 2;
  static constexpr double kEndDelay = 0.2;

  Level96() : EvidenceLevel(/*needed=*/kClues, /*pulseAnswerButtons=*/true, kEndDelay) {}
};

void RegisterLevel96(engine::Registry& r);

}  // namespace lateral
