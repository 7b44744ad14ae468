// Level 12: a couple has fallen out and the heart between them is broken in two. Dragging one
// half onto the other mends it: the two make up and the level finishes by itself. There are no
// wrong tries; a half let go of where it touches nothing just stays there.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level12 : public LevelScript {
 public:
  engine::ObjectRef image1Object;            // the couple apart (shown at load)
  engine::ObjectRef image2Object;            // the couple together (hidden), where the tick goes
  engine::ObjectRef heartPartL, heartPartR;  // the halves: DraggableObject + CollidableObject each
  engine::ObjectRef heartFull;               // the mended heart (hidden)

  // End of a half's drag; `targetCollider` carries the contact component to test.
  void DraggableOnPointerUp(engine::Transform* targetCollider);

 private:
  void MendHeart();
};

void RegisterLevel12(engine::Registry& r);

}  // namespace lateral
