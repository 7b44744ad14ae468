/*
 * Puts the interface canvas into camera mode at the start, then measures the mirror on each drag
 * call until it is near enough to the hook to raise the inherited _evidenceFound flag.
 */
#include "levels/level44.h"

#include "audio/sfx_menager.h"
#include "platform/engine/easing.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

void Level44::Start() {
  if (engine::GameObject* canvasObject = scene().FindWithTag("GameCanvas"))
    if (auto* canvas = canvasObject->GetComponent<engine::Canvas>())
      canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  LevelScript::Start();
}

void Level44::DraggableMirrorOnDrag(engine::GameObject* go) {
  if (_evidenceFound || !go) return;
  const engine::Vec3 at = go->transform()->localPosition();
  // Only x and y are measured, and the limit itself counts: a mirror at (193, 114) is off by 30
  // and 40, exactly 50 units away, and is accepted.
  if (engine::Vec2::Distance({at.x, at.y}, kHook) > kReach) return;
  // From here on drag moves return early, so the growth and the sound run once.
  _evidenceFound = true;
  if (engine::GameObject* reflection = evidenceSprite.get())
    reflection->transform()->AnimateScale(kEvidenceScale, 1.f).SetEase(engine::Ease::InOutBounce);
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
}

void RegisterLevel44(engine::Registry& r) {
  r.Class<Level44>("Level44")
      .Base<EvidenceFlagLevel>()
      .Field("evidenceSprite", &Level44::evidenceSprite)
      .Operation("DraggableMirrorOnDrag", &Level44::DraggableMirrorOnDrag);
}

}  // namespace lateral
