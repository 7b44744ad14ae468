// Level 17: the diamond is gone from the museum. The curtain slides along its rail only (y stays
// 0, x between -650 and 0); pulled to -475 or further it uncovers the open window and the brush
// the thief left on the sill, and the evidence ring grows around it. That is the one piece of
// evidence: answers before it open the evidence panel. Every answer press bounces its button.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level17 : public EvidenceFlagLevel {
 public:
  static constexpr float kLeftmostX = -650, kRightmostX = 0;  // the curtain's rail
  static constexpr float kRevealX = -475;                      // this far left the window shows
  static constexpr float kGrowSeconds = 0.2f;

  Level17() : EvidenceFlagLevel(/*bounce=*/true) {}

  engine::ObjectRef draggableArea;   // the curtain: DraggableObject
  engine::ObjectRef evidenceObject;  // the ring around the brush, at scale 0 at load

  void DraggableAreaClampY();  // after every drag move
};

void RegisterLevel17(engine::Registry& r);

}  // namespace lateral
