/*
 * A tap on the ship swaps the moored picture for the one under way, starts its sideways slide and
 * queues the level's end. Taps on the desk buttons go straight to the wrong-try path and leave the
 * ship's state alone.
 */
#include "levels/level100.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace lateral {

void Level100::ClickShip() {
  // The flag is never cleared here, so a second tap cannot restart the slide or the ending.
  if (_sailing) return;
  _sailing = true;
  SetShown({container1}, false);
  SetShown({container2}, true);
  if (engine::GameObject* ship = container2.get())
    ship->transform()->AnimateLocalMoveX(kSailToX, kSailSeconds).SetDelay(kSailDelay);
  StartEndSequence(gameObject(), kEndDelay);  // the tick goes on the level's root
}

void Level100::WrongAnswer(engine::GameObject* wrongButton) { WrongTry(wrongButton); }

void RegisterLevel100(engine::Registry& r) {
  r.Class<Level100>("Level100")
      .Base<LevelScript>()
      .Field("container1", &Level100::container1)
      .Field("container2", &Level100::container2)
      .Operation("ClickShip", &Level100::ClickShip)
      .Operation("WrongAnswer", &Level100::WrongAnswer);
}

}  // namespace lateral
