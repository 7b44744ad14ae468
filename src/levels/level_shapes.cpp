#include "levels/level_shapes.h"

#include "interaction/collidable_object.h"
#include "platform/engine/game_object.h"

namespace lateral {

bool IsDroppedOn(const engine::GameObject* target, const engine::GameObject* dragged) {
  if (!target || !dragged) return false;
  if (auto* contact = target->GetComponent<CollidableObject>()) return contact->CollidedObject.get() == dragged;
  if (auto* contact = target->GetComponent<CollidableObject3D>()) return contact->CollidedObject.get() == dragged;
  return false;
}

void SetShown(std::initializer_list<engine::ObjectRef> objects, bool shown) {
  for (const engine::ObjectRef& object : objects)
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace lateral
