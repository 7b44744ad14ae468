// Level 61: a launch console with two keys far apart. Only both held at the same moment (two
// fingers) launch the rocket: the background swaps to the lift-off and the level finishes itself.
// One key alone, or one after the other, does nothing.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level61 : public LevelScript {
 public:
  engine::ObjectRef holdingArea1;  // HoldTouch
  engine::ObjectRef holdingArea2;  // HoldTouch
  engine::ObjectRef bGObject1;     // the scene before, shown at load
  engine::ObjectRef bGObject2;     // the scene solved, hidden at load

  void Update() override;  // polls both keys
  bool evidenceFound() const { return _evidenceFound; }

 private:
  bool _evidenceFound = false;
};

void RegisterLevel61(engine::Registry& r);

}  // namespace lateral
