// Level 39: two guys compete for a girl on a camping trip. She picks neither: drag the bush away
// (200 units or more) and the bear behind it roars, the guys freeze and she runs off. The level
// then finishes by itself.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/field_types.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level39 : public EvidenceFlagLevel {
 public:
  static constexpr float kRevealDistance = 200;

  engine::ObjectRef draggableArea;  // the bush, with a drag component
  engine::ObjectRef guys;           // image widget of both guys
  engine::ObjectRef girl;           // carries an image widget
  engine::Sprite guyScared, girlRunner;

  Level39() : EvidenceFlagLevel(/*bounce=*/false) {}
  void DraggableOnDrag();

 protected:
  void OnLevelStart() override;
  void Solve(engine::GameObject*) override;

 private:
  engine::Vec3 _startPos;
};

void RegisterLevel39(engine::Registry& r);

}  // namespace lateral
