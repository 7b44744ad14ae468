/*
 * Steers a ship by turning held-button flags into a velocity on every Update, and slides the water
 * when the ship crosses a bound. OnLevelStart computes those bounds. Crossing the right one
 * freezes the ship and, once the slide is over, ends the level; hitting the island takes control
 * away until the ship is back at its start.
 */
#include "levels/level69.h"

#include "interaction/collidable_object.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/physics.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace lateral {

using engine::Rigidbody;
using engine::Vec3;

namespace {
const Vec3 kShipStart{-266, -263, 0};
constexpr float kWaterLeftSlideX = 160;
constexpr float kWaterResetX = 160.25f;
}  // namespace

void Level69::OnLevelStart() {
  // The left edge of the level's own rectangle, in its local space.
  const engine::Transform* t = transform();
  // With a centred pivot and a width of 1000, left is -500 and the right bound is 150 + 500 - 300
  // = 350, that is 150 inside the right edge at 500.
  const float left = -t->pivot().x * t->size().x;
  leftBound = left;
  rightBound = -kRightInset - left;
}

void Level69::SetVelocity(float x, float y) {
  if (engine::GameObject* o = shipRigidbody.get())
    if (auto* body = o->GetComponent<Rigidbody>()) body->velocity = Vec3{x, y, 0};
}

void Level69::Update() {
  if (_isLevelFinished) return;
  if (_isCanMove) {
    // One direction at a time: the last held in this order wins.
    if (_isPressingUp) SetVelocity(0, speed);
    if (_isPressingDown) SetVelocity(0, -speed);
    if (_isPressingRight) SetVelocity(speed, 0);
    if (_isPressingLeft) SetVelocity(-speed, 0);
  }
  // Stands outside the check above, so releasing the buttons also stops the ship while control is
  // off.
  if (!_isPressingUp && !_isPressingDown && !_isPressingLeft && !_isPressingRight) SetVelocity(0, 0);

  engine::GameObject* ship = shipObject.get();
  engine::GameObject* water = waterArea.get();
  if (!ship || !water) return;
  const float x = ship->transform()->localPosition().x;
  // The two flags make each slide start once per crossing, not on every frame spent beyond the
  // bound; one slide re-arms the other.
  if (x > rightBound && !isSlidedRight) {
    isSlidedRight = true;
    isSlidedLeft = false;
    // Control goes when the slide starts, but the level counts as finished only when it completes,
    // 2 s later. Until then Update keeps running, and isSlidedRight stops a second slide.
    water->transform()->AnimateLocalMoveX(-300, 2).OnStart([this] { StopMovementControl(); }).OnComplete([this] {
      _isEvidenceFound = true;
      StartEndSequence(shipObject, 0.1);
      _isLevelFinished = true;
    });
  } else if (x < leftBound && !isSlidedLeft) {
    isSlidedLeft = true;
    isSlidedRight = false;
    water->transform()->AnimateLocalMoveX(kWaterLeftSlideX, 2);
  }
}

void Level69::StopMovementControl() {
  _isCanMove = false;
  SetShown({arrow1, arrow2, arrow3, arrow4}, false);
  SetVelocity(0, 0);
  // A kinematic body ignores forces and contacts, and with the collider off as well the island
  // cannot send the ship back during the final slide.
  if (engine::GameObject* o = shipRigidbody.get())
    if (auto* body = o->GetComponent<Rigidbody>()) body->isKinematic = true;
  if (engine::GameObject* ship = shipObject.get())
    if (auto* collider = ship->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
}

void Level69::CollisionEnterIsland() {
  _isCanMove = false;
  WrongTry(shipObject.get());
  // Control returns only when this move completes, 0.4 s after the hit: 0.2 s of delay and 0.2 s
  // of travel.
  if (engine::GameObject* ship = shipObject.get())
    ship->transform()->AnimateLocalMove(kShipStart, 0.2f).SetDelay(0.2f).OnComplete([this] { _isCanMove = true; });
  if (engine::GameObject* water = waterArea.get()) water->transform()->AnimateLocalMoveX(kWaterResetX, 0.2f);
}

// Of the numbers, only speed is registered; the bounds are worked out in OnLevelStart.
void RegisterLevel69(engine::Registry& r) {
  r.Class<Level69>("Level69")
      .Base<LevelScript>()
      .Field("shipObject", &Level69::shipObject)
      .Field("shipRigidbody", &Level69::shipRigidbody)
      .Field("waterArea", &Level69::waterArea)
      .Field("arrow1", &Level69::arrow1)
      .Field("arrow2", &Level69::arrow2)
      .Field("arrow3", &Level69::arrow3)
      .Field("arrow4", &Level69::arrow4)
      .Field("speed", &Level69::speed)
      .Operation("UpButtonPress", &Level69::UpButtonPress)
      .Operation("DownButtonPress", &Level69::DownButtonPress)
      .Operation("RightButtonPress", &Level69::RightButtonPress)
      .Operation("LeftButtonPress", &Level69::LeftButtonPress)
      .Operation("UpButtonUp", &Level69::UpButtonUp)
      .Operation("DownButtonUp", &Level69::DownButtonUp)
      .Operation("RightButtonUp", &Level69::RightButtonUp)
      .Operation("LeftButtonUp", &Level69::LeftButtonUp)
      .Operation("CollisionEnterIsland", &Level69::CollisionEnterIsland)
      .Operation("StopMovementControl", &Level69::StopMovementControl);
}

}  // namespace lateral
