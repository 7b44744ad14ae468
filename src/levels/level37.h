// Level 37: the cat is soaked and the grown-ups all look innocent. The water pistol on the floor
// fits only one pair of hands: put it in the cradle (within 20 units of the spot) and the baby
// pops up holding it. The answers count only while the baby shows.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level37 : public EvidenceFlagLevel {
 public:
  static constexpr float kSpotX = 34, kSpotY = -215, kSpotRadius = 20;

  engine::ObjectRef draggableArea;  // the gun, with a drag component
  engine::ObjectRef babyObject;     // hidden at load

  Level37() : EvidenceFlagLevel(/*bounce=*/true) {}
  void DraggableGunOnDrag();
};

void RegisterLevel37(engine::Registry& r);

}  // namespace lateral
