// Level 95: hide and seek, three kids found and one missing. The wardrobe's sliding door runs on
// a rail (x -100 to 200 on the line y -167.61); slid open, it shows a pair of feet to tap. Until
// then both answers open the evidence panel. No button bounces here.
#pragma once

#include "levels/level_shapes.h"

namespace lateral {

class Level95 : public EvidenceFlagLevel {
 public:
  static constexpr float kTrackY = -167.61f;
  static constexpr float kTrackMinX = -100;
  static constexpr float kTrackMaxX = 200;
  static constexpr double kEndDelay = 0.2;

  Level95() : EvidenceFlagLevel(/*bounce=*/false) {}
  // Bound to the clue's tap area, with the clue's mark as argument.
  void ClickEvidence(engine::GameObject* evidenceObject);
  // Bound to the sliding door's FunctionOnDrag: keeps it on its rail.
  void DraggableClampY(engine::GameObject* draggable);

 protected:
  void Solve(engine::GameObject* rightButton) override { StartEndSequence(rightButton, kEndDelay); }
};

void RegisterLevel95(engine::Registry& r);

}  // namespace lateral
