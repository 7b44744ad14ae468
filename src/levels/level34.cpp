/*
 * Three operations send a found clue up to the top row through one shared helper, each with its
 * own landing spot. The spots share height 350 and run left to right at x -245, 40 and 330, so
 * neighbours stand 285 and 290 units apart.
 */
#include "levels/level34.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

// Growing and flying start together and take the same time.
void Level34::FlyUp(engine::GameObject* clue, engine::Vec3 topRowSpot) {
  if (!clue) return;
  // Both targets are absolute, so the clue ends at full size on its spot from whatever scale and
  // position it had.
  clue->transform()->AnimateScale(1.f, 0.5f);
  clue->transform()->AnimateLocalMove(topRowSpot, 0.5f);
}

void Level34::PhoneAnimation(engine::GameObject* phoneObject) { FlyUp(phoneObject, {-245, 350, 0}); }
void Level34::ClockAnimation(engine::GameObject* clockObject) { FlyUp(clockObject, {40, 350, 0}); }
void Level34::TabletAnimation(engine::GameObject* tabletObject) { FlyUp(tabletObject, {330, 350, 0}); }

void RegisterLevel34(engine::Registry& r) {
  r.Class<Level34>("Level34")
      .Base<EvidenceLevel>()
      .Operation("PhoneAnimation", &Level34::PhoneAnimation)
      .Operation("ClockAnimation", &Level34::ClockAnimation)
      .Operation("TabletAnimation", &Level34::TabletAnimation);
}

}  // namespace lateral
