// Level 92: a guest asks for the Wi-Fi password. The router wears a tiny sticky note; tapped, it
// grows, and a second later the level finishes by itself with the tick on the note. A right answer
// inside that second finishes at once (tick on the button), a wrong one gets the cross. No button
// bounces here.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace lateral {

class Level92 : public EvidenceFlagLevel {
 public:
  static constexpr float kGrowSeconds = 1;
  static constexpr double kSelfFinishSeconds = 1;  // game time
  static constexpr double kEndDelay = 0.2;

  engine::ObjectRef evidence;  // the note: it gets the tick when the level finishes by itself

  Level92() : EvidenceFlagLevel(/*bounce=*/false) {}
  // Bound to the note's ClickableObject, with the tapped note as argument.
  void PaperClicked(engine::GameObject* tapped);

 protected:
  void Solve(engine::GameObject* rightButton) override { StartEndSequence(rightButton, kEndDelay); }

 private:
  engine::Sequence FinishBySelf();
};

void RegisterLevel92(engine::Registry& r);

}  // namespace lateral
