// Level 40: a man swears he stole nothing. His trousers lift (only upwards, 60 units at most) and
// show what is tucked into his sock; a tap on it proves it and finishes the level at once. The
// two verdict buttons only ask for that proof.
#pragma once

#include "levels/level_shapes.h"

namespace lateral {

class Level40 : public EvidenceFlagLevel {
 public:
  static constexpr float kLiftLimit = 60;

  Level40() : EvidenceFlagLevel(/*bounce=*/false) {}
  void DraggablePantsClamp(engine::GameObject* go);
  void DraggablePantsOnPointerUp(engine::GameObject* go);
  void EvidenceFoundPointerUp(engine::GameObject* go);
};

void RegisterLevel40(engine::Registry& r);

}  // namespace lateral
