// Level 2: a kid melts under the sun. Dragging the cloud onto the sun gives him shade.
//
// While the level is played two heat waves rise from the kid and fade, every 4 s. The cloud is
// lifted above the picture when its drag begins; dropped on the sun, it settles over the sun's
// centre and the kid cools down. Dropped anywhere else it just stays there.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace lateral {

class Level2 : public LevelScript {
 public:
  engine::ObjectRef kidObject, kidObject2;     // the kid before and after (after hidden at load)
  engine::ObjectRef sunTransform;              // carries a CollidableObject
  engine::ObjectRef animObject1, animObject2;  // the rising pictures, each with an Image
  engine::ObjectRef cloudDraggable;            // the draggable cloud, with an Image

  void CloudBeginDrag(engine::Transform* cloud);
  void IsKeyOnTheDoor();  // the cloud was let go of
  void LevelEndState();

 protected:
  void OnLevelStart() override;

 private:
  engine::Sequence IdleAnimation();
  static void Rise(engine::GameObject* picture, engine::Vec3 start, float height);
  void PutCloudOverSun();

  engine::Vec3 _startPosAnim1, _startPosAnim2;
  engine::SequenceHandle _animCoroutine;
};

void RegisterLevel2(engine::Registry& r);

}  // namespace lateral
