/*
 * Two independent taps drive this level: one brings the phone up, the other makes the call, swaps
 * the woman's pictures and records the evidence. Neither handler checks that the other has run.
 */
#include "levels/level14.h"

#include "audio/sfx_menager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

void Level14::ClickPhoneHand() {
  if (!phoneObject) return;
  engine::Transform* phone = phoneObject->transform();
  phone->AnimateLocalMove(kPhoneUp, kPhoneUpSeconds);
  phone->AnimateScale(1.f, kPhoneUpSeconds);
}

void Level14::CallGirl() {
  if (womanObject1) womanObject1->SetActive(false);
  if (womanObject2) womanObject2->SetActive(true);
  if (SFXMenager::instance) SFXMenager::instance->PlayPhoneCall();
  // Assigned rather than incremented, so repeated calls keep it at 1, the exact value
  // isClickedPhone tests for.
  _evidenceCounter = 1;  // the phone that rings tells who she is
}

// RightAnswer and WrongAnswer are the evidence shape's.
void RegisterLevel14(engine::Registry& r) {
  r.Class<Level14>("Level14")
      .Base<EvidenceLevel>()
      .Field("phoneObject", &Level14::phoneObject)
      .Field("womanObject1", &Level14::womanObject1)
      .Field("womanObject2", &Level14::womanObject2)
      .Operation("ClickPhoneHand", &Level14::ClickPhoneHand)
      .Operation("CallGirl", &Level14::CallGirl);
}

}  // namespace lateral
