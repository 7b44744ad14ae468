/*
 * Owns the game objects and drives them through their lives and through a frame. Objects sit in
 * numbered slots with a generation counter, so a handle or ref to a freed object resolves to null;
 * parent and child pointers form the trees, with parentless objects in roots_. Creation alone runs
 * no callbacks: AwakeTree or InitializeComponent wakes components and queues their Start, which
 * RunStarts delivers at two points of Frame. Destroy merely marks a subtree and queues it, and the
 * memory goes at the end of Frame, so callbacks may destroy objects while lists are being walked.
 */
#include "platform/engine/scene.h"

#include <algorithm>

#include "platform/engine/event_system.h"
#include "platform/engine/log.h"
#include "platform/engine/physics.h"
#include "platform/engine/registry.h"
#include "platform/engine/services.h"
#include "platform/engine/template.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace engine {

namespace {
// The scene most recently constructed or made current; Frame claims it again, so with several
// scenes it follows the one being run.
Scene* g_current = nullptr;
constexpr int kMaxPhysicsStepsPerFrame = 8;  // a long hitch must not snowball into more work
}  // namespace

// The centre of the reference screen maps to the camera's position. At 50 pixels per unit, a point
// 100 pixels right of centre lands 2 units right of the camera. screen.z is taken as a distance
// from the camera, unscaled, and WorldToScreenPoint is the exact inverse.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const float ppu = pixelsPerUnit();
  return {position.x + (screen.x - kReferenceWidth / 2) / ppu, position.y + (screen.y - kReferenceHeight / 2) / ppu,
          position.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const float ppu = pixelsPerUnit();
  return {kReferenceWidth / 2 + (world.x - position.x) * ppu, kReferenceHeight / 2 + (world.y - position.y) * ppu,
          world.z - position.z};
}

Scene::Scene(const Registry& registry, Services& services, TemplateLibrary* templates)
    : registry_(registry),
      services_(services),
      templates_(templates),
      tweens_(std::make_unique<TweenManager>()),
      sequences_(std::make_unique<SequenceScheduler>()),
      physics_(std::make_unique<PhysicsWorld>()),
      events_(std::make_unique<EventSystem>(*this)) {
  slots_.emplace_back();  // index 0 is never used, so a zero handle is always absent
  g_current = this;
}

Scene::~Scene() {
  // Tear down without callbacks into half-destroyed state: stop sequences and tweens first.
  for (auto& slot : slots_)
    if (slot.object)
      for (auto& c : slot.object->components_) {
        sequences_->StopAllOf(c.get());
        sequences_->CancelAllInvokesOf(c.get());
      }
  // Components hear OnDestroy while everything is still there, so shared instances let go.
  for (auto& slot : slots_)
    if (slot.object)
      for (auto& c : slot.object->components_)
        if (c->awoken_) {
          // Cleared before the call, so a component hears OnDestroy once.
          c->awoken_ = false;
          c->OnDestroy();
        }
  // The schedulers go before the objects, so neither is left holding work for a freed component.
  sequences_.reset();
  tweens_.reset();
  for (auto& slot : slots_) slot.object.reset();
  // A later scene may have become current meanwhile; its claim must survive this one's end.
  if (g_current == this) g_current = nullptr;
}

Scene* Scene::Current() { return g_current; }
void Scene::MakeCurrent() { g_current = this; }

// Reuses the most recently freed slot before growing the table. A parent already being destroyed
// is ignored and the object becomes a root, since joining the doomed subtree would get it freed
// along with it.
GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.object = std::make_unique<GameObject>(this, ObjectHandle{index, slot.generation}, std::move(name));
  GameObject* o = slot.object.get();
  ++liveObjects_;
  NoteHierarchyChanged();
  if (parent && !parent->isDestroying()) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  } else {
    roots_.push_back(o);
  }
  return o;
}

// A handle to slot 3, generation 4 stops resolving once that object is freed, because the slot
// then holds generation 5, even if a new object lives there. Objects marked for destruction still
// resolve until DestroyNow.
GameObject* Scene::Resolve(ObjectHandle h) const {
  if (h.index == 0 || h.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[h.index];
  return (s.generation == h.generation) ? s.object.get() : nullptr;
}

void Scene::RemoveRoot(GameObject* o) { roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end()); }

// Searches root by root, trying a root's own name before what lies below it. A path splits at its
// first slash: "A/B/C" looks up A, then asks it for "B/C".
GameObject* Scene::Find(std::string_view ref) const {
  if (ref.empty()) return nullptr;
  const size_t slash = ref.find('/');
  const std::string_view first = ref.substr(0, slash);
  for (GameObject* r : roots_) {
    if (slash == std::string_view::npos) {
      if (r->name() == ref) return r;
      if (GameObject* f = r->Find(ref)) return f;
    } else {
      // "A/B": A may be a root itself or anywhere below one.
      GameObject* a = r->name() == first ? r : r->Find(first);
      // One A is tried per root; if it has no match for the rest of the path, the search moves on
      // to the next root.
      if (a)
        if (GameObject* f = a->Find(ref.substr(slash + 1))) return f;
    }
  }
  return nullptr;
}

