// Level 48: a football match on a phone held upright shows only the middle of the pitch. Turning
// the phone to landscape with its top to the left shows the whole pitch and the scoreboard; the
// change is final. Until then both answers open the evidence panel.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level48 : public EvidenceFlagLevel {
 public:
  engine::ObjectRef startContainer;
  engine::ObjectRef rotatedContainer;

  Level48() : EvidenceFlagLevel(/*bounce=*/false) {}
  void Update() override;
};

void RegisterLevel48(engine::Registry& r);

}  // namespace lateral
