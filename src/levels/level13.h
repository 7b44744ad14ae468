// Level 13: three card players, and one of them hides an ace up his sleeve. His shirt cuff slides
// up and down his forearm only (x stays 0, y between -104 and 150). Pulled up 30 units it shows
// the cards strapped to his arm; let go 50 units or more above where it was pressed, it slides up
// to the elbow and stays there: the evidence is found. Every answer press bounces its button.
//
// Distances count from where the cuff was when it was last pressed.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level13 : public EvidenceLevel {
 public:
  static constexpr float kLowestY = -104, kHighestY = 150;  // the cuff's track on the forearm
  static constexpr float kRevealPull = 30;                   // pulled this far the cards show
  static constexpr float kCountPull = 50;                    // let go this far up, the evidence counts
  static constexpr float kSlideSeconds = 0.5f;

  Level13() : EvidenceLevel(/*needed=*/1, /*pulseAnswerButtons=*/true) {}

  engine::ObjectRef draggableSprite;  // the cuff: DraggableObject + Image
  engine::Sprite endDraggedSprite;    // the cuff once pulled
  engine::ObjectRef cheaterManGameObject1, cheaterManGameObject2;  // before / after (hidden)

  void DraggablePointerDown();
  void DraggableAreaClampX();  // after every drag move
  void DraggableOnPointerUp(engine::Transform* cuff);
  bool evidenceFound() const { return _evidenceCounter == 1; }

 private:
  engine::Vec3 _startPos{};
};

void RegisterLevel13(engine::Registry& r);

}  // namespace lateral
