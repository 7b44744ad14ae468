#include "levels/level86.h"

#include "audio/sfx_menager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

void Level86::GetLevelEvidence(engine::GameObject* evidenceObject) {
  if (_evidenceFound) return;
  _evidenceFound = true;
  if (evidenceObject) evidenceObject->transform()->AnimateScale(1.f, 0.5f).SetEase(engine::Ease::InOutBounce);
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
}

// RightAnswer and WrongAnswer are the one-flag evidence shape's, with the button bounce.
void RegisterLevel86(engine::Registry& r) {
  r.Class<Level86>("Level86")
      .Base<EvidenceFlagLevel>()
      .Operation("GetLevelEvidence", &Level86::GetLevelEvidence);
}

}  // namespace lateral
