#include "levels/level22.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

void Level22::DraggableFollow(engine::GameObject* draggingObject) {
  engine::GameObject* thin = thinManObject.get();
  if (thin && draggingObject) thin->transform()->SetLocalPosition(draggingObject->transform()->localPosition());
  if (_shakeCounter < kShakesNeeded) return;
  // Hiding the fat man ends his drag, so this happens once; the guard makes sure of it.
  SetShown({fatManObject}, false);
  SetShown({thinManObject}, true);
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
