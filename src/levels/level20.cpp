#include "levels/level20.h"

#include "audio/sfx_menager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

void Level20::GetLevelEvidence(engine::GameObject* evidenceObject) {
  // Found, not counted: a second find cannot push the count past the one piece needed.
  _evidenceCounter = 1;
  if (evidenceObject) {
    evidenceObject->SetActive(true);
    evidenceObject->transform()->DOScale(1.f, kGrowSeconds).SetEase(engine::Ease::InOutBounce);
  }
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
}

// RightAnswer and WrongAnswer are the evidence shape's, with the button bounce.
void RegisterLevel20(engine::Registry& r) {
  r.Class<Level20>("Level20").Base<EvidenceLevel>().Operation("GetLevelEvidence", &Level20::GetLevelEvidence);
}

}  // namespace lateral
