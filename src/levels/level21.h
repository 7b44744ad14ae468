// Level 21: a sad man on a café street and a girl a little way off. Dragged in front of him, the
// girl touches his contact box: the sad man all but vanishes and his happy picture shows. That is
// the one piece of evidence; answers before it open the evidence panel, a wrong one afterwards
// shows a cross, the right one solves the level.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level21 : public EvidenceLevel {
 public:
  static constexpr double kEndDelay = 0.2;

  Level21() : EvidenceLevel(/*needed=*/1, /*pulseAnswerButtons=*/false, kEndDelay) {}

  engine::ObjectRef manTransform;     // CollidableObject (the girl's target) and Image
  engine::ObjectRef happyGameObject;  // the happy picture, hidden at load

  // Every drag move of the girl.
  void IsGirlFrontOfTheMan(engine::GameObject* girl);
  bool evidenceFound() const { return _evidenceCounter == 1; }
};

void RegisterLevel21(engine::Registry& r);

}  // namespace lateral
