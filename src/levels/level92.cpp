#include "levels/level92.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace lateral {

void Level92::PaperClicked(engine::GameObject* tapped) {
  if (tapped) tapped->transform()->AnimateScale(1.f, kGrowSeconds).SetEase(engine::Ease::InOutBounce);
  _evidenceFound = true;
  StartSequence(FinishBySelf());
}

// A right answer in the meantime has finished the level already; the end sequence starts once.
engine::Sequence Level92::FinishBySelf() {
  co_await engine::WaitForSeconds(kSelfFinishSeconds);
  if (!_levelFinished) StartEndSequence(evidence, kEndDelay);
}

void RegisterLevel92(engine::Registry& r) {
  r.Class<Level92>("Level92")
      .Base<EvidenceFlagLevel>()
      .Field("evidence", &Level92::evidence)
      .Operation("PaperClicked", &Level92::PaperClicked);
}

}  // namespace lateral
