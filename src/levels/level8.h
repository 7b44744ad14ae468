// Level 8: the kitten is hiding in a box. It slides only up and down (between -85 and 100);
// letting go anywhere pops it out of the box with a meow, and that solves the level.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level8 : public LevelScript {
 public:
  static constexpr float kCatX = 9.53f;     // the box's slot: the kitten never moves sideways
  static constexpr float kLowestY = -85;    // deep in the box, only the ears show
  static constexpr float kHighestY = 100;   // sitting on the box's edge

  engine::ObjectRef catDraggableArea;  // the kitten: a DraggableObject with an image

  // Every drag move of the kitten.
  void CatDraggableAreaClampX();
  // The end of the kitten's drag, with the kitten's transform.
  void CatDraggableOnPointerUp(engine::Transform* cuff);
};

void RegisterLevel8(engine::Registry& r);

}  // namespace lateral
