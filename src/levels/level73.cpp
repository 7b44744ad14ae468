/*
 * Runs a race as three delayed tweens whose completion callbacks decide the result. StartRace puts
 * the cars back and sends them off, Update polls for touches and sets a lasting flag for each fast
 * car, and the arrival handlers read those flags. A loss schedules StartRace again by name, so the
 * registered operation name and the string in Lose must stay the same.
 */
#include "levels/level73.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace lateral {

namespace {
void StopCar(const engine::ObjectRef& car) {
  if (engine::GameObject* o = car.get()) o->transform()->StopAnimations();
}
}  // namespace

void Level73::StartRace() {
  _firstCarFinished = false;
  SetShown({car3Object, car2Object}, false);
  // Tweens left from the previous race have to stop before the cars are placed, or they would go
  // on moving them away from the start.
  for (const engine::ObjectRef* car : {&car3Object, &car2Object, &car1Object}) StopCar(*car);
  if (engine::GameObject* car = car3Object.get()) car->transform()->SetLocalPosition(kCar3Start);
  if (engine::GameObject* car = car2Object.get()) car->transform()->SetLocalPosition(kCar2Start);
  if (engine::GameObject* car = car1Object.get()) car->transform()->SetLocalPosition(kCar1Start);
  SetShown({car3Object, car2Object}, true);
  Drive(car3Object.get(), 4, &Level73::Car3Arrived);
  Drive(car2Object.get(), 5, &Level73::Car2Arrived);
  Drive(car1Object.get(), 6, &Level73::Car1Arrived);
}

void Level73::Drive(engine::GameObject* car, float seconds, void (Level73::*onArrival)()) {
  if (!car) return;
  // With the 0.5 s wait the cars arrive at 4.5, 5.5 and 6.5 s, unless a touch stops them on the
  // way.
  car->transform()->AnimateLocalMoveX(kFinishX, seconds).SetDelay(kStartWait).OnComplete([this, onArrival] {
    (this->*onArrival)();
  });
}

void Level73::Lose(engine::GameObject* car) {
  // Marks this race as lost until StartRace clears it, so car 2 arriving after car 3 does not lose
  // it a second time.
  _firstCarFinished = true;
  WrongTry(car);
  Invoke("StartRace", kRestartAfter);
}

void Level73::Car3Arrived() {
  // The stopped flags survive a restart, so car 3 may cross again after an earlier touch; that
  // costs the race only while car 2 has never been stopped.
  if (BothStopped()) return;
  Lose(car3Object.get());
}

void Level73::Car2Arrived() {
  if (BothStopped() || _firstCarFinished) return;
  Lose(car2Object.get());
}

// A race already lost (a fast car crossed first, the restart is on its way) stays lost, even if
// the winner is touched at the line before the red car gets there.
void Level73::Car1Arrived() {
  if (BothStopped() && !_firstCarFinished) StartEndSequence(car1Object, kEndDelay);
}

void Level73::Update() {
  if (_levelFinished) return;
  if (IsHeld(car3Object)) {
    _car3Stopped = true;
    StopCar(car3Object);
  }
  if (IsHeld(car2Object)) {
    _car2Stopped = true;
    StopCar(car2Object);
  }
}

void RegisterLevel73(engine::Registry& r) {
  r.Class<Level73>("Level73")
      .Base<LevelScript>()
      .Field("car3Object", &Level73::car3Object)
      .Field("car2Object", &Level73::car2Object)
      .Field("car1Object", &Level73::car1Object)
      .Operation("StartRace", &Level73::StartRace);
}

}  // namespace lateral
