// Level 51: two women at a party; which one is the vampire? Rub the garlic against the second
// woman: she bleeds and shows her fangs, and the garlic slides back to the table so that her face
// stays in view. Only then do the answers count.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/field_types.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level51 : public EvidenceFlagLevel {
 public:
  engine::ObjectRef draggableObject;  // the garlic: drag and contact components
  engine::ObjectRef colliderObject;   // the second woman's contact object
  engine::ObjectRef woman2Object;     // the second woman's image widget
  engine::Sprite vampireSprite;
  engine::ObjectRef blood;            // hidden at load

  Level51() : EvidenceFlagLevel(/*bounce=*/false) {}
  // Bound to the garlic's drag-move event: only a contact during a move counts.
  void DraggableOnDrag();

 private:
  void OnLevelStart() override;
  engine::Vec3 _garlicHome;  // where the garlic lies on the table at the start
};

void RegisterLevel51(engine::Registry& r);

}  // namespace lateral
