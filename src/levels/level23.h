// Level 23: a gunman fires at the hero. Holding the hold area makes the hero lean back under the
// bullet, which flies past, turns at the far end, comes back and knocks the gunman over.
//
// The shot (game time):
//   0 s       the bullet at (-200, 0), gun sound; it flies to x 450 (4 s, Linear)
//   4 s       it turns round (scale x to -1, 0.2 s)
//   4.2 s     it flies back to x -380 (4 s, Linear)
//   8.2 s     it hits the gunman: hidden, punch sound; he is pushed back (1 s), then falls to the
//             floor (0.5 s after 1 s) while turning to 90 degrees (1.5 s)
//   9.7 s     the end sequence (0.7 s, the tick on the hold area, 1 s, level finished)
// Every frame: while the hold area is held the hero leans back. When it is not held and the bullet
// is in the band x 80 to 220 (where the hero stands) the bullet stops, a cross shows on the hold
// area and the shot starts again 2 s later. The band is checked on both passes.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level23 : public LevelScript {
 public:
  static constexpr float kStartX = -200, kFarX = 450, kBackX = -380;
  static constexpr float kBandFrom = 80, kBandTo = 220;  // the hero, in the bullet's units
  static constexpr float kFlightSeconds = 4, kTurnSeconds = 0.2f;
  static constexpr float kRetrySeconds = 2;
  static constexpr double kEndDelay = 0.7;

  engine::ObjectRef matrixUp;      // the hero upright, shown at load
  engine::ObjectRef matrixLeanUp;  // the hero leaning back, hidden at load
  engine::ObjectRef bulletObject;
  engine::ObjectRef holdArea;      // carries a HoldTouch
  engine::ObjectRef enemyObject;

  bool isFailed = false;  // the bullet was stopped; the shot restarts soon

  // Starts the shot; when the level starts and again by name after a miss.
  void StartLevelAction();
  void Update() override;

 protected:
  void OnLevelStart() override { StartLevelAction(); }

 private:
  void FlyBack();
  void KnockEnemyOver();
};

void RegisterLevel23(engine::Registry& r);

}  // namespace lateral
