// Level 64: grandpa cannot fall asleep while the radio blares. Holding a finger on the radio
// muffles it (the note disappears) and his head starts nodding off; two seconds of one unbroken
// hold (game time) put him to sleep and the level finishes itself. Letting go earlier brings the
// music back and the count starts again.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/animator.h"
#include "platform/engine/field_types.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace lateral {

class Level64 : public LevelScript {
 public:
  static constexpr double kHoldSeconds = 2;

  engine::ObjectRef notaGameObject;  // the musical note, shown at load
  engine::ObjectRef holdingArea;     // HoldTouch
  engine::Ref<engine::Animator> anim;  // boolean "Head": the nodding head

  void Update() override;  // polls the hold
  bool evidenceFound() const { return _evidenceFound; }
  double timer() const { return _timer; }

 private:
  engine::Sequence FallAsleep();
  double _timer = 0;
  bool _evidenceFound = false;
};

void RegisterLevel64(engine::Registry& r);

}  // namespace lateral
