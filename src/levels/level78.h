// Level 78: a girl hides her face behind a mop of hair, and the question asks about her mood. The
// answer buttons only ask for evidence; dragging the hair 75 units aside shows her face, and the
// level finishes itself.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level78 : public EvidenceFlagLevel {
 public:
  engine::ObjectRef draggableObject;  // the hair: DraggableObject
  engine::ObjectRef faceObject;       // hidden at load

  Level78() : EvidenceFlagLevel(/*bounce=*/false) {}
  void DraggableHair();  // after each move of the hair

 protected:
  void OnLevelStart() override;  // remembers where the hair started

 private:
  engine::Vec3 _startPos;
};

void RegisterLevel78(engine::Registry& r);

}  // namespace lateral
