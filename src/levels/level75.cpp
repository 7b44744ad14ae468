/*
 * Counts the clue on the first call, with a growing mark and a sound, and ignores later calls
 * through the inherited flag.
 */
#include "levels/level75.h"

#include "audio/sfx_menager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace lateral {

void Level75::GetLevelEvidence(engine::GameObject* evidenceObject) {
  if (_evidenceFound) return;
  _evidenceFound = true;
  // The clue is already counted here, so a null object loses only the growth to full scale.
  if (evidenceObject) evidenceObject->transform()->AnimateScale(1.f, 0.5f).SetEase(engine::Ease::InOutBounce);
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
}

void RegisterLevel75(engine::Registry& r) {
  r.Class<Level75>("Level75")
      .Base<EvidenceFlagLevel>()
      .Operation("GetLevelEvidence", &Level75::GetLevelEvidence);
}

}  // namespace lateral
