/*
 * Runs a list's template entries in order, then the listeners added by code. Each entry is
 * resolved only when called: its target is looked up, then the operation goes to the object itself
 * or to a component of the named class. An entry that cannot be delivered is dropped and the rest
 * still run; a missing target is silent, other failures log a warning.
 */
#include "platform/engine/callback_list.h"

#include "platform/engine/field_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/object_operations.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace engine {

Transform* ArgumentTraits<Transform*>::Get(const CallbackArgument& a) {
  GameObject* o = a.object.get();
  return o ? o->transform() : nullptr;
}

namespace {

std::string Describe(const CallbackEntry& e) {
  return e.className + "." + (e.op ? e.op->name : std::string("?"));
}

void CallEntry(const CallbackEntry& e) {
  GameObject* target = e.target.get();
  // A target destroyed earlier (or being destroyed this frame) is simply gone.
  if (!target || target->isDestroying()) return;
  if (!e.op) {
    Debug::LogWarning("Callback skipped: no operation bound for '" + e.className + "' on '" + target->path() + "'");
    return;
  }
  // Operations on the object itself branch off here, as the component search below would not find
  // them a receiver.
  if (e.className == kGameObjectClassName) {
    if (!CallObjectOperation(e.op, *target, e.argument))
      Debug::LogWarning("Callback skipped: '" + Describe(e) + "' is not an object operation");
    return;
  }
  const ClassInfo* info = target->scene().registry().Find(e.className);
  if (!info || !info->isInstance) {
    Debug::LogWarning("Callback skipped: class '" + e.className + "' is not registered (target '" +
                      target->path() + "')");
    return;
  }
  for (const auto& c : target->components())
    if (info->isInstance(c.get())) {
      e.op->call(c.get(), e.argument);
      // Only the first matching component gets the call. Returning at once also keeps the loop
      // from stepping through a component list the handler may have changed.
      return;
    }
  Debug::LogWarning("Callback skipped: '" + target->path() + "' has no " + e.className + " for '" + Describe(e) + "'");
}

}  // namespace

void CallbackList::Invoke() const {
  // Copies: a handler may change this list (or destroy the component holding it) while it runs.
  const std::vector<CallbackEntry> entriesNow = entries;
  const std::vector<std::function<void()>> listenersNow = listeners_;
  for (const CallbackEntry& e : entriesNow) CallEntry(e);
  for (const auto& fn : listenersNow)
    if (fn) fn();
}

}  // namespace engine
