// Level 36: a man is shut in a room with three doors and a fire behind the right one, the way out.
// The left door is a bathroom: he takes the bucket, fills it there and pours it on the fire, twice,
// then escapes through the right door. The first tap on a closed door only opens it. The rope by
// the wall is a red herring.
//
// The man's children by index: 0 with the empty bucket, 1 with the full bucket, 2 pouring.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level36 : public LevelScript {
 public:
  engine::ObjectRef doorLeft, doorMiddle, doorRight;  // image widgets, closed doors at load
  engine::Sprite leftDoorOpened, middleDoorOpened, rightDoorOpened;
  engine::Sprite rightDoorFireSmall, rightDoorNoFire;
  engine::ObjectRef manTransform;  // starts at (-201, -223), scale 1

  // doorID: 0 left, 1 middle, 2 right.
  void ClickedDoor(int doorID);
  void ClickedBucket(engine::GameObject* bucket);
  void DraggableRopeOnPointerUp(engine::GameObject* rope);

  int pours() const { return _rightDoorCounter; }

 private:
  enum class Outcome { Wrong, Fill, FirstPour, SecondPour };
  Outcome ChooseOutcome(int doorID);
  void Arrive(Outcome outcome, engine::Vec3 back);
  void WalkBack(engine::Vec3 to, float delay, std::function<void()> onBegin = {});
  void ShowHolding(int child);  // shows that child of the man, hides the other two
  void SetRightDoor(const engine::Sprite& picture);
  engine::Sequence Escape();

  bool _clickedBucket = false;
  bool _leftDoorOpen = false, _middleDoorOpen = false, _rightDoorOpen = false;
  bool _manHaveWater = false;
  bool _duringMovement = false;
  int _rightDoorCounter = 0;
};

void RegisterLevel36(engine::Registry& r);

}  // namespace lateral
