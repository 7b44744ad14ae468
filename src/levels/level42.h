// Level 42: a boy in bed swears he is far too ill for school. His blanket slides only up and down
// (x stays 0, y between -214 and -85); its very first move shows what he hides under it. Until
// then both answers open the evidence panel; every answer tap bounces its button.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level42 : public EvidenceFlagLevel {
 public:
  static constexpr float kLowest = -214;
  static constexpr float kHighest = -85;

  engine::ObjectRef evidence;  // grows from 0 to 1 when the blanket first moves

  Level42() : EvidenceFlagLevel(/*bounce=*/true) {}
  void DraggableAreaClampX(engine::GameObject* go);
};

void RegisterLevel42(engine::Registry& r);

}  // namespace lateral
