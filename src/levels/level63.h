// Level 63: grandpa waves from his porch, and the player must find who he is waving to. The arm
// sways for the whole level; the garden hedge slides only sideways, on a track from x -500 to 0,
// and behind it stands grandma. The template's answer areas (ChoiceController) decide and finish.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level63 : public LevelScript {
 public:
  static constexpr float kTrackLeft = -500, kTrackRight = 0;

  engine::ObjectRef armRootTransform;  // the pivot of the waving arm

  // Drag-move of the hedge: keeps it on its track (y 0, x between the limits).
  void ClampDraggableOnDrag(engine::GameObject* go);

 protected:
  void OnLevelStart() override;  // the arm starts waving
};

void RegisterLevel63(engine::Registry& r);

}  // namespace lateral
