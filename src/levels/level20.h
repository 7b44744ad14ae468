// Level 20: somebody broke the window. The ball that did it lies hidden in the bush under the
// window; a tap there shows it (the one piece of evidence), and it says who was playing with it.
// Answers before it open the evidence panel; every answer press bounces its button.
#pragma once

#include "levels/level_shapes.h"

namespace lateral {

class Level20 : public EvidenceFlagLevel {
 public:
  static constexpr float kGrowSeconds = 0.5f;

  Level20() : EvidenceFlagLevel(/*bounce=*/true) {}

  // A tap on the hiding place; `evidenceObject` is hidden and shrunk at load.
  void GetLevelEvidence(engine::GameObject* evidenceObject);
};

void RegisterLevel20(engine::Registry& r);

}  // namespace lateral
