// Level 26: he kneels to propose, but the ring box is empty: the dog has swallowed the ring. The
// dog can be led around (what it will leave behind goes with it, shrunk, until it is fed). Let go
// of the food on the dog: the food goes, and a moment later the dog's droppings appear where it
// stands, the ring on top. Let go of the ring on her hand: both are happy and the level ends by
// itself. There are no wrong tries.
//
//   food not given (droppings follow the dog) -> food given (they grow in place and stay)
//   -> ring on her hand -> finished
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/object_ref.h"

namespace engine {
class Image;
}

namespace lateral {

class Level26 : public LevelScript {
 public:
  static constexpr float kFoodShrinkSeconds = 0.2f;
  static constexpr float kDroppingsDelay = 0.3f, kDroppingsGrowSeconds = 0.5f;
  static constexpr float kRingShrinkSeconds = 0.2f;
  static constexpr double kEndDelay = 1;

  engine::Ref<engine::Image> womanObject;
  engine::Ref<engine::Image> manObject;
  engine::Sprite womanHappy;
  engine::Sprite manHappy;
  engine::ObjectRef dogObject;                 // DraggableObject and a collider the food can touch
  engine::ObjectRef draggableMama;             // the food: DraggableObject and CollidableObject
  engine::ObjectRef dogBokObject;              // what the dog leaves behind, at scale 0 until fed
  engine::ObjectRef draggableRing;             // DraggableObject and CollidableObject, in the droppings
  engine::ObjectRef ringTargetColliderObject;  // her hand

  // End of a drag of the food.
  void DraggableMamaOnPointerUp();
  // Every drag move of the dog.
  void DraggableDogOnDrag();
  // End of a drag of the ring.
  void DraggableRingOnPointerUp();

  bool dogFed() const { return _isHaveKey; }

 private:
  bool _isHaveKey = false;  // the dog has eaten: the ring is on its way out
};

void RegisterLevel26(engine::Registry& r);

}  // namespace lateral
