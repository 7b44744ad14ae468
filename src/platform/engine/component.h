// Base class of everything that lives on a scene object.
//
// Lifecycle callbacks, in firing order (all opt-in, default empty):
//   Awake()        right after the component's template values are applied, for every component of a
//                  newly created object tree, active or not (managers register their shared instance here)
//   OnEnable()     when the component becomes active and enabled (after Awake on creation)
//   Start()        once, before the component's first Update (at the start of the next update phase)
//   FixedUpdate()  every physics step (0.02 s of game time; as many per frame as game time asks)
//   contact events after each physics step (Enter, Stay, Exit; trigger and solid; 2D and 3D)
//   pointer events (only to components named in pointerEvents()), after the physics steps
//   Update()       every frame
//   sequences resume, delayed calls run, tweens advance
//   LateUpdate()   every frame, after the tweens
//   OnDisable()    when the component or its object stops being active and enabled
//   OnDestroy()    when its object is destroyed (at the end of the frame of Destroy)
//
// Only active-and-enabled components receive Start, updates and events.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/events.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace engine {

class Transform;
class Scene;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active in hierarchy and enabled: receives updates and events.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Pointer events: override pointerEvents() to name the ones handled.
  virtual uint32_t pointerEvents() const { return 0; }
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  virtual void OnDrop(const PointerEventData&) {}

  // Contact events, reported after the physics step that found them.
  virtual void OnTriggerEnter2D(const Contact&) {}
  virtual void OnTriggerStay2D(const Contact&) {}
  virtual void OnTriggerExit2D(const Contact&) {}
  virtual void OnCollisionEnter2D(const Contact&) {}
  virtual void OnCollisionStay2D(const Contact&) {}
  virtual void OnCollisionExit2D(const Contact&) {}
  virtual void OnTriggerEnter(const Contact&) {}
  virtual void OnTriggerStay(const Contact&) {}
  virtual void OnTriggerExit(const Contact&) {}
  virtual void OnCollisionEnter(const Contact&) {}
  virtual void OnCollisionStay(const Contact&) {}
  virtual void OnCollisionExit(const Contact&) {}

  // Timed sequences owned by this component. They end when the component's object is destroyed
  // or becomes inactive, or when stopped. The sequence runs at once up to its first wait.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(SequenceHandle& handle);  // clears the handle
  void StopAllSequences();

  // Delayed call of one of this component's registered operations by name, after `delay` seconds
  // of game time. Unknown names are reported to the log when the call comes due.
  void Invoke(std::string_view operation, float delay);
  void CancelInvoke(std::string_view operation);
  void CancelInvoke();

  // Registered class name (for logs and lookups); empty for unregistered classes.
  std::string className() const;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
};

}  // namespace engine
