// Level 77: two friends with lottery tickets. The right one has scratched his: no luck. The left
// ticket is still covered, and until it is scratched the answer buttons only ask for evidence.
// Holding a finger on the coating for one unbroken second scratches it away, the jackpot shows
// underneath, the left man cheers and the level finishes itself.
//
// While the coating is held, both pictures fade (1.5 s to the end, started afresh every frame);
// a release stops the coating where it is, lets the prize go on fading in, and the count starts
// again from 0 at the next hold.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level77 : public EvidenceFlagLevel {
 public:
  engine::ObjectRef normalManObject;   // the left man waiting, shown at load
  engine::ObjectRef normalManObject2;  // the left man cheering, hidden at load
  engine::ObjectRef erasableObject;    // the coating: HoldTouch + Image, opaque at load
  engine::ObjectRef erasableObject2;   // the prize under it: Image, transparent at load
  engine::ObjectRef leftMan;           // gets the tick

  Level77() : EvidenceFlagLevel(/*bounce=*/false) {}
  void Update() override;  // the scratching
  float timer() const { return _timer; }

 private:
  float _timer = 0;
};

void RegisterLevel77(engine::Registry& r);

}  // namespace lateral
