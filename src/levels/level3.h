// Level 3: the family has overslept in a dim bedroom. Pulling the curtain open lets the morning
// sun in and wakes everybody (the woman with a scream).
//
// The curtain slides only sideways, between 0 and 200; let go anywhere, it glides the rest of
// the way open. A cat can be sent across the floor at any time; it does not solve anything.
#pragma once

#include "interaction/draggable_object.h"
#include "levels/level_script.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace lateral {

class Level3 : public LevelScript {
 public:
  // The three sleepers, each as a before and an after picture (the after ones hidden at load).
  engine::ObjectRef bitchObj, bitchObj2, womanObj, womanObj2, manObj, manObj2;
  engine::Ref<DraggableObject> curtain;
  engine::ObjectRef balloonTransform;    // pulses while the level is played
  engine::ObjectRef rightCurtainTarget;  // where the opened curtain ends up
  engine::ObjectRef catTransform;        // hidden at load
  engine::ObjectRef tickArea;            // the answer object

  bool spamBlock = false;  // the curtain's arrival solves the level once

  void CurtainClampX();
  void CurtainOnPointerUp(engine::Transform* cuff);
  void CatAnimation();
  void LevelEndState();

 protected:
  void OnLevelStart() override;

 private:
  engine::Sequence BalloonPulse();
  engine::Sequence EndSequence();
  void CurtainOpened();

  engine::SequenceHandle _cor;
};

void RegisterLevel3(engine::Registry& r);

}  // namespace lateral
