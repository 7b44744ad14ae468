// Level 70: two police officers, three thieves behind a cloud of dust. The second officer has
// lost his baton; give it back to him and he wades into the fight, and the thieves run for it one
// after another. Every answer button is a wrong try.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace lateral {

class Level70 : public LevelScript {
 public:
  engine::ObjectRef draggableObject;  // the baton: DraggableObject (HasTarget) + CollidableObject
  engine::ObjectRef police2Object;    // the officer who fights; his Animator is off at load
  engine::ObjectRef baton;            // the baton picture, gone once he fights
  engine::ObjectRef fightObject;      // hidden at load
  engine::ObjectRef cloudObject;      // shown at load
  engine::ObjectRef thief1Object, thief2Object, thief3Object;
  engine::ObjectRef police1Object;    // scenery only

  void DraggableFrogPointerUp();  // the baton's drag-end event
  void WrongAnswer(engine::GameObject* wrongButton);
  bool evidenceFound() const { return _evidenceFound; }

 private:
  engine::Sequence BatonSequence();
  void RunOff(engine::GameObject* thief, float firstLegSeconds, bool last);

  bool _evidenceFound = false;
  engine::SequenceHandle _batonSequence;
};

void RegisterLevel70(engine::Registry& r);

}  // namespace lateral
