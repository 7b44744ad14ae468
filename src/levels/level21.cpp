#include "levels/level21.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/widgets.h"

namespace lateral {

void Level21::IsGirlFrontOfTheMan(engine::GameObject* girl) {
  engine::GameObject* man = manTransform.get();
  if (!girl || !IsDroppedOn(man, girl)) return;
  _evidenceCounter = 1;  // the girl in front of him is the evidence; more moves change nothing
  // Not quite 0: the sad picture is still there, just no longer seen.
  if (auto* image = man->GetComponent<engine::Image>()) image->color = engine::Color{1, 1, 1, 1.f / 255};
  SetShown({happyGameObject}, true);
}

// RightAnswer and WrongAnswer are the evidence shape's; their argument receives the tick or cross.
void RegisterLevel21(engine::Registry& r) {
  r.Class<Level21>("Level21")
      .Base<EvidenceLevel>()
      .Field("manTransform", &Level21::manTransform)
      .Field("happyGameObject", &Level21::happyGameObject)
      .Operation("IsGirlFrontOfTheMan", &Level21::IsGirlFrontOfTheMan);
}

}  // namespace lateral
