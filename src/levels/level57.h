// Level 57: a ship that will not leave the harbour. The anchor must come up first (it slides only
// up and down, and rises all the way once let go); then a short press on the ship sends it off.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level57 : public LevelScript {
 public:
  static constexpr float kDragTop = 230;
  static constexpr float kRaisedY = 250;
  static constexpr double kHoldSeconds = 0.1;
  static constexpr float kSailToX = 900;
  static constexpr double kEndDelay = 0.7;

  engine::ObjectRef draggableObject;  // the anchor
  engine::ObjectRef shipObject;       // carries the HoldTouch

  void Update() override;
  void DraggableAnchorClampX();
  void DraggablePointerUp();

 private:
  double _timer = 0;
  bool _draggedAnchor = false;
};

void RegisterLevel57(engine::Registry& r);

}  // namespace lateral
