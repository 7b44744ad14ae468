// Level 75: three guests at a party, and one of them is a vampire. They all look alike; the big
// mirror behind them shows only two reflections. Tap the mirror to find the gap, then point at
// the guest it is missing. Before the clue, any answer opens the evidence panel.
#pragma once

#include "levels/level_shapes.h"

namespace lateral {

class Level75 : public EvidenceFlagLevel {
 public:
  Level75() : EvidenceFlagLevel(/*bounce=*/true) {}
  // Grows the clue's mark; the clue counts once.
  void GetLevelEvidence(engine::GameObject* evidenceObject);
};

void RegisterLevel75(engine::Registry& r);

}  // namespace lateral
