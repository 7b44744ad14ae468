// Level 80: a swarm of bees buzzes after a frightened man. Swatting them with the piece of wood or
// hiding his head does not help (a cross, and the thing flies back); a sunflower dropped into his
// open hand draws the bees to it, and the level finishes itself.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level80 : public LevelScript {
 public:
  engine::ObjectRef colliderManHand;  // the target: a contact object
  engine::ObjectRef draggableFlower;  // DraggableObject (HasTarget) + CollidableObject
  engine::ObjectRef draggableWood;    // decoys, always wrong
  engine::ObjectRef draggableHead;
  engine::ObjectRef beesContainer;    // the swarm
  engine::ObjectRef bee1Object;       // each bee's picture is its child 0
  engine::ObjectRef bee2Object;
  engine::ObjectRef bee3Object;
  engine::ObjectRef bee4Object;
  engine::ObjectRef bee5Object;
  engine::ObjectRef bee6Object;
  engine::ObjectRef bee7Object;

  void DraggableFakePointerUp(engine::GameObject* go);
  void DraggableFlowerPointerUp();

 protected:
  void OnLevelStart() override;  // remembers the decoys' places and sets the bees buzzing

 private:
  engine::Vec3 _startPosDraggableWood;
  engine::Vec3 _startPosDraggableHead;
};

void RegisterLevel80(engine::Registry& r);

}  // namespace lateral
