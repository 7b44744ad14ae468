#include "levels/level45.h"

#include "audio/sfx_menager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"

namespace lateral {

// What the moved hand uncovers is drawn in the scene under it; only the find is recorded here.
void Level45::DraggableHandOnDrag(engine::GameObject* go) {
  if (_evidenceFound || !go) return;
  const engine::Vec3 at = go->transform()->localPosition();
  if (engine::Vec2::Distance({at.x, at.y}, kHandRest) < kUncoverDistance) return;
  _evidenceFound = true;
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
}

void RegisterLevel45(engine::Registry& r) {
  r.Class<Level45>("Level45")
      .Base<EvidenceFlagLevel>()
      .Operation("DraggableHandOnDrag", &Level45::DraggableHandOnDrag);
}

}  // namespace lateral
