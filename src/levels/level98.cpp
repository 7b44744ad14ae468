/*
 * Two drag handlers measure how far their object is from a fixed point and, once per object, add a
 * find to the inherited evidence counter. The base class wants exactly 2 finds, in either order,
 * so the two flags matter: without them each further drag move would count again.
 */
#include "levels/level98.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/widgets.h"

namespace lateral {

namespace {
float PlaneDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void Level98::DraggablePillow(engine::GameObject* draggable) {
  if (_pillowDragged || !draggable) return;
  if (PlaneDistance(draggable->transform()->localPosition(), kPillowRest) < kPillowReveal) return;
  _pillowDragged = true;
  if (engine::Image* mirror = mirrorImage.get()) mirror->sprite = mirrorWithManSprite;
  FoundEvidence(evidenceObject2.get(), _evidenceCounter);
}

void Level98::DraggableWoman(engine::GameObject* draggable) {
  if (!draggable) return;
  const engine::Vec3 p = draggable->transform()->localPosition();
  const engine::Vec3 onTrack{std::clamp(p.x, kTrackLeft, kTrackRight), kTrackY, p.z};
  draggable->transform()->SetLocalPosition(onTrack);

  // Measured after clamping. The track runs 98 units below the reference, so 120 is reached at x
  // of about 365; the left end, x 250, is only about 108 away and reveals nothing.
  if (_womanDragged || PlaneDistance(onTrack, kWomanReference) < kWomanReveal) return;
  _womanDragged = true;
  FoundEvidence(evidenceObject.get(), _evidenceCounter);
}

void RegisterLevel98(engine::Registry& r) {
  r.Class<Level98>("Level98")
      .Base<EvidenceLevel>()
      .Field("evidenceObject", &Level98::evidenceObject)
      .Field("evidenceObject2", &Level98::evidenceObject2)
      .Field("mirrorImage", &Level98::mirrorImage)
      .Field("mirrorWithManSprite", &Level98::mirrorWithManSprite)
      .Operation("DraggablePillow", &Level98::DraggablePillow)
      .Operation("DraggableWoman", &Level98::DraggableWoman);
}

}  // namespace lateral
