/*
 * Moves a boat along a rail while exactly two touches are down, and ends the level when it gets
 * far enough left. Update samples the touch count, and DraggableArea uses the latest sample when
 * the boat has moved. The curtain handler only limits its own object and shares no state with the
 * boat.
 */
#include "levels/level89.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace lateral {

void Level89::Update() {
  // The last sample stays true once the boat is home, so lifting a finger then cannot send it back
  // to the mooring.
  if (_evidenceFound) return;
  _twiceTouch = scene().input().touchCount() == 2;
}

void Level89::DraggableArea() {
  engine::GameObject* boat = draggable.get();
  if (!boat) return;
  engine::Transform* t = boat->transform();
  if (!_twiceTouch) {
    t->SetLocalPosition({kMooringX, 0, 0});
    return;
  }
  // From the first two-finger push on, the sailor rides along.
  if (engine::GameObject* man = manObject.get(); man && man->transform()->parent() != t)
    man->transform()->SetParent(t, /*worldPositionStays=*/true);
  const engine::Vec3 p = t->localPosition();
  const float x = std::clamp(p.x, kLeftmostX, kMooringX);
  t->SetLocalPosition({x, 0, p.z});
  // Smaller x is further left: at -400 the boat is still on its way, at -450 or below it is home.
  if (x > kHomeX || _levelFinished) return;
  _evidenceFound = true;
  StartEndSequence(gameObject(), kTickDelay);
}

void Level89::DraggableCurtain(engine::GameObject* draggablecurtain) {
  if (!draggablecurtain) return;
  engine::Transform* t = draggablecurtain->transform();
  const engine::Vec3 p = t->localPosition();
  t->SetLocalPosition({std::clamp(p.x, kCurtainLeftX, kCurtainRightX), 0, p.z});
}

void RegisterLevel89(engine::Registry& r) {
  r.Class<Level89>("Level89")
      .Base<LevelScript>()
      .Field("draggable", &Level89::draggable)
      .Field("manObject", &Level89::manObject)
      .Operation("DraggableArea", &Level89::DraggableArea)
      .Operation("DraggableCurtain", &Level89::DraggableCurtain);
}

}  // namespace lateral
