/*
 * Counts bars as they are pulled off and ends the level when the big one completes the count. Both
 * release handlers go through PullOff, which refuses a bar whose image takes no raycasts, and a
 * separate operation switches that flag on for a bar.
 */
#include "levels/level15.h"

#include "audio/sfx_menager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;

bool Level15::PullOff(GameObject* bar) {
  if (!bar) return false;
  auto* image = bar->GetComponent<engine::Image>();
  if (image && !image->raycastTarget) return false;
  // Switched off before the shrink starts, so a second release on a bar still shrinking is not
  // counted again.
  if (image) image->raycastTarget = false;
  bar->transform()->AnimateScale(0.f, kShrinkSeconds);
  return true;
}

void Level15::SmallBarPointerUp(GameObject* bar) {
  if (!PullOff(bar)) return;
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
  ++_pulledBarCount;
}

void Level15::BigBarPointerUp(GameObject* bar) {
  if (!PullOff(bar)) return;
  // Counted before the check below, so the big bar includes itself: with three small bars gone,
  // the count goes from 3 to 4.
  ++_pulledBarCount;
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
  // Only this handler checks: the big bar must be the fourth bar pulled.
  if (_pulledBarCount != kBars) return;
  StartEndSequence(notStrongerMan, 0.5, [this] {
    if (strongerMan) strongerMan->SetActive(false);
    if (notStrongerMan) notStrongerMan->SetActive(true);
  });
}

void Level15::ActivateBigBarPointerUp(GameObject* go) {
  // Until this flag is on, PullOff returns false for the bar and its release changes nothing.
  if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) image->raycastTarget = true;
}

void RegisterLevel15(engine::Registry& r) {
  r.Class<Level15>("Level15")
      .Base<LevelScript>()
      .Field("strongerMan", &Level15::strongerMan)
      .Field("notStrongerMan", &Level15::notStrongerMan)
      .Operation("SmallBarPointerUp", &Level15::SmallBarPointerUp)
      .Operation("BigBarPointerUp", &Level15::BigBarPointerUp)
      .Operation("ActivateBigBarPointerUp", &Level15::ActivateBigBarPointerUp);
}

}  // namespace lateral
