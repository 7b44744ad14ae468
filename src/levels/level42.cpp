/*
 * Holds the dragged blanket on its vertical track and takes its first drag move as the find,
 * raising the inherited _evidenceFound flag with the sound and the growing evidence object.
 */
#include "levels/level42.h"

#include <algorithm>

#include "audio/sfx_menager.h"
#include "interaction/draggable_object.h"
#include "platform/engine/easing.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace lateral {

// The blanket follows the finger only vertically, within its range; its first move gives the
// boy away.
void Level42::DraggableAreaClampX(engine::GameObject* go) {
  auto* drag = go ? go->GetComponent<DraggableObject>() : nullptr;
  if (!drag || !drag->isDragging) return;
  const engine::Vec3 at = go->transform()->localPosition();
  // Clamping comes before the evidence check, so the blanket stays in range after the find too: a
  // y of -300 becomes -214 and a y of 0 becomes -85.
  go->transform()->SetLocalPosition({0, std::clamp(at.y, kLowest, kHighest), at.z});
  if (_evidenceFound) return;
  // Raised on the first move, so later moves only clamp.
  _evidenceFound = true;
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
  if (engine::GameObject* mark = evidence.get()) mark->transform()->AnimateScale(1.f, 0.5f).SetEase(engine::Ease::InOutBounce);
}

void RegisterLevel42(engine::Registry& r) {
  r.Class<Level42>("Level42")
      .Base<EvidenceFlagLevel>()
      .Field("evidence", &Level42::evidence)
      .Operation("DraggableAreaClampX", &Level42::DraggableAreaClampX);
}

}  // namespace lateral
