// Level 88: a costume party of three caped guests, all with fangs. Two pairs of fangs are plastic
// and come off when pulled: pulling any of them 50 units from where it was grabbed is the
// evidence. The guest whose fangs stay is the real vampire. No button bounce in this level.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/math.h"

namespace lateral {

class Level88 : public EvidenceFlagLevel {
 public:
  static constexpr float kPullDistance = 50;  // in the plane, from where the teeth were grabbed
  static constexpr double kTickDelay = 0.2;

  Level88() : EvidenceFlagLevel(/*bounce=*/false) {}

  void DraggableOnPointerDown(engine::GameObject* draggable);  // press on a pair of teeth
  void DraggableTeethOnDrag(engine::GameObject* draggable);    // after every move of it

 protected:
  void Solve(engine::GameObject* rightButton) override { StartEndSequence(rightButton, kTickDelay); }

 private:
  engine::Vec3 _startPos{0, 0, 0};
};

void RegisterLevel88(engine::Registry& r);

}  // namespace lateral
