// Level 50: a living room with a broken vase and three suspects. The wall clock's hand follows the
// finger round its centre; letting go sets it to 90 degrees (whatever the angle), the clock ticks
// and the room goes back to the moment before the vase fell. Until then both answers open the
// evidence panel.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class DraggableObject;

class Level50 : public EvidenceFlagLevel {
 public:
  static constexpr float kSetAngle = 90;
  static constexpr float kSetSeconds = 2;

  engine::ObjectRef currentContainer;
  engine::ObjectRef pastContainer;
  engine::ObjectRef targetArrow;      // the hand, turning about its own pivot
  engine::ObjectRef targetDraggable;  // the handle; back on the hand's pivot after each release

  Level50() : EvidenceFlagLevel(/*bounce=*/false) {}
  void DraggableOnDrag();
  void PointerUp();
};

void RegisterLevel50(engine::Registry& r);

}  // namespace lateral
