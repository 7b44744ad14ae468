/*
 * Sets an arm swaying without end when the level starts, and corrects the dragged object's
 * position on each drag event.
 */
#include "levels/level63.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace lateral {

void Level63::OnLevelStart() {
  // Yoyo plays every second loop backwards: 2 s to 8 degrees and 2 s back make a 4 s wave.
  if (engine::GameObject* arm = armRootTransform.get())
    arm->transform()->AnimateLocalRotation(engine::Vec3{0, 0, 8}, 2.f).SetLoops(-1, engine::LoopType::Yoyo);
}

void Level63::ClampDraggableOnDrag(engine::GameObject* go) {
  if (!go) return;
  // Corrects the position the drag has already set: x -620 becomes -500, x 40 becomes 0, and y
  // returns to 0 while z is kept.
  const engine::Vec3 p = go->transform()->localPosition();
  go->transform()->SetLocalPosition({std::clamp(p.x, kTrackLeft, kTrackRight), 0, p.z});
}

void RegisterLevel63(engine::Registry& r) {
  r.Class<Level63>("Level63")
      .Base<LevelScript>()
      .Field("armRootTransform", &Level63::armRootTransform)
      .Operation("ClampDraggableOnDrag", &Level63::ClampDraggableOnDrag);
}

}  // namespace lateral
