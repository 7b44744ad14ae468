// Level 38: grandma's false teeth are gone and three pets look innocent. Slide the toilet aside
// (100 units or more from where it stood) and the teeth turn up next to a chewed bone.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level38 : public EvidenceFlagLevel {
 public:
  static constexpr float kUncoverDistance = 100;

  engine::ObjectRef draggableArea;   // the toilet, with a drag component
  engine::ObjectRef evidenceObject;  // at scale 0 until found

  Level38() : EvidenceFlagLevel(/*bounce=*/true) {}
  void DraggableWCOnDrag();

 protected:
  void OnLevelStart() override;

 private:
  engine::Vec3 _startPos;
};

void RegisterLevel38(engine::Registry& r);

}  // namespace lateral
