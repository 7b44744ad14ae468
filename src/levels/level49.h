// Level 49: two friends, one of them holding a tulip. Taking the flower out of her hands (at
// least 10 units from where it rests) frees them; the first drag move on which the flower touches
// the other friend hands it to her, and she sneezes. Until then both answers open the evidence
// panel.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level49 : public EvidenceFlagLevel {
 public:
  static constexpr engine::Vec2 kFlowerRest{-385, -7};
  static constexpr float kTakenAway = 10;

  engine::ObjectRef woman1Normal;
  engine::ObjectRef woman1HandsFree;
  engine::ObjectRef womanANormal;
  engine::ObjectRef womanAgetFlower;

  Level49() : EvidenceFlagLevel(/*bounce=*/true) {}
  void DraggableOnDrag(engine::GameObject* go);
};

void RegisterLevel49(engine::Registry& r);

}  // namespace lateral
