/*
 * Keeps the object tree consistent: parents, sibling order and effective activity. A parent
 * pointer and the matching child list entry describe one link and change together; an object
 * without a parent stands in the scene's root list instead. Switching and re-parenting both
 * compare the effective active state before and after, and notify the scene only when it differs.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, ObjectHandle handle, std::string name)
    : scene_(scene), handle_(handle), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Under an inactive parent both readings are false, so flipping the object's own switch notifies
  // nobody.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  const bool now = activeInHierarchy();
  if (was != now) scene_->NotifyActiveChanged(this, now);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[index];
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  scene_->NoteHierarchyChanged();
  // Refuse cycles: an object cannot go under its own descendant.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;

  // Read before the links change: the world placement has to be the one under the old parent, to
  // be written back under the new one.
  const bool was = activeInHierarchy();
  const Vec3 worldPos = transform_.position();
  const Vec3 worldEuler = transform_.eulerAngles();
  const Vec3 worldScale = transform_.lossyScale();

  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else {
    scene_->RemoveRoot(this);
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  else scene_->AddRoot(this);

  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetEulerAngles(worldEuler);
    Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3::One();
    // World scale 6 under a parent scale of 2 gives local 3. On an axis where the parent's scale
    // is 0 the world value is kept, which avoids a division by zero.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  const bool now = activeInHierarchy();
  if (was != now) scene_->NotifyActiveChanged(this, now);
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts positions after the removal: in A, B, C, moving A to 1 gives B, A, C.
  // Clamping to the shortened size lets a too large index mean the end, which SetAsLastSibling
  // relies on.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

namespace {
GameObject* FindByName(GameObject* o, std::string_view name) {
  for (GameObject* c : o->children()) {
    if (c->name() == name) return c;
    if (GameObject* f = FindByName(c, name)) return f;
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view ref) {
  // "A/B/C": each step is found somewhere below the previous one.
  GameObject* at = this;
  while (!ref.empty()) {
    const size_t slash = ref.find('/');
    std::string_view step = ref.substr(0, slash);
    ref = slash == std::string_view::npos ? std::string_view{} : ref.substr(slash + 1);
    // Leading, doubled and trailing slashes give empty steps, so "/A//B" finds the same object as
    // "A/B".
    if (step.empty()) continue;
    at = FindByName(at, step);
    if (!at) return nullptr;
  }
  // Nothing but empty steps leaves the search where it began, and that counts as not found.
  return at == this ? nullptr : at;
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(std::move(component));
}

}  // namespace engine
