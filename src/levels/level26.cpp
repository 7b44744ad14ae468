/*
 * Handles three drags that lead from feeding the dog to handing over the ring. Each dog move
 * carries the shrunken droppings along, until the food drop sets _isHaveKey and fixes them in
 * place. The ring drop does not read that flag; it depends on what the ring touches, then changes
 * both faces and starts the ending.
 */
#include "levels/level26.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;

void Level26::DraggableMamaOnPointerUp() {
  GameObject* food = draggableMama.get();
  // Food let go elsewhere changes nothing and can be dragged again. The code below uses food
  // without a null check, so a true result here has to mean that it exists.
  if (!IsTouching(food, dogObject.get())) return;
  _isHaveKey = true;
  food->transform()->AnimateScale(0.f, kFoodShrinkSeconds);
  // The food is gone after 0.2 s, the droppings start to grow at 0.3 s and reach full size at 0.8
  // s.
  if (GameObject* droppings = dogBokObject.get())
    droppings->transform()->AnimateScale(1.f, kDroppingsGrowSeconds).SetDelay(kDroppingsDelay);
}

// If the dog is never dragged, the droppings grow at the place the template gave them.
void Level26::DraggableDogOnDrag() {
  if (_isHaveKey) return;  // once fed, the droppings stay where the dog was
  GameObject* dog = dogObject.get();
  GameObject* droppings = dogBokObject.get();
  if (dog && droppings) droppings->transform()->SetLocalPosition(dog->transform()->localPosition());
}

// The ring only becomes reachable once the droppings have grown: it lies in them.
void Level26::DraggableRingOnPointerUp() {
  GameObject* ring = draggableRing.get();
  if (!IsTouching(ring, ringTargetColliderObject.get())) return;
  ring->transform()->AnimateScale(0.f, kRingShrinkSeconds);
  if (engine::Image* woman = womanObject.get()) woman->sprite = womanHappy;
  if (engine::Image* man = manObject.get()) man->sprite = manHappy;
  // The ending starts in the same call as the ring's 0.2 s shrink, without waiting for it.
  StartEndSequence(gameObject(), kEndDelay);
}

void RegisterLevel26(engine::Registry& r) {
  r.Class<Level26>("Level26")
      .Base<LevelScript>()
      .Field("womanObject", &Level26::womanObject)
      .Field("manObject", &Level26::manObject)
      .Field("womanHappy", &Level26::womanHappy)
      .Field("manHappy", &Level26::manHappy)
      .Field("dogObject", &Level26::dogObject)
      .Field("draggableMama", &Level26::draggableMama)
      .Field("dogBokObject", &Level26::dogBokObject)
      .Field("draggableRing", &Level26::draggableRing)
      .Field("ringTargetColliderObject", &Level26::ringTargetColliderObject)
      .Operation("DraggableMamaOnPointerUp", &Level26::DraggableMamaOnPointerUp)
      .Operation("DraggableDogOnDrag", &Level26::DraggableDogOnDrag)
      .Operation("DraggableRingOnPointerUp", &Level26::DraggableRingOnPointerUp);
}

}  // namespace lateral
