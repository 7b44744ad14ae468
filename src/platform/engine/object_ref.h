// References to scene objects that survive the object: a handle with a generation.
// A reference to a destroyed object tests as absent instead of dangling, so tweens,
// sequences, callback targets and level fields can hold objects safely.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class GameObject;
class Component;
class Scene;

struct ObjectHandle {
  uint32_t index = 0;       // slot in the scene's object table (0 is never used)
  uint32_t generation = 0;  // bumped when the slot is freed
  bool operator==(const ObjectHandle&) const = default;
};

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* object);  // NOLINT: implicit, like an engine's object field
  ObjectRef(std::nullptr_t) {}    // NOLINT

  // The object, or nullptr once it has been destroyed (at the end of the frame it was destroyed in).
  GameObject* get() const;
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return scene_ == o.scene_ && handle_ == o.handle_; }
  bool operator==(const GameObject* o) const { return get() == o; }
  ObjectHandle handle() const { return handle_; }

 private:
  Scene* scene_ = nullptr;
  ObjectHandle handle_;
};

// A reference to a component: valid while the component's object exists.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component);  // NOLINT
  Ref(std::nullptr_t) {}  // NOLINT
  T* get() const { return object_.get() ? component_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectRef object() const { return object_; }

 private:
  ObjectRef object_;
  T* component_ = nullptr;
};

}  // namespace engine
