// Level 98: the lady says she is home alone. Two things say otherwise: the pillow propped against
// the mirror hides the man reflected in it, and the lady herself stands in front of his shoes by
// the door. Pull the pillow away and slide her aside along her track; then the answer counts.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace engine {
class Image;
}

namespace lateral {

class Level98 : public EvidenceLevel {
 public:
  static constexpr engine::Vec3 kPillowRest{-142, 107, 0};
  static constexpr float kPillowReveal = 100;          // how far from its rest the pillow must go
  static constexpr float kTrackY = -49, kTrackLeft = 250, kTrackRight = 450;
  static constexpr engine::Vec3 kWomanReference{296, 49, 0};
  static constexpr float kWomanReveal = 120;           // from the reference point above her track
  static constexpr double kEndDelay = 0.2;

  engine::ObjectRef evidenceObject;            // the mark on the shoes, shown by the woman's move
  engine::ObjectRef evidenceObject2;           // the mark on the mirror, shown by the pillow's move
  engine::Ref<engine::Image> mirrorImage;      // the mirror's picture
  engine::Sprite mirrorWithManSprite;          // the mirror once the man shows in it

  Level98() : EvidenceLevel(2, false, kEndDelay) {}

  // Drag-move of the pillow: far enough from its rest, the mirror shows the man (once).
  void DraggablePillow(engine::GameObject* draggable);
  // Drag-move of the woman: she slides only along her track; far enough right, the shoes show (once).
  void DraggableWoman(engine::GameObject* draggable);

 private:
  bool _pillowDragged = false;
  bool _womanDragged = false;
};

void RegisterLevel98(engine::Registry& r);

}  // namespace lateral
