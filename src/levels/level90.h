// Level 90: how many eggs are in the nest? Two peek out, but the hen sits on the rest. Moving
// the hen 50 units from where she was grabbed is the evidence; she may be put back, the eggs stay
// counted. No button bounce in this level.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/math.h"

namespace lateral {

class Level90 : public EvidenceFlagLevel {
 public:
  static constexpr float kPullDistance = 50;  // in the plane, from where the hen was grabbed
  static constexpr double kTickDelay = 0.2;

  Level90() : EvidenceFlagLevel(/*bounce=*/false) {}

  void DraggableOnPointerDown(engine::GameObject* draggable);  // press on the hen
  void DraggableOnDrag(engine::GameObject* draggable);         // after every move of it

 protected:
  void Solve(engine::GameObject* rightButton) override { StartEndSequence(rightButton, kTickDelay); }

 private:
  engine::Vec3 _startPos{0, 0, 0};
};

void RegisterLevel90(engine::Registry& r);

}  // namespace lateral
