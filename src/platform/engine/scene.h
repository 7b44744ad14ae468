// The scene: the object tree and everything that runs it frame by frame.
//
// One frame (Scene::Frame), in this order:
//   1. clocks advance (game time by dt * timeScale, real time by dt)
//   2. physics steps: while a 0.02 s step of game time is due: FixedUpdate, bodies move,
//      contacts are found and then reported (Enter / Stay / Exit)
//   3. input: queued finger events update the touch list and become pointer events
//   4. Start for components that have not started, then Update
//   5. sequences resume, delayed calls by name run
//   6. tweens advance
//   7. LateUpdate
//   8. objects destroyed during the frame are removed (children first), OnDestroy is called
// Drawing happens after the frame, from the front end (see draw_list.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"

namespace engine {

class TweenManager;
class PhysicsWorld;
class EventSystem;
class Registry;
class Template;
class TemplateLibrary;
struct Services;

// The scene camera: orthographic, looking at the world; converts screen points to world points.
// World units: the screen's height is 2 * orthographicSize units (10 by default, 192 pixels a unit).
struct Camera {
  static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;
  Vec3 position{0, 0, -10};
  float orthographicSize = 5;
  float pixelsPerUnit() const { return kReferenceHeight / (2 * orthographicSize); }
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
};

class Scene {
 public:
  Scene(const Registry& registry, Services& services, TemplateLibrary* templates = nullptr);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene whose frame is running (or the last one created); static helpers reach it.
  static Scene* Current();
  void MakeCurrent();

  // Objects.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Marks the object and its children for removal at the end of this frame. Their sequences,
  // delayed calls and tweens end at once, and they receive no more events or updates.
  void Destroy(GameObject* object);
  GameObject* Resolve(ObjectHandle handle) const;
  const std::vector<GameObject*>& roots() const { return roots_; }
  GameObject* Find(std::string_view nameOrPath) const;  // depth-first over all roots
  GameObject* FindWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* r : roots_)
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  int objectCount() const { return liveObjects_; }

  // Templates: a fresh object tree with fresh components holding the template's values, placed
  // under `parent` with the template's local placement. Awake runs for every new component.
  GameObject* Instantiate(const std::shared_ptr<const Template>& tmpl, GameObject* parent = nullptr);
  // Loads "Levels/Level12" (and so on) through the template library; null and an error on failure.
  GameObject* InstantiateResource(std::string_view resourcePath, GameObject* parent, std::string* error);
  // A copy of an object made from a template (tick and cross marks, prefabs kept in the scene).
  GameObject* Instantiate(GameObject* original, GameObject* parent);

  // Runs one frame of dt seconds (real time; game time advances by dt * timeScale).
  void Frame(double dt);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  Camera& camera() { return camera_; }
  // The window the scene is shown in (screen.h). Canvases take its size at their next layout
  // (every LateUpdate, and at once here).
  void SetScreen(const ScreenShape& shape);
  const ScreenGeometry& screen() const { return screen_; }
  // Counts objects made and moved between parents and anchors set: a canvas lays out its
  // anchored objects again only when this or the window changed.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  void NoteHierarchyChanged() { ++hierarchyVersion_; }
  TweenManager& tweens() { return *tweens_; }
  SequenceScheduler& sequences() { return *sequences_; }
  PhysicsWorld& physics() { return *physics_; }
  EventSystem& events() { return *events_; }
  const Registry& registry() const { return registry_; }
  Services& services() { return services_; }
  TemplateLibrary* templates() { return templates_; }

  // Called by GameObject when activity changes, to deliver OnEnable/OnDisable in order.
  void NotifyActiveChanged(GameObject* object, bool nowActive);
  // Queues Start for a component that became active and enabled before it ever started.
  void QueueStart(Component* c);
  // Awake + OnEnable for a component added at run time (AddComponent from code).
  void InitializeComponent(Component* c);
  // After a template was instantiated under `root`: Awake for every component of the tree
  // (depth-first, in component order), then OnEnable for the active and enabled ones, and Start
  // queued for them.
  void AwakeTree(GameObject* root);

  // Walks every object depth-first in drawing order (parents before children, later siblings later).
  void ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class ObjectRef;
  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  void RunStarts();
  void RemoveDestroyed();
  void DestroyNow(GameObject* object);
  void MarkDestroying(GameObject* object);
  void AddRoot(GameObject* o) { roots_.push_back(o); }
  void RemoveRoot(GameObject* o);

  const Registry& registry_;
  Services& services_;
  TemplateLibrary* templates_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Ref<Component>> pendingStart_;
  int liveObjects_ = 0;
  Time time_;
  Input input_;
  Camera camera_;
  ScreenGeometry screen_;
  uint64_t hierarchyVersion_ = 0;
  double fixedAccumulator_ = 0;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<SequenceScheduler> sequences_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<EventSystem> events_;
};

}  // namespace engine
