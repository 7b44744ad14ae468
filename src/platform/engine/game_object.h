// A scene object: name, tag, active flag, parent and ordered children, a transform and components.
// Objects are owned by their Scene and referred to by ObjectRef (see object_ref.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/transform.h"

namespace engine {

struct TemplateNode;
class Template;

class GameObject {
 public:
  GameObject(Scene* scene, ObjectHandle handle, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Active flags: activeSelf is this object's own switch; activeInHierarchy also needs every parent.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }
  Scene& scene() const { return *scene_; }
  ObjectHandle handle() const { return handle_; }
  // True from Destroy() until the object is removed at the end of the frame.
  bool isDestroying() const { return destroying_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;  // nullptr when out of range
  const std::vector<GameObject*>& children() const { return children_; }
  // Re-parents; worldPositionStays keeps the world placement, otherwise the local one is kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // Descendant by name (depth-first, first match) or by path "A/B" (B somewhere under A).
  GameObject* Find(std::string_view nameOrPath);
  // Path from the root, for error messages: "Canvas/PanelSkip/buttonSkip".
  std::string path() const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  void AttachComponent(std::unique_ptr<Component> component);  // no Awake: the caller decides
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
      if (includeInactive || child->activeSelf())
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (GameObject* child : children_)
      if (includeInactive || child->activeSelf()) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The template node this object was made from (used to clone it), or null.
  const TemplateNode* sourceNode() const { return sourceNode_; }
  const std::shared_ptr<const Template>& sourceTemplate() const { return sourceTemplate_; }
  void SetSource(std::shared_ptr<const Template> t, const TemplateNode* node) {
    sourceTemplate_ = std::move(t);
    sourceNode_ = node;
  }

 private:
  friend class Scene;

  Scene* scene_;
  ObjectHandle handle_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool destroying_ = false;
  Transform transform_{this};
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Template> sourceTemplate_;
  const TemplateNode* sourceNode_ = nullptr;
};

template <class T>
Ref<T>::Ref(T* component) : object_(component ? component->gameObject() : nullptr), component_(component) {}

}  // namespace engine
