// Level 66: a princess and a frog by the pond. Drop the frog on the princess: she kisses it, and a
// second later there are twins. The frog was a prince; nobody said how many.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level66 : public LevelScript {
 public:
  engine::ObjectRef frogObject;       // the frog: DraggableObject (HasTarget) + CollidableObject
  engine::ObjectRef colliderObject;   // the frog's target, at the princess
  engine::ObjectRef princessImage;    // the princess's image widget, shown at load
  engine::Sprite princessKissSprite;  // the princess, kissing
  engine::ObjectRef twinsObject;      // hidden at load

  void DraggableFrogPointerUp();
  void GetNextFrame();  // called by name, 1 s after the kiss
  bool evidenceFound() const { return _evidenceFound; }

 private:
  bool _evidenceFound = false;
};

void RegisterLevel66(engine::Registry& r);

}  // namespace lateral
