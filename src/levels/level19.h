// Level 19: a girl's boat is leaking and the hole is under the water in the boat. The bucket
// scoops water where it dips into the boat (a full bucket), tips over when it reaches the sea
// (pouring) and is emptied when let go there; two pours and the boat is dry. Only then does the
// cork, dropped on the hole, stop the leak: the girl is happy and the level finishes by itself.
// Anything done in the wrong order simply does nothing.
//
// The bucket's children by index: 0 empty (shown at load), 1 full, 2 pouring. At rest it leans
// at -24.246 degrees; pouring it turns to 45.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace engine {
class Transform;
}

namespace lateral {

class Level19 : public LevelScript {
 public:
  static constexpr int kPoursNeeded = 2;       // then no water is left inside
  static constexpr float kPourAngle = 45;      // degrees, the bucket tipped over the sea
  static constexpr float kRestAngle = -24.246f;
  static constexpr float kTiltSeconds = 0.1f;
  static constexpr double kTickDelay = 1.0;

  engine::ObjectRef draggableBucket;        // DraggableObject + CollidableObject; children 0..2
  engine::ObjectRef draggablePlug;          // the cork: DraggableObject
  engine::ObjectRef collidablePlugObject;   // the hole: CollidableObject, Image disabled at load
  engine::ObjectRef collidableWaterInside;  // CollidableObject: where the bucket scoops
  engine::ObjectRef collidableSeaBottom;    // CollidableObject: where the bucket is emptied
  engine::ObjectRef insideWaterBig, insideWaterSmall;  // the water in the boat, big shown at load
  engine::ObjectRef GirlSadObject, girlHappyObGameObject;
  engine::ObjectRef waterBubbleAnim;        // bubbles over the hole

  void OnPointerDownBucket(engine::Transform* go);
  void OnPointerUpBucket();
  void BucketCollideInsideWater(engine::GameObject* colliderObject);
  void BucketCollideSea(engine::GameObject* colliderObject);
  void OnPointerUpPlug();

  int waterCounter() const { return _waterCounter; }
  bool bucketHasWater() const { return _isHaveWater; }

 private:
  void ShowBucketChild(int index, bool shown);
  void TiltBucket(float angle);

  bool _isHaveWater = false;
  int _waterCounter = 0;  // pours so far
};

void RegisterLevel19(engine::Registry& r);

}  // namespace lateral
