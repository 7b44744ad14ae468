/*
 * Stores an object as scene plus handle and resolves it again on every get(); null stays null.
 */
#include "platform/engine/object_ref.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace engine {

ObjectRef::ObjectRef(GameObject* object) {
  if (object) {
    scene_ = &object->scene();
    handle_ = object->handle();
  }
}

GameObject* ObjectRef::get() const { return scene_ ? scene_->Resolve(handle_) : nullptr; }

}  // namespace engine
