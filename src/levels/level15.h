// Level 15: the strong man runs on a battery, and its bars are pulled off one after the other.
// Three small bars go first; the big one at the bottom only takes touches once the template
// unlocks it (ActivateBigBarPointerUp, bound to the third small bar's release). When the big bar
// is the fourth bar pulled, the strong man runs flat and the level finishes by itself. There are
// no wrong tries.
//
// A bar counts once: it stops catching touches the moment it is let go of, so grabbing it again
// while it shrinks away cannot count it a second time (which would push the count past four
// before the big bar and leave the level unwinnable).
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level15 : public LevelScript {
 public:
  static constexpr int kBars = 4;
  static constexpr float kShrinkSeconds = 0.5f;

  engine::ObjectRef strongerMan, notStrongerMan;  // before / after (hidden)

  void SmallBarPointerUp(engine::GameObject* bar);  // end of a small bar's drag
  void BigBarPointerUp(engine::GameObject* bar);    // end of the big bar's drag
  void ActivateBigBarPointerUp(engine::GameObject* go);  // go's image starts catching touches
  int pulledBarCount() const { return _pulledBarCount; }

 private:
  bool PullOff(engine::GameObject* bar);  // false when the bar was pulled already
  int _pulledBarCount = 0;
};

void RegisterLevel15(engine::Registry& r);

}  // namespace lateral
