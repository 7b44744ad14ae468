// Level 30: three friends on the beach; the two at the sides hold ice creams. Which of them is
// afraid of bugs? Drag the sun down towards them (its height stays between 45 and 600): above 250
// the ice creams are fine, down to 150 they start to melt, at 150 or lower they drip, a cockroach
// comes for the puddle, and the friend in the middle is horrified. From then on the ice creams stay
// melted. That is the evidence; answers before it open the evidence panel, a wrong one afterwards
// shows a cross. The tick goes on the middle friend's head.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace engine {
class Image;
}

namespace lateral {

class Level30 : public EvidenceLevel {
 public:
  static constexpr float kSunLowestY = 45, kSunHighestY = 600;
  static constexpr float kMeltingBelowY = 250;  // above this the ice creams are whole
  static constexpr float kMeltedAtY = 150;      // at or below this they have melted
  static constexpr float kBugGrowSeconds = 0.2f, kBugCrawlSeconds = 1;
  static constexpr engine::Vec3 kBugStopsAt{-114, -448, 0};
  static constexpr double kEndDelay = 0.1;

  Level30() : EvidenceLevel(/*needed=*/1, /*pulseAnswerButtons=*/false, kEndDelay) {}

  engine::ObjectRef draggableSunArea;  // the sun, with a DraggableObject
  engine::Ref<engine::Image> womanHeadImage;
  engine::Sprite womanHead2Sprite;  // her face once she sees the bug
  engine::ObjectRef bugObject;      // at scale 0 until it comes out
  engine::ObjectRef w1IceCreamNormal, w1IceCreamMelted, w1IceCreamMelted2;
  engine::ObjectRef w3IceCreamNormal, w3IceCreamMelted, w3IceCreamMelted2;

  // Every drag move of the sun.
  void DraggableAreaClampY();
  void RightAnswer(engine::GameObject* rightButton);
  // WrongAnswer is the evidence shape's.

  bool evidenceFound() const { return _evidenceCounter == 1; }

 private:
  enum class Stage { Normal, Melting, Melted };
  void ShowIceCreams(Stage stage);
};

void RegisterLevel30(engine::Registry& r);

}  // namespace lateral