// Returns the first match in hierarchy order, parents before children. The walk cannot stop early,
// so found is tested to keep a later match from replacing it.
GameObject* Scene::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject* o) {
    if (!found && o->tag() == tag) found = o;
  });
  return found;
}

void Scene::SetScreen(const ScreenShape& shape) {
  const ScreenGeometry fitted = ScreenGeometry::Fit(shape);
  if (fitted.shape == screen_.shape) return;
  screen_ = fitted;
  for (GameObject* root : roots_)
    if (Canvas* canvas = root->GetComponent<Canvas>()) canvas->Place();
}

// Depth first, parents before children, siblings in order: they are pushed in reverse because the
// stack pops from the end. Skipping an inactive object skips its whole subtree. The stack holds
// raw pointers, so fn may call Destroy, which defers, but must not free objects at once.
void Scene::ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const {
  std::vector<GameObject*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!includeInactive && !o->activeSelf()) continue;
    fn(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
}

// --- Destruction ---------------------------------------------------------------------------

void Scene::MarkDestroying(GameObject* o) {
  // The whole subtree is marked at once, so a later Destroy on a descendant does nothing and
  // NotifyActiveChanged passes it by.
  o->destroying_ = true;
  for (auto& c : o->components_) {
    sequences_->StopAllOf(c.get());
    sequences_->CancelAllInvokesOf(c.get());
  }
  tweens_->KillAllOf(o);
  for (GameObject* c : o->children_) MarkDestroying(c);
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->isDestroying()) return;
  MarkDestroying(object);
  pendingDestroy_.push_back(object);
}

// The recursive call removes the child from children_, which is what ends the loop. Components
// that never awoke get no OnDestroy.
void Scene::DestroyNow(GameObject* o) {
  // Children first, then the object itself.
  while (!o->children_.empty()) DestroyNow(o->children_.back());
  for (auto& c : o->components_) {
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
  }
  if (o->parent_) {
    auto& siblings = o->parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
  } else {
    RemoveRoot(o);
  }
  Slot& slot = slots_[o->handle_.index];
  // Raised before the slot can be reused, so old handles cannot reach its next occupant.
  ++slot.generation;
  freeSlots_.push_back(o->handle_.index);
  --liveObjects_;
  slot.object.reset();
}

void Scene::RemoveDestroyed() {
  // OnDestroy may destroy more objects; keep going until nothing is pending.
  while (!pendingDestroy_.empty()) {
    // Held as refs because freeing one entry may free another, as when a child was destroyed first
    // and its parent after it.
    std::vector<ObjectRef> batch(pendingDestroy_.begin(), pendingDestroy_.end());
    pendingDestroy_.clear();
    for (ObjectRef& r : batch)
      if (GameObject* o = r.get()) DestroyNow(o);
  }
}

// --- Lifecycle -----------------------------------------------------------------------------

void Scene::QueueStart(Component* c) { pendingStart_.emplace_back(c); }

// Two passes, so every Awake in the tree has run before the first OnEnable and components can rely
// on each other there. Awake also runs on inactive objects; OnEnable waits for activation. Refs
// are kept because a callback may remove a component that is still to come.
void Scene::AwakeTree(GameObject* root) {
  std::vector<Ref<Component>> created;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) created.emplace_back(c.get());
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  for (auto& r : created)
    if (Component* c = r.get(); c && !c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
  for (auto& r : created)
    if (Component* c = r.get(); c && c->isActiveAndEnabled() && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      c->OnEnable();
      if (!c->started_) QueueStart(c);
    }
}

// The same steps as AwakeTree for a single component; one that is already awake is left alone.
void Scene::InitializeComponent(Component* c) {
  if (!c || c->awoken_) return;
  c->awoken_ = true;
  c->Awake();
  if (c->isActiveAndEnabled() && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
    if (!c->started_) QueueStart(c);
  }
}

// Looks only downward: whether the ancestors are active is not checked here, so the caller must
// know that the object's effective state really changes.
void Scene::NotifyActiveChanged(GameObject* object, bool nowActive) {
  // Every object below whose own flag is on changes with it; subtrees switched off stay off.
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->isDestroying()) continue;
    for (auto& c : o->components_) {
      // Not yet awake: AwakeTree or InitializeComponent will enable it after its Awake.
      if (!c->awoken_) continue;
      if (nowActive && c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
        if (!c->started_) QueueStart(c.get());
      } else if (!nowActive) {
        // Deactivating an object ends its components' sequences, as engines do.
        sequences_->StopAllOf(c.get());
        if (c->enabledCalled_) {
          c->enabledCalled_ = false;
          c->OnDisable();
        }
      }
    }
    for (GameObject* child : o->children_)
      if (child->activeSelf()) stack.push_back(child);
  }
}

