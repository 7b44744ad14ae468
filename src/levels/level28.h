// Level 28: two ladies with the same white hair stand with their backs to us. Which one is the
// grandma? Bring them the lemonade: each one the glass touches turns round (one piece of evidence
// each); with both turned, the answers count. Answers before that open the evidence panel, a wrong
// one afterwards shows a cross, and every answer tap bounces its button.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level28 : public EvidenceLevel {
 public:
  static constexpr int kLadies = 2;

  Level28() : EvidenceLevel(/*needed=*/kLadies, /*pulseAnswerButtons=*/true) {}

  engine::ObjectRef draggableDrank;  // the lemonade: DraggableObject and CollidableObject
  engine::ObjectRef colliderAWoman;
  engine::ObjectRef colliderBWoman;
  engine::ObjectRef womanABackObject;  // shown at load
  engine::ObjectRef womanBBackObject;
  engine::ObjectRef womanAFrontObject;  // hidden at load
  engine::ObjectRef womanBFrontObject;

  // Every drag move of the lemonade.
  void DraggableDrankOnDrag();

 private:
  void TurnRound(const engine::ObjectRef& back, const engine::ObjectRef& front);
};

void RegisterLevel28(engine::Registry& r);

}  // namespace lateral
