// Shapes that several levels share beyond the level contract itself.
#pragma once

#include <initializer_list>

#include "platform/engine/object_ref.h"

namespace engine {
class GameObject;
}

namespace lateral {

// Drop on a target: true when the target's contact component (CollidableObject, or
// CollidableObject3D) last reported `dragged` in contact. Called when the player lets go of
// `dragged`; a target without a contact component, or an absent object, is never dropped on.
bool IsDroppedOn(const engine::GameObject* target, const engine::GameObject* dragged);

// Shows (true) or hides each object; absent ones are skipped.
void SetShown(std::initializer_list<engine::ObjectRef> objects, bool shown);

}  // namespace lateral
