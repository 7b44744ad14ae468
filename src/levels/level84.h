// Level 84: the champion wants his gold medal, but the winner's podium hangs up in the air. A
// tap on him and he runs left and jumps; with nothing there he lands back in the cross and walks
// home. Pulled once, the podium slides down to the ground by itself (its medal then stays where it
// is, in front of everything); a jump onto it wins the medal.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level84 : public LevelScript {
 public:
  static constexpr float kLowestY = -510;
  static constexpr float kHighestY = 250;
  static constexpr float kSlideSeconds = 1;
  static constexpr float kJumpX = -104;
  static constexpr float kJumpY = -200;
  static constexpr engine::Vec3 kManHome{367, -334.6f, 0};

  engine::ObjectRef draggableObject;  // the podium: DraggableObject (HasTarget), up and down only
  engine::ObjectRef manGameObject;    // his Image shows him running; child 0 (hidden) jumping
  engine::ObjectRef potaFileObject;   // the medal, a child of the podium until it lands

  void ClickMan();
  void DraggableClampX();
  void DraggablePointerUp();
  bool evidenceFound() const { return _evidenceFound; }

 private:
  void ShowJumping(bool jumping);
  void Landed();
  bool _evidenceFound = false;
  bool _sliding = false;
  bool _manAway = false;  // from a tap until he is home again
};

void RegisterLevel84(engine::Registry& r);

}  // namespace lateral
