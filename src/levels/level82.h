// Level 82: a museum hall with a dinosaur skeleton, and the children want to see a living one.
// The great clock's hand follows the golden knob round its centre; the first release, wherever it
// ends, sends the hand round with the clock sound, the hall turns into the Jurassic jungle and the
// level finishes by itself.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level82 : public LevelScript {
 public:
  static constexpr float kSetAngle = 90;
  static constexpr float kSetSeconds = 2;

  engine::ObjectRef currentContainer;  // the museum today, shown at load
  engine::ObjectRef pastContainer;     // the jungle long ago, hidden at load
  engine::ObjectRef targetArrow;       // the hand, turning about its own pivot
  engine::ObjectRef targetDraggable;   // the knob: Image + DraggableObject (HasTarget)

  void DraggableOnDrag();
  void PointerUp();
  bool evidenceFound() const { return _evidenceFound; }

 private:
  bool _evidenceFound = false;
};

void RegisterLevel82(engine::Registry& r);

}  // namespace lateral
