/*
 * Records the find: GetLevelEvidence sets the flag inherited from EvidenceFlagLevel, then shows
 * and grows the object it is given, with a sound.
 */
#include "levels/level20.h"

#include "audio/sfx_menager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

void Level20::GetLevelEvidence(engine::GameObject* evidenceObject) {
  // Set outside the null check, so the find counts even with no object to show.
  _evidenceFound = true;
  if (evidenceObject) {
    evidenceObject->SetActive(true);
    evidenceObject->transform()->AnimateScale(1.f, kGrowSeconds).SetEase(engine::Ease::InOutBounce);
  }
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
}

// RightAnswer and WrongAnswer are the evidence shape's, with the button bounce.
void RegisterLevel20(engine::Registry& r) {
  r.Class<Level20>("Level20").Base<EvidenceFlagLevel>().Operation("GetLevelEvidence", &Level20::GetLevelEvidence);
}

}  // namespace lateral
