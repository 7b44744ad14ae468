// Level 73: a race of three cars, and the slow red one must win. Touching a faster car stops it
// where it is; when the red car crosses the line with both others stopped, the level finishes. A
// faster car that reaches the line first gets the cross, and the race starts again a second later.
//
// A car once stopped stays counted as stopped: after a restart it drives again, but only the
// other fast car can still lose the race.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level73 : public LevelScript {
 public:
  static constexpr float kFinishX = 500;
  static constexpr float kStartWait = 0.5f;
  static constexpr float kRestartAfter = 1;  // game time
  static constexpr double kEndDelay = 0.5;
  static inline const engine::Vec3 kCar3Start{-375, 216.45f, 0};
  static inline const engine::Vec3 kCar2Start{-375, 56, 0};
  static inline const engine::Vec3 kCar1Start{-375, -112, 0};

  engine::ObjectRef car3Object;  // fastest (4 s), a HoldTouch area
  engine::ObjectRef car2Object;  // 5 s, a HoldTouch area
  engine::ObjectRef car1Object;  // slowest (6 s)

  void Update() override;  // a touch stops a fast car
  void StartRace();        // also called by name after a lost race
  bool car3Stopped() const { return _car3Stopped; }
  bool car2Stopped() const { return _car2Stopped; }

 protected:
  void OnLevelStart() override { StartRace(); }

 private:
  void Drive(engine::GameObject* car, float seconds, void (Level73::*onArrival)());
  void Car3Arrived();
  void Car2Arrived();
  void Car1Arrived();
  bool BothStopped() const { return _car2Stopped && _car3Stopped; }
  void Lose(engine::GameObject* car);

  bool _car3Stopped = false;
  bool _car2Stopped = false;
  bool _firstCarFinished = false;
};

void RegisterLevel73(engine::Registry& r);

}  // namespace lateral
