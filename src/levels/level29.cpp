/*
 * Lets the scarf decide whether the right answer counts, while the bag is only a side show.
 * ScarfDragPointerUp sets the evidence counter and RightAnswer reads it: before that a tap opens
 * the evidence panel, afterwards it starts the ending. BagOnClicked plays its animations and a
 * sound but leaves the counter alone.
 */
#include "levels/level29.h"

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::Ease;
using engine::GameObject;

void Level29::BagOnClicked(GameObject* bagObject) {
  if (bagObject) bagObject->SetActive(false);
  if (GameObject* things = bagThingsObject.get()) {
    things->transform()->AnimateScale(1.f, kBagThingsGrowSeconds);
    things->transform()->AnimateLocalMoveY(kBagThingsRiseToY, kBagThingsRiseSeconds);
    // The items wait until their container has grown (0.2 s) and risen (0.4 s), then grow from 0.5
    // s to 1 s.
    if (GameObject* items = things->GetChild(0))
      items->transform()->AnimateScale(1.f, kBagItemsGrowSeconds).SetDelay(kBagItemsDelay).SetEase(Ease::InOutBounce);
  }
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
}

// Assigned, not incremented: scarfDragged tests for exactly 1, so a second drag that made it 2
// would undo the evidence.
void Level29::ScarfDragPointerUp() { _evidenceCounter = 1; }

void Level29::RightAnswer(GameObject* rightButton) {
  // Later taps on the button must not start a second ending.
  if (_levelFinished) return;
  if (!scarfDragged()) {
    if (Game()) Game()->ShowYourEvidence();
    return;
  }
  engine::Image* man = manImage.get();
  StartEndSequence(man ? man->gameObject() : nullptr, kEndDelay);
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
  if (rightButton) rightButton->transform()->AnimateScale(1.f, kButtonGrowSeconds).SetEase(Ease::InOutBounce);
}

void RegisterLevel29(engine::Registry& r) {
  r.Class<Level29>("Level29")
      .Base<EvidenceLevel>()
      .Field("manImage", &Level29::manImage)
      .Field("bagThingsObject", &Level29::bagThingsObject)
      .Operation("BagOnClicked", &Level29::BagOnClicked)
      .Operation("ScarfDragPointerUp", &Level29::ScarfDragPointerUp)
      .Operation("RightAnswer", &Level29::RightAnswer);
}

}  // namespace lateral
