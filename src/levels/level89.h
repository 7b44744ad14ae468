// Level 89: the sailor's boat lies at the far jetty and is too heavy for one finger. Pushed with
// exactly two fingers on the screen it slides left along the water, the sailor aboard, and at x
// -450 it reaches his house. With any other number of fingers it snaps back to its mooring. The
// curtain in the house window slides too, and decides nothing.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level89 : public LevelScript {
 public:
  static constexpr float kMooringX = 336;                   // where the boat rests
  static constexpr float kLeftmostX = -650, kHomeX = -450;  // its rail on the water; home
  static constexpr float kCurtainLeftX = -285, kCurtainRightX = 14.5f;
  static constexpr double kTickDelay = 0.2;

  engine::ObjectRef draggable;  // the boat: DraggableObject, on its rail at (336, 0, 0)
  engine::ObjectRef manObject;  // the sailor, standing in the boat

  // The finger count of this frame; it is not looked at again once the boat is home.
  void Update() override;
  void DraggableArea();                                   // after every move of the boat
  void DraggableCurtain(engine::GameObject* draggablecurtain);  // after every move of the curtain

 private:
  bool _evidenceFound = false;
  bool _twiceTouch = false;
};

void RegisterLevel89(engine::Registry& r);

}  // namespace lateral
