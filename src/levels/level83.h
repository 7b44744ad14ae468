// Level 83: the samurai test in the castle yard. The ninja has to prove his blade, and none of
// his ninja tricks (the answer buttons) count: they open the evidence panel. The katana dropped on
// anything (the ninja, the melon), or the melon dropped on the ninja himself, and he stands there
// as a samurai; the level finishes by itself.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level83 : public LevelScript {
 public:
  static constexpr const char* kNinjaTag = "Ninja";

  engine::ObjectRef ninjaManObject;    // shown at load; his contact object carries the tag "Ninja"
  engine::ObjectRef samuraiManObject;  // hidden at load

  // Drag ends: the dropped object (DraggableObject + CollidableObject) as argument.
  void DraggablePointerUp(engine::GameObject* draggableObject);          // any contact will do
  void DraggablePointerUpForMelon(engine::GameObject* draggableObject);  // only on the ninja
  void WrongAnswer(engine::GameObject* wrongButton);
  bool evidenceFound() const { return _evidenceFound; }

 private:
  void BecomeSamurai(engine::GameObject* dropped);
  bool _evidenceFound = false;
};

void RegisterLevel83(engine::Registry& r);

}  // namespace lateral
