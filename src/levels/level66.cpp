/*
 * Turns one successful drop of the frog into a timed change of pictures. DraggableFrogPointerUp
 * shows the kiss and schedules GetNextFrame, which shows the twins and starts the ending.
 * _evidenceFound is set before anything is scheduled, so a second drop cannot schedule it again.
 */
#include "levels/level66.h"

#include "audio/sfx_menager.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

void Level66::DraggableFrogPointerUp() {
  if (_evidenceFound || !IsTouching(frogObject.get(), colliderObject.get())) return;
  _evidenceFound = true;
  frogObject->transform()->AnimateLocalMove(engine::Vec3{150, -25, 0}, 0.2f);
  if (engine::GameObject* princess = princessImage.get())
    if (auto* image = princess->GetComponent<engine::Image>()) image->sprite = princessKissSprite;
  // The method is named by a string the compiler does not check, so a rename must change this and
  // the registration too. The 1 s leaves time for the frog's 0.2 s move to end and the kiss to be
  // seen.
  Invoke("GetNextFrame", 1);
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
}

void Level66::GetNextFrame() {
  SetShown({princessImage, frogObject}, false);
  SetShown({twinsObject}, true);
  StartEndSequence(twinsObject, 0.5);
}

void RegisterLevel66(engine::Registry& r) {
  r.Class<Level66>("Level66")
      .Base<LevelScript>()
      .Field("frogObject", &Level66::frogObject)
      .Field("colliderObject", &Level66::colliderObject)
      .Field("princessImage", &Level66::princessImage)
      .Field("princessKissSprite", &Level66::princessKissSprite)
      .Field("twinsObject", &Level66::twinsObject)
      .Operation("DraggableFrogPointerUp", &Level66::DraggableFrogPointerUp)
      .Operation("GetNextFrame", &Level66::GetNextFrame);
}

}  // namespace lateral
