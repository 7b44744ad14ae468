// Level 35: one of the people in the street is a werewolf, but who? In broad daylight nobody can
// tell. Drag the sun off the side of the sky: night falls, the moon rises, the man turns into a
// wolf and the level finishes by itself. Before that every answer asks for evidence.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level35 : public LevelScript {
 public:
  engine::ObjectRef kidsNormal;   // shown at load
  engine::ObjectRef kidsScared;   // hidden at load
  engine::ObjectRef manHumanMode;
  engine::ObjectRef manWolfMode;  // hidden at load
  engine::ObjectRef moonObject;   // waits off to the side of its place at x 150
  engine::ObjectRef darkScreen;   // over the scene, transparent at load

  void DraggableSunOnDrag(engine::GameObject* sunObject);
  void RightAnswer(engine::GameObject* rightButton);
  void WrongAnswer(engine::GameObject* wrongButton);

 private:
  void MoonRisen();

  bool _evidenceFound = false;
};

void RegisterLevel35(engine::Registry& r);

}  // namespace lateral
