#include "levels/level91.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"

namespace lateral {

// The paper opens silently: the spin is its own reveal.
void Level91::PaperClicked(engine::GameObject* paper) {
  if (paper) {
    paper->transform()->AnimateScale(1.f, kOpenSeconds);
    paper->transform()->AnimateLocalRotation({0, 0, kOpenTurn}, kOpenSeconds, engine::RotateMode::FastBeyond360);
  }
  _evidenceFound = true;
}

void RegisterLevel91(engine::Registry& r) {
  r.Class<Level91>("Level91").Base<EvidenceFlagLevel>().Operation("PaperClicked", &Level91::PaperClicked);
}

}  // namespace lateral
