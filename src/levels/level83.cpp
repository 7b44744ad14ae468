/*
 * Decides whether a dropped object proves the ninja, and swaps his picture for the samurai's. The
 * two drop handlers differ only in what they accept; both end in BecomeSamurai, whose flag turns
 * away later drops.
 */
#include "levels/level83.h"

#include "core/game_manager.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

void Level83::DraggablePointerUp(engine::GameObject* draggableObject) {
  if (_evidenceFound || !ContactOf(draggableObject)) return;
  BecomeSamurai(draggableObject);
}

void Level83::DraggablePointerUpForMelon(engine::GameObject* draggableObject) {
  const engine::GameObject* contact = ContactOf(draggableObject);
  // The tag is read from the contact, not from the dropped object, so a drop on something without
  // the ninja's tag changes nothing here.
  if (_evidenceFound || !contact || !contact->CompareTag(kNinjaTag)) return;
  BecomeSamurai(draggableObject);
}

void Level83::BecomeSamurai(engine::GameObject* dropped) {
  _evidenceFound = true;
  if (dropped) dropped->SetActive(false);
  SetShown({ninjaManObject}, false);
  SetShown({samuraiManObject}, true);
  // The samurai carries the end sequence, because the ninja and the dropped object have just been
  // hidden.
  StartEndSequence(samuraiManObject, 0.5);
}

void Level83::WrongAnswer(engine::GameObject*) {
  if (_levelFinished) return;
  if (Game()) Game()->ShowYourEvidence();
}

void RegisterLevel83(engine::Registry& r) {
  r.Class<Level83>("Level83")
      .Base<LevelScript>()
      .Field("ninjaManObject", &Level83::ninjaManObject)
      .Field("samuraiManObject", &Level83::samuraiManObject)
      .Operation("DraggablePointerUp", &Level83::DraggablePointerUp)
      .Operation("DraggablePointerUpForMelon", &Level83::DraggablePointerUpForMelon)
      .Operation("WrongAnswer", &Level83::WrongAnswer);
}

}  // namespace lateral
