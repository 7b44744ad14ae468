// Level 44: the new neighbour looks like a perfectly normal gentleman. Hanging the hand mirror on
// the empty hook (within 50 units of it, during a drag) shows his reflection: a bat. Until then
// both answers open the evidence panel.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level44 : public EvidenceFlagLevel {
 public:
  static constexpr engine::Vec2 kHook{163, 74};
  static constexpr float kReach = 50;
  static constexpr float kEvidenceScale = 90;  // the reflection is drawn tiny and grown to this

  engine::ObjectRef evidenceSprite;

  Level44() : EvidenceFlagLevel(/*bounce=*/false) {}
  // The interface canvas goes to camera mode before the texts are handed over.
  void Start() override;
  void DraggableMirrorOnDrag(engine::GameObject* go);
};

void RegisterLevel44(engine::Registry& r);

}  // namespace lateral
