/*
 * Opens the level in two steps: releasing the anchor sets _draggedAnchor, and only then does
 * Update time a press on the ship. An unbroken press of kHoldSeconds turns the ship, sends it off
 * and starts the end sequence.
 */
#include "levels/level57.h"

#include <algorithm>

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/tween.h"

namespace lateral {

void Level57::DraggableAnchorClampX() {
  engine::GameObject* anchor = draggableObject.get();
  if (!anchor) return;
  const engine::Vec3 at = anchor->transform()->localPosition();
  // A y of 300 is pulled back to 230 and a y of -20 to 0; x is pinned to 0.
  anchor->transform()->SetLocalPosition({0, std::clamp(at.y, 0.f, kDragTop), at.z});
}

// Released anywhere, the anchor winds up the rest of the way.
void Level57::DraggablePointerUp() {
  if (engine::GameObject* anchor = draggableObject.get()) anchor->transform()->AnimateLocalMoveY(kRaisedY, 1);
  // Set at the release, so the ship can be pressed while the anchor is still rising.
  _draggedAnchor = true;
}

void Level57::Update() {
  if (_levelFinished) return;
  if (!IsHeld(shipObject) || !_draggedAnchor) {
    // Letting go clears the time, so short taps do not add up, and neither does a press made
    // before the anchor's release.
    _timer = 0;
    return;
  }
  _timer += scene().time().deltaTime;
  // At 0.016 seconds a frame, six frames give 0.096 and the seventh, at 0.112, passes.
  if (_timer < kHoldSeconds) return;
  engine::GameObject* ship = shipObject.get();
  ship->transform()->AnimateScale(engine::Vec3{-1, 1, 1}, 0.2f);
  ship->transform()->AnimateLocalMoveX(kSailToX, 5);
  // The delay of 0.7 seconds is far shorter than the 5-second sail, so the ending begins with the
  // ship still moving.
  StartEndSequence(engine::ObjectRef(gameObject()), kEndDelay);
}

void RegisterLevel57(engine::Registry& r) {
  r.Class<Level57>("Level57")
      .Base<LevelScript>()
      .Field("draggableObject", &Level57::draggableObject)
      .Field("shipObject", &Level57::shipObject)
      .Operation("DraggableAnchorClampX", &Level57::DraggableAnchorClampX)
      .Operation("DraggablePointerUp", &Level57::DraggablePointerUp);
}

}  // namespace lateral
