// Level 20: somebody broke the window. The ball that did it lies hidden in the bush under the
// window; a tap there shows it (the one piece of evidence), and it says who was playing with it.
// Answers before it open the evidence panel; every answer press bounces its button.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level20 : public EvidenceLevel {
 public:
  static constexpr float kGrowSeconds = 0.5f;

  Level20() : EvidenceLevel(/*needed=*/1, /*pulseAnswerButtons=*/true) {}

  // A tap on the hiding place; `evidenceObject` is hidden and shrunk at load.
  void GetLevelEvidence(engine::GameObject* evidenceObject);
  bool evidenceFound() const { return _evidenceCounter == 1; }
};

void RegisterLevel20(engine::Registry& r);

}  // namespace lateral
