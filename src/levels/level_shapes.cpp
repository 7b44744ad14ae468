/*
 * Contact, shake and hold tests for level scripts, together with answer buttons gated by one flag.
 * The contact helpers look for a CollidableObject first and try CollidableObject3D only when there
 * is none, so an object carrying both is judged by the first. In the flag shape, a derived level
 * sets _evidenceFound and supplies Solve; the handlers here choose between solving, a wrong try
 * and the evidence panel.
 */
#include "levels/level_shapes.h"

#include "core/game_manager.h"
#include "interaction/collidable_object.h"
#include "interaction/hold_touch.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

// Unlike IsTouching, this ignores whether the contact component is enabled, so a contact still
// recorded on a disabled one counts as a drop.
bool IsDroppedOn(const engine::GameObject* target, const engine::GameObject* dragged) {
  if (!target || !dragged) return false;
  if (auto* contact = target->GetComponent<CollidableObject>()) return contact->CollidedObject.get() == dragged;
  if (auto* contact = target->GetComponent<CollidableObject3D>()) return contact->CollidedObject.get() == dragged;
  return false;
}

bool IsTouching(const engine::GameObject* object, const engine::GameObject* other) {
  if (!object || !other) return false;
  if (auto* contact = object->GetComponent<CollidableObject>())
    return contact->enabled() && contact->CollidedObject.get() == other;
  if (auto* contact = object->GetComponent<CollidableObject3D>())
    return contact->enabled() && contact->CollidedObject.get() == other;
  return false;
}

engine::GameObject* ContactOf(const engine::GameObject* object) {
  if (!object) return nullptr;
  if (auto* contact = object->GetComponent<CollidableObject>())
    return contact->enabled() ? contact->CollidedObject.get() : nullptr;
  if (auto* contact = object->GetComponent<CollidableObject3D>())
    return contact->enabled() ? contact->CollidedObject.get() : nullptr;
  return nullptr;
}

// The caller must keep lowPassValue between samples, as it carries the smoothed acceleration. The
// threshold is compared with a squared length: from a zero average, an acceleration of (2, 0, 0)
// with factor 0.1 moves the average to 0.2, leaves 1.8 and tests 3.24.
bool IsShake(engine::Vec3& lowPassValue, engine::Vec3 acceleration, float filterFactor, float threshold) {
  lowPassValue = lowPassValue + (acceleration - lowPassValue) * filterFactor;
  const engine::Vec3 d = acceleration - lowPassValue;
  return d.x * d.x + d.y * d.y + d.z * d.z >= threshold;
}

bool IsHeld(const engine::ObjectRef& area) {
  const auto* hold = area ? area->GetComponent<HoldTouch>() : nullptr;
  return hold && hold->isTouched;
}

void SetShown(std::initializer_list<engine::ObjectRef> objects, bool shown) {
  for (const engine::ObjectRef& object : objects)
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void EvidenceFlagLevel::RightAnswer(engine::GameObject* rightButton) {
  if (_levelFinished) return;
  if (_evidenceFound) Solve(rightButton);
  else if (Game()) Game()->ShowYourEvidence();
  // Runs on both branches, so a button also bounces when it only opened the panel; after the level
  // has finished, the early return skips it.
  Bounce(rightButton);
}

void EvidenceFlagLevel::WrongAnswer(engine::GameObject* wrongButton) {
  if (_levelFinished) return;
  if (_evidenceFound) WrongTry(wrongButton);
  else if (Game()) Game()->ShowYourEvidence();
  Bounce(wrongButton);
}

void EvidenceFlagLevel::Bounce(engine::GameObject* button) {
  if (_bounce && button && Game()) Game()->ButtonAnimation(button->transform());
}

void RegisterLevelShapes(engine::Registry& r) {
  r.Class<EvidenceFlagLevel>("EvidenceFlagLevel")
      .Base<LevelScript>()
      .Operation("RightAnswer", &EvidenceFlagLevel::RightAnswer)
      .Operation("WrongAnswer", &EvidenceFlagLevel::WrongAnswer);
}

}  // namespace lateral
