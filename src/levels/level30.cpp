/*
 * Maps the height of the dragged sun to one of three ice cream stages and keeps the lowest one for
 * good. Each move is clamped first, so the sun's limits still hold after the melting. Reaching the
 * lowest stage sets _evidenceCounter, which stops further stage changes and lets RightAnswer start
 * the ending instead of opening the evidence panel.
 */
#include "levels/level30.h"

#include "core/game_manager.h"
#include "interaction/draggable_object.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;
using engine::Vec3;

void Level30::DraggableAreaClampY() {
  GameObject* sun = draggableSunArea.get();
  const auto* drag = sun ? sun->GetComponent<DraggableObject>() : nullptr;
  if (!drag || !drag->isDragging) return;
  const Vec3 p = sun->transform()->localPosition();
  // Only the height is limited: 700 becomes 600 and 20 becomes 45, while x stays free.
  const float y = engine::Clamp(p.y, kSunLowestY, kSunHighestY);
  sun->transform()->SetLocalPosition({p.x, y, p.z});
  if (evidenceFound()) return;  // melted once, melted for good
  // Exactly 250 already counts as melting and exactly 150 as melted. Until 150 is reached the
  // stages can go back: from 200 up to 260 the ice creams are whole again.
  if (y > kMeltingBelowY) {
    ShowIceCreams(Stage::Normal);
  } else if (y > kMeltedAtY) {
    ShowIceCreams(Stage::Melting);
  } else {
    ShowIceCreams(Stage::Melted);
    if (engine::Image* head = womanHeadImage.get()) head->sprite = womanHead2Sprite;
    if (GameObject* bug = bugObject.get()) {
      bug->transform()->AnimateScale(1.f, kBugGrowSeconds);
      bug->transform()->AnimateLocalMove(kBugStopsAt, kBugCrawlSeconds);
    }
    // Set even if the head or the bug is missing, so the question can still be answered. It also
    // keeps the bug's animations from starting again on the next move.
    _evidenceCounter = 1;
  }
}

// Sets all six pictures on each call, so one stage replaces another whatever was shown before. The
// field names run one step behind the stages: the Melted pictures belong to Melting, the Melted2
// ones to Melted.
void Level30::ShowIceCreams(Stage stage) {
  SetShown({w1IceCreamNormal, w3IceCreamNormal}, stage == Stage::Normal);
  SetShown({w1IceCreamMelted, w3IceCreamMelted}, stage == Stage::Melting);
  SetShown({w1IceCreamMelted2, w3IceCreamMelted2}, stage == Stage::Melted);
}

// The evidence shape, but the tick goes on her head whichever button was right.
void Level30::RightAnswer(GameObject*) {
  if (_levelFinished) return;
  if (!evidenceFound()) {
    if (Game()) Game()->ShowYourEvidence();
    return;
  }
  engine::Image* head = womanHeadImage.get();
  StartEndSequence(head ? head->gameObject() : nullptr, kEndDelay);
}

void RegisterLevel30(engine::Registry& r) {
  r.Class<Level30>("Level30")
      .Base<EvidenceLevel>()
      .Field("draggableSunArea", &Level30::draggableSunArea)
      .Field("womanHeadImage", &Level30::womanHeadImage)
      .Field("womanHead2Sprite", &Level30::womanHead2Sprite)
      .Field("bugObject", &Level30::bugObject)
      .Field("w1IceCreamNormal", &Level30::w1IceCreamNormal)
      .Field("w1IceCreamMelted", &Level30::w1IceCreamMelted)
      .Field("w1IceCreamMelted2", &Level30::w1IceCreamMelted2)
      .Field("w3IceCreamNormal", &Level30::w3IceCreamNormal)
      .Field("w3IceCreamMelted", &Level30::w3IceCreamMelted)
      .Field("w3IceCreamMelted2", &Level30::w3IceCreamMelted2)
      .Operation("DraggableAreaClampY", &Level30::DraggableAreaClampY)
      .Operation("RightAnswer", &Level30::RightAnswer);
}

}  // namespace lateral
