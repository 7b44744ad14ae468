// Level 67: a child sits sad at a rainy window. Drop the painted sunny canvas over the window: the
// window turns sunny and the child cheers up.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level67 : public LevelScript {
 public:
  engine::ObjectRef canvasObject;    // the canvas: DraggableObject (HasTarget) + CollidableObject
  engine::ObjectRef colliderObject;  // the canvas's target, on the window
  engine::ObjectRef kidSadObject;    // shown at load
  engine::ObjectRef kidHappyObject;  // hidden at load
  engine::ObjectRef windowImage;     // the window's image widget, dull at load
  engine::Sprite windowSunnySprite;

  // Bound to the canvas's drag-end event (the name is shared with the frog level).
  void DraggableFrogPointerUp();
  bool evidenceFound() const { return _evidenceFound; }

 private:
  bool _evidenceFound = false;
};

void RegisterLevel67(engine::Registry& r);

}  // namespace lateral
