#include "levels/level22.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

// The thin man shows where the fat man was for a moment, then walks back onto the scale before
// the tick shows beside him.
constexpr float kPauseBeforeWalk = 0.15f;
constexpr float kBackOnTheScale = 0.45f;

void Level22::OnLevelStart() {
  if (engine::GameObject* fat = fatManObject.get()) _onTheScale = fat->transform()->localPosition();
}

void Level22::DraggableFollow(engine::GameObject* draggingObject) {
  engine::GameObject* thin = thinManObject.get();
  if (thin && draggingObject) thin->transform()->SetLocalPosition(draggingObject->transform()->localPosition());
  if (_shakeCounter < kShakesNeeded) return;
  // Hiding the fat man ends his drag, so this happens once; the guard makes sure of it.
  SetShown({fatManObject}, false);
  SetShown({thinManObject}, true);
  if (thin) thin->transform()->AnimateLocalMove(_onTheScale, kBackOnTheScale).SetDelay(kPauseBeforeWalk);
  StartEndSequence(thinManObject, kEndDelay);
}

void RegisterLevel22(engine::Registry& r) {
  r.Class<Level22>("Level22")
      .Base<LevelScript>()
      .Field("fatManObject", &Level22::fatManObject)
      .Field("thinManObject", &Level22::thinManObject)
      .Operation("DraggableFollow", &Level22::DraggableFollow)
      .Operation("OnTriggered", &Level22::OnTriggered);
}

}  // namespace lateral
