// Level 33: a woman tied to a chair in a locked room, and three tools: scissors, an axe and a
// band. The scissors cut her free, the axe breaks the door (two blows, the door gives way a second
// after the first); in whichever order, the second of the two lets her walk out. The band is no
// help anywhere, and a tool dropped on the wrong thing gets a cross and goes back to where it was
// taken from: left lying on a target, it would be what the right tool touches there later.
#pragma once

#include <utility>
#include <vector>

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level33 : public LevelScript {
 public:
  engine::ObjectRef colliderWoman;        // the tied woman, target of the scissors
  engine::ObjectRef colliderDoor;         // the closed door, target of the axe
  engine::ObjectRef doorOpenObject;       // hidden at load
  engine::ObjectRef womanStandingObject;  // hidden at load
  engine::ObjectRef womanWalkingObject;   // hidden at load

  void SetParentOnDrag(engine::GameObject* draggableObject);
  void DraggableScissorsPointerUp(engine::GameObject* draggableObject);
  void DraggableBaltaPointerUp(engine::GameObject* draggableObject);
  void DraggableHBandPointerUp(engine::GameObject* draggableObject);
  // Called by name after a delay (game time).
  void PlaySound();
  void SetBalta();

 private:
  void WalkOut();
  void WrongDrop(engine::GameObject* tool);

  // Where each tool was when its drag began (local to the level's root).
  std::vector<std::pair<engine::ObjectRef, engine::Vec3>> _takenFrom;

  bool _womanStandUp = false;
  bool _doorOpened = false;
};

void RegisterLevel33(engine::Registry& r);

}  // namespace lateral
