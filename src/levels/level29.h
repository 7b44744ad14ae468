// Level 29: the pearl necklace has gone from its case. Three suspects: the lady with her handbag,
// the gentleman wrapped in a thick scarf, the butler. Dragging the scarf away (let go of it
// anywhere) shows the pearls round the gentleman's neck: that is the evidence; answers before it
// open the evidence panel, a wrong one afterwards shows a cross. Opening the lady's bag shows
// what is in it, which proves nothing. The tick goes on the gentleman.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace engine {
class Image;
}

namespace lateral {

class Level29 : public EvidenceLevel {
 public:
  static constexpr float kBagThingsGrowSeconds = 0.2f;
  static constexpr float kBagThingsRiseToY = -330, kBagThingsRiseSeconds = 0.4f;
  static constexpr float kBagItemsDelay = 0.5f, kBagItemsGrowSeconds = 0.5f;
  static constexpr float kButtonGrowSeconds = 0.5f;
  static constexpr double kEndDelay = 1;

  Level29() : EvidenceLevel(/*needed=*/1, /*pulseAnswerButtons=*/false, kEndDelay) {}

  engine::Ref<engine::Image> manImage;  // the tick goes on its object
  engine::ObjectRef bagThingsObject;    // what is in the bag, at scale 0; its child 0 too

  // A tap on the bag, with the bag as argument.
  void BagOnClicked(engine::GameObject* bagObject);
  // End of a drag of the scarf, wherever it is let go.
  void ScarfDragPointerUp();
  void RightAnswer(engine::GameObject* rightButton);
  // WrongAnswer is the evidence shape's.

  bool scarfDragged() const { return _evidenceCounter == 1; }
};

void RegisterLevel29(engine::Registry& r);

}  // namespace lateral
