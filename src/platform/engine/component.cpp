/*
 * Implements what components share: enabling and disabling with its callbacks, and timed work
 * handed to the scene's sequence runner with this component as owner. The scene is reached through
 * the owning object, so calls that use it need an attached component unless they check owner_
 * first.
 */
#include "platform/engine/component.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace engine {

Transform* Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && !owner_->isDestroying() && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The new flag is already stored, but no callback fires while the component has not awoken or
  // its object is inactive or going away.
  if (!awoken_ || !owner_ || owner_->isDestroying() || !owner_->activeInHierarchy()) return;
  if (enabled) {
    // Set before the call, so that a component disabling itself inside OnEnable still gets its
    // OnDisable.
    enabledCalled_ = true;
    OnEnable();
    // Start runs once, so a component enabled again later is not queued a second time after it has
    // started.
    if (!started_) scene().QueueStart(this);
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  if (!owner_ || owner_->isDestroying() || !owner_->activeInHierarchy()) {
    Debug::LogWarning("A sequence could not start: '" + (owner_ ? owner_->path() : std::string("?")) +
                      "' is inactive");
    return {};
  }
  return scene().sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle& handle) {
  if (handle.id()) scene().sequences().Stop(handle.id());
  handle.Reset();
}

void Component::StopAllSequences() { scene().sequences().StopAllOf(this); }

void Component::Invoke(std::string_view operation, float delay) {
  // The name is copied into a string because the caller's view may not last until the delay ends.
  scene().sequences().Invoke(this, std::string(operation), delay);
}

void Component::CancelInvoke(std::string_view operation) { scene().sequences().CancelInvoke(this, operation); }
void Component::CancelInvoke() { scene().sequences().CancelAllInvokesOf(this); }

std::string Component::className() const {
  const ClassInfo* info = owner_ ? scene().registry().ClassOf(this) : nullptr;
  return info ? info->name : std::string();
}

}  // namespace engine
