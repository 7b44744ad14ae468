/*
 * Counts taps on the girl down to her waking, while the car can be dragged along the road
 * independently. Each counted tap goes through ShakeGirl, and the one that uses up howManyTick
 * goes on to WakeUp, which locks the car, drives it off and starts the end sequence.
 * _levelFinished makes that happen once.
 */
#include "levels/level24.h"

#include "audio/sfx_menager.h"
#include "interaction/draggable_object.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;
using engine::Vec3;

void Level24::ClickSleepingGirl() {
  if (_levelFinished) return;
  // From 3, the taps leave 2, 1 and 0, and the third wakes her after its shake; a start of 1 or
  // less wakes her on the first.
  --howManyTick;
  ShakeGirl();
  if (howManyTick > 0) return;
  WakeUp();
}

void Level24::ShakeGirl() {
  engine::Image* girl = sleepingGirl.get();
  // The parent is shaken rather than the image, so whatever else hangs under it moves along.
  GameObject* shaken = girl ? girl->gameObject()->parent() : nullptr;
  if (!shaken) return;
  // A shake moves about where it starts and ends there; one started during another would start
  // off-centre and leave her there. The earlier one is finished first, back at rest.
  shaken->transform()->StopAnimations(/*complete=*/true);
  shaken->transform()->ShakePosition(kShakeSeconds, Vec3{kShakeStrength, kShakeStrength, kShakeStrength}, 10, 90,
                                       /*snapping=*/false, /*fadeOut=*/true);
}

void Level24::WakeUp() {
  _levelFinished = true;
  GameObject* car = draggableArea.get();
  // With dragging off, the player cannot pull against the drive-off tween below.
  if (auto* drag = car ? car->GetComponent<DraggableObject>() : nullptr) drag->isDraggable = false;
  SetShown({sleepingSprite}, false);
  if (engine::Image* girl = sleepingGirl.get()) girl->sprite = wakeUpGirl;
  if (car) car->transform()->AnimateLocalMoveX(kDriveOffX, kDriveOffSeconds).SetDelay(kDriveOffDelay);
  if (SFXMenager::instance) SFXMenager::instance->PlayCarHornSound();
  StartEndSequence(gameObject(), kEndDelay);
}

void Level24::DraggableAreaClampY() {
  GameObject* car = draggableArea.get();
  const auto* drag = car ? car->GetComponent<DraggableObject>() : nullptr;
  // Clamping only during a drag leaves the drive-off alone, so the road's limits do not hold the
  // car back then.
  if (!drag || !drag->isDragging) return;
  const Vec3 p = car->transform()->localPosition();
  // Works on the position the drag has just set: x is kept within the road, y forced to 0, z left
  // as it was.
  car->transform()->SetLocalPosition({engine::Clamp(p.x, kRoadFromX, kRoadToX), 0, p.z});
}

void RegisterLevel24(engine::Registry& r) {
  r.Class<Level24>("Level24")
      .Base<LevelScript>()
      .Field("draggableArea", &Level24::draggableArea)
      .Field("sleepingGirl", &Level24::sleepingGirl)
      .Field("wakeUpGirl", &Level24::wakeUpGirl)
      .Field("sleepingSprite", &Level24::sleepingSprite)
      .Field("howManyTick", &Level24::howManyTick)
      .Operation("ClickSleepingGirl", &Level24::ClickSleepingGirl)
      .Operation("DraggableAreaClampY", &Level24::DraggableAreaClampY);
}

}  // namespace lateral
