// Shapes that several levels share beyond the level contract itself.
#pragma once

namespace engine {
class GameObject;
}

namespace lateral {

// Drop on a target: true when the target's contact component (CollidableObject, or
// CollidableObject3D) last reported `dragged` in contact. Called when the player lets go of
// `dragged`; a target without a contact component, or an absent object, is never dropped on.
bool IsDroppedOn(const engine::GameObject* target, const engine::GameObject* dragged);

}  // namespace lateral
