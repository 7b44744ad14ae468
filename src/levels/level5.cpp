/*
 * Plays the meeting as a set of timed tweens started by one tap: the man comes out first, then the
 * woman's walk and his turn run together, and the end sequence is delayed past both.
 */
#include "levels/level5.h"

#include "audio/sfx_menager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

using engine::GameObject;

void Level5::HandClicked() {
  if (_levelFinished) return;
  if (handObject) handObject->SetActive(false);
  if (GameObject* man = manObject.get()) {
    man->SetActive(true);
    engine::Transform* t = man->transform();
    // Growing and moving share the first second; the later turn animates the same scale, so its
    // delay keeps it from overlapping this tween.
    t->AnimateScale(0.8f, 1);
    t->AnimateLocalMove({0, -250, 0}, 1);
    // Once he is out, she comes over and he turns round to face her.
    t->AnimateScale(engine::Vec3{-0.8f, 0.8f, 0.8f}, 0.5f).SetDelay(1);
  }
  // She sets off as his move ends and arrives at 1.5 seconds, inside the 2 seconds given to the
  // end sequence.
  if (womanObject) womanObject->transform()->AnimateLocalMove({213, -250, 0}, 0.5f).SetDelay(1);
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
  StartEndSequence(tickAreaRight, 2);
}

void Level5::WrongPosterClicked(GameObject* posterGo) {
  if (!_levelFinished) WrongTry(posterGo);
}

void RegisterLevel5(engine::Registry& r) {
  r.Class<Level5>("Level5")
      .Base<LevelScript>()
      .Field("handObject", &Level5::handObject)
      .Field("manObject", &Level5::manObject)
      .Field("womanObject", &Level5::womanObject)
      .Field("tickAreaRight", &Level5::tickAreaRight)
      .Operation("HandClicked", &Level5::HandClicked)
      .Operation("WrongPosterClicked", &Level5::WrongPosterClicked);
}

}  // namespace lateral