// Starts queued by a Start run in the next round of the same call. After 16 rounds the remainder
// stays queued for the next call, so components that keep creating others cannot hang the frame.
void Scene::RunStarts() {
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    for (auto& r : batch) {
      Component* c = r.get();
      // A component inactive now is dropped from the queue, and enabling it later queues it again.
      // One switched off and on before its Start is queued twice; started_ makes the second entry
      // do nothing.
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

namespace {
// Components to call this pass, gathered first so that the tree may change during the calls.
void Gather(const Scene& scene, std::vector<Ref<Component>>& out) {
  out.clear();
  scene.ForEachObject([&](GameObject* o) {
    for (auto& c : o->components()) out.emplace_back(c.get());
  });
}
}  // namespace

// --- Templates -----------------------------------------------------------------------------

GameObject* Scene::Instantiate(const std::shared_ptr<const Template>& tmpl, GameObject* parent) {
  if (!tmpl) return nullptr;
  return InstantiateTemplate(*this, tmpl, tmpl->root(), parent);
}

GameObject* Scene::InstantiateResource(std::string_view resourcePath, GameObject* parent, std::string* error) {
  if (!templates_) {
    if (error) *error = "no template library to load '" + std::string(resourcePath) + "' from";
    return nullptr;
  }
  std::string problems;
  auto tmpl = templates_->Load(resourcePath, &problems);
  if (!tmpl) {
    if (error) *error = problems;
    return nullptr;
  }
  return Instantiate(tmpl, parent);
}

// Rebuilds from the template node the original came from, so component values changed since then
// are not carried over. An original without a template yields a bare object with name, tag,
// placement and active flag.
GameObject* Scene::Instantiate(GameObject* original, GameObject* parent) {
  if (!original) return nullptr;
  GameObject* copy = nullptr;
  if (original->sourceNode() && original->sourceTemplate()) {
    copy = InstantiateTemplate(*this, original->sourceTemplate(), *original->sourceNode(), parent);
  } else {
    copy = CreateObject(original->name(), parent);
    copy->SetTag(original->tag());
  }
  if (!copy) return nullptr;
  // The copy takes the original's current placement, as a copy of a live object would.
  Transform* t = copy->transform();
  const Transform* o = original->transform();
  t->SetLocalPosition(o->localPosition());
  t->SetLocalEulerAngles(o->localEulerAngles());
  t->SetLocalScale(o->localScale());
  if (o->hasRect()) {
    t->SetSize(o->size());
    t->SetPivot(o->pivot());
  }
  t->CopyAnchorsFrom(*o);
  copy->SetName(original->name() + "(Clone)");
  copy->SetActive(original->activeSelf());
  return copy;
}

// --- The frame -----------------------------------------------------------------------------

void Scene::Frame(double dt) {
  MakeCurrent();
  if (dt < 0) dt = 0;
  time_.unscaledDeltaTime = dt;
  // With dt 0.016 and timeScale 0.5, game time advances 0.008 and unscaled time 0.016. A timeScale
  // of 0 adds nothing to the physics accumulator.
  time_.deltaTime = dt * time_.timeScale;
  time_.unscaledTime += dt;
  time_.time += time_.deltaTime;
  ++time_.frameCount;
  sequences_->SetClocks(time_.time, time_.unscaledTime);

  // Kept between frames to reuse its memory and shared by all scenes on the thread, so a component
  // callback must not call Frame: that would overwrite the list being walked.
  static thread_local std::vector<Ref<Component>> pass;

  // 1. Physics steps.
  RunStarts();
  // Time left over carries to the next frame: with a step of 0.02, an accumulated 0.05 gives two
  // steps and keeps 0.01. The small tolerance in the test stops rounding from delaying a step that
  // is due.
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-9) {
    if (steps == kMaxPhysicsStepsPerFrame) {
      // Drops the whole backlog, so after a long hitch physics falls behind game time instead of
      // catching up.
      fixedAccumulator_ = 0;
      break;
    }
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    time_.fixedTime += Time::kFixedDeltaTime;
    time_.inFixedStep = true;
    // Gathered anew for each step, as the previous one may have changed the tree. Components
    // created in a step wait for the next RunStarts before they get FixedUpdate.
    Gather(*this, pass);
    for (auto& r : pass)
      if (Component* c = r.get(); c && c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    physics_->Step(*this, static_cast<float>(Time::kFixedDeltaTime));
    time_.inFixedStep = false;
    ++steps;
  }

  // 2. Input.
  events_->Process(input_.BeginFrame());

  // 3. Start and Update.
  RunStarts();
  // The RunStarts just before lets objects made during physics or input get their Update in this
  // same frame.
  Gather(*this, pass);
  for (auto& r : pass)
    if (Component* c = r.get(); c && c->started_ && c->isActiveAndEnabled()) c->Update();

  // 4. Sequences and delayed calls.
  sequences_->Tick();
  sequences_->RunDueInvokes();

  // 5. Services that report back (rewarded videos) deliver on the main thread, here.
  if (services_.ads) services_.ads->Poll(time_.unscaledTime);

  // 6. Tweens.
  tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);

  // 7. LateUpdate.
  Gather(*this, pass);
  // Components created since the last RunStarts are gathered too but skipped, as they have not
  // started; their first LateUpdate comes next frame at the earliest.
  for (auto& r : pass)
    if (Component* c = r.get(); c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();

  // 8. Objects destroyed during the frame go.
  RemoveDestroyed();
}

}  // namespace engine
