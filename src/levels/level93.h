// Level 93: the cookie jar on the top shelf is empty. The dog looks guilty, but the crumbs are on
// the cat's paw; tapping them marks the clue. Until then both answers open the evidence panel;
// every answer bounces its button.
#pragma once

#include "levels/level_shapes.h"

namespace lateral {

class Level93 : public EvidenceFlagLevel {
 public:
  static constexpr double kEndDelay = 0.2;

  Level93() : EvidenceFlagLevel(/*bounce=*/true) {}
  // Bound to the clue's tap area, with the clue's mark as argument.
  void GetLevelEvidence(engine::GameObject* evidenceObject);

 protected:
  void Solve(engine::GameObject* rightButton) override { StartEndSequence(rightButton, kEndDelay); }
};

void RegisterLevel93(engine::Registry& r);

}  // namespace lateral
