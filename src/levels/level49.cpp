/*
 * Follows the flower through its drag moves. Far enough from its resting place it frees the first
 * woman's hands, and on contact with something it disappears, the second woman's picture changes
 * and the evidence is recorded. The two checks are separate, so one move can pass both.
 */
#include "levels/level49.h"

#include "interaction/collidable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/widgets.h"

namespace lateral {

namespace {

// What the flower's own contact component touches right now; nothing when it is switched off.
engine::GameObject* TouchedBy(const engine::GameObject& flower) {
  auto* contact = flower.GetComponent<CollidableObject>();
  return contact && contact->enabled() ? contact->CollidedObject.get() : nullptr;
}

}  // namespace

void Level49::DraggableOnDrag(engine::GameObject* go) {
  if (_evidenceFound || !go) return;
  engine::GameObject* touched = TouchedBy(*go);
  const engine::Vec3 at = go->transform()->localPosition();
  // Measured from the resting point, not from the last move: (-379, 1) is 6 and 8 units off,
  // exactly 10, and already frees the hands. Until the flower is handed over, further moves out
  // here just set the same state again.
  if (engine::Vec2::Distance({at.x, at.y}, kFlowerRest) >= kTakenAway) {
    if (auto* image = go->GetComponent<engine::Image>()) image->color = engine::Color{1, 1, 1, 1};
    SetShown({woman1Normal}, false);
    SetShown({woman1HandsFree}, true);
  }
  if (!touched) return;
  // The flower goes inactive here, and the flag below turns away any later drag event.
  go->SetActive(false);
  _evidenceFound = true;
  SetShown({womanAgetFlower}, true);
  SetShown({womanANormal}, false);
}

void RegisterLevel49(engine::Registry& r) {
  r.Class<Level49>("Level49")
      .Base<EvidenceFlagLevel>()
      .Field("woman1Normal", &Level49::woman1Normal)
      .Field("woman1HandsFree", &Level49::woman1HandsFree)
      .Field("womanANormal", &Level49::womanANormal)
      .Field("womanAgetFlower", &Level49::womanAgetFlower)
      .Operation("DraggableOnDrag", &Level49::DraggableOnDrag);
}

}  // namespace lateral
