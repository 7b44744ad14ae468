/*
 * Dragging the bush far enough from its recorded starting place sets off the whole ending: the
 * roar, the changed pictures, the girl's run and the end sequence. No answer press is needed,
 * since the drag handler calls Solve itself.
 */
#include "levels/level39.h"

#include <cmath>

#include "audio/sfx_menager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

namespace {

void ShowPicture(engine::GameObject* go, const engine::Sprite& picture) {
  if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) image->sprite = picture;
}

}  // namespace

void Level39::OnLevelStart() {
  if (draggableArea) _startPos = draggableArea->transform()->localPosition();
}

void Level39::DraggableOnDrag() {
  engine::GameObject* bush = draggableArea.get();
  if (_evidenceFound || !bush) return;
  const engine::Vec3 at = bush->transform()->localPosition();
  // The distance is measured in a straight line, so 120 across and 160 down makes 200 and reveals
  // the bear.
  if (std::hypot(at.x - _startPos.x, at.y - _startPos.y) < kRevealDistance) return;
  // Later events of the same drag stop at the check above, so the roar and the ending start once.
  _evidenceFound = true;
  if (SFXMenager::instance) SFXMenager::instance->PlayBearSound();
  ShowPicture(girl.get(), girlRunner);
  ShowPicture(guys.get(), guyScared);
  if (girl) girl->transform()->AnimateLocalMoveX(-800, 3).SetDelay(0.5f);
  // This version of Solve ignores its argument, so there is no button to pass.
  Solve(nullptr);
}

// The tick goes on the whole scene once she is well on her way.
void Level39::Solve(engine::GameObject*) { StartEndSequence(engine::ObjectRef(gameObject()), 3); }

void RegisterLevel39(engine::Registry& r) {
  r.Class<Level39>("Level39")
      .Base<EvidenceFlagLevel>()
      .Field("draggableArea", &Level39::draggableArea)
      .Field("guys", &Level39::guys)
      .Field("girl", &Level39::girl)
      .Field("guyScared", &Level39::guyScared)
      .Field("girlRunner", &Level39::girlRunner)
      .Operation("DraggableOnDrag", &Level39::DraggableOnDrag);
}

}  // namespace lateral
