// Level 62: a tour group at the fair hides the mother of a lost girl. The group follows its
// guide's flag: wherever the flag is dropped, the group lines up 450 units to its left. The first
// drop on something (a stall, a bench) leaves the mother standing free; she walks over to her
// daughter and the level finishes itself. Until then the answer buttons open the evidence panel.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level62 : public LevelScript {
 public:
  static constexpr float kCrowdOffset = -450;  // along the flag's own x axis

  engine::ObjectRef draggableObject;  // DraggableObject (HasTarget) + CollidableObject
  engine::ObjectRef crowdedParent;    // the tour group
  engine::ObjectRef womanObject;      // the mother, away from her place beside the girl

  void DraggablePointerUp();
  void WrongAnswer(engine::GameObject* wrongButton);
  bool evidenceFound() const { return _evidenceFound; }

 private:
  bool _evidenceFound = false;
};

void RegisterLevel62(engine::Registry& r);

}  // namespace lateral
