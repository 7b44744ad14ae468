#include "levels/level40.h"

#include <algorithm>

#include "audio/sfx_menager.h"
#include "interaction/draggable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

namespace {

bool DragInProgress(engine::GameObject* pants) {
  auto* drag = pants ? pants->GetComponent<DraggableObject>() : nullptr;
  return drag && drag->isDragging;
}

}  // namespace

// The pants follow the finger only up and down, between their rest place and 60 units above it.
void Level40::DraggablePantsClamp(engine::GameObject* go) {
  if (!DragInProgress(go)) return;
  const engine::Vec3 at = go->transform()->localPosition();
  // A finger at y 75 leaves the trousers at 60, one at -10 leaves them at 0; x is forced to 0 and
  // z is kept.
  go->transform()->SetLocalPosition({0, std::clamp(at.y, 0.f, kLiftLimit), at.z});
}

void Level40::DraggablePantsOnPointerUp(engine::GameObject* go) {
  if (!go || DragInProgress(go)) return;
  go->transform()->AnimateLocalMove({0, 0, 0}, 0.2f);
}

void Level40::EvidenceFoundPointerUp(engine::GameObject* go) {
  if (_levelFinished) return;
  _evidenceFound = true;
  // Found, the diamond comes out in front of the trousers, so that its tick stays in sight when
  // they drop back.
  if (go) go->SetAsLastSibling();
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
  StartEndSequence(engine::ObjectRef(go), 0.8);
}

void RegisterLevel40(engine::Registry& r) {
  r.Class<Level40>("Level40")
      .Base<EvidenceFlagLevel>()
      .Operation("DraggablePantsClamp", &Level40::DraggablePantsClamp)
      .Operation("DraggablePantsOnPointerUp", &Level40::DraggablePantsOnPointerUp)
      .Operation("EvidenceFoundPointerUp", &Level40::EvidenceFoundPointerUp);
}

}  // namespace lateral
