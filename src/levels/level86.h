// Level 86: a ball came through the window. The football girl stands right beside it, but the
// ball under the sofa is a baseball, and only one child wears a glove. Tapping the ball is the one
// piece of evidence; before it both answers open the evidence panel. Every answer press bounces
// its button.
#pragma once

#include "levels/level_shapes.h"

namespace lateral {

class Level86 : public EvidenceFlagLevel {
 public:
  static constexpr double kTickDelay = 0.2;

  Level86() : EvidenceFlagLevel(/*bounce=*/true) {}

  // A tap on the ball: grows its mark (`evidenceObject`) and sets the evidence flag. A second tap
  // finds nothing new, so it grows and sounds nothing again.
  void GetLevelEvidence(engine::GameObject* evidenceObject);

 protected:
  void Solve(engine::GameObject* rightButton) override { StartEndSequence(rightButton, kTickDelay); }
};

void RegisterLevel86(engine::Registry& r);

}  // namespace lateral
