// Level 45: a top mark, and the student swears he studied all night. His hand lies flat on the
// desk; moving it at least 60 units from where it rests shows the crib sheet under it. Until then
// both answers open the evidence panel.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/math.h"

namespace lateral {

class Level45 : public EvidenceFlagLevel {
 public:
  static constexpr engine::Vec2 kHandRest{-107, -147};
  static constexpr float kUncoverDistance = 60;

  Level45() : EvidenceFlagLevel(/*bounce=*/false) {}
  void DraggableHandOnDrag(engine::GameObject* go);
};

void RegisterLevel45(engine::Registry& r);

}  // namespace lateral
