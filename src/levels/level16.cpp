/*
 * Runs the fight as a coroutine whose outcome depends on whether the cloud was dropped on its spot
 * beforehand. CloudContactPointerUp stores the charge; ClickedScreenForStartFight starts
 * LevelFight, which swaps picture objects between two real-time waits. _fighting shuts both
 * handlers out meanwhile.
 */
#include "levels/level16.h"

#include "audio/sfx_menager.h"
#include "interaction/collidable_object.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/widgets.h"

namespace lateral {

void Level16::CloudContactPointerUp() {
  // A drop that a second finger finishes during a fight must not change the fight's outcome.
  if (_fighting || _levelFinished) return;
  if (!IsDroppedOn(collidableCloud.get(), draggableCloud.get())) return;
  // Nothing clears the charge, so it holds until the next fight, however late the tap comes.
  _isCloudContacted = true;
  SetShown({lightningObject}, true);
  if (SFXMenager::instance) SFXMenager::instance->PlayLightningSound();
  SetShown({thorStartFrame}, false);
  SetShown({successThorFightFrame2}, true);
}

void Level16::ClickedScreenForStartFight() {
  if (_levelFinished || _fighting) return;
  // Set before the coroutine starts, so a second tap cannot run another fight over the same
  // pictures.
  _fighting = true;
  SetCloudCatchesTouches(false);
  StartSequence(LevelFight());
  if (SFXMenager::instance) SFXMenager::instance->PlayPunchSound();
  SetShown({lightningObject}, false);
}

engine::Sequence Level16::LevelFight() {
  SetShown({hulkStartFrame, thorStartFrame}, false);
  SetShown({coHulkFightFrame2}, true);
  // The charge is tested again after each wait and cannot change in between, because the drop
  // handler returns while _fighting is set.
  if (_isCloudContacted) {
    SetShown({successThorFightFrame2}, false);
    SetShown({successThorFightFrame3}, true);
  } else {
    SetShown({failThorFightFrame2}, true);
  }
  co_await engine::WaitForSecondsRealtime(kClashSeconds);

  SetShown({coHulkFightFrame2, successThorFightFrame3, failThorFightFrame2}, false);
  if (_isCloudContacted) {
    // successThorFightFrame2 serves twice: as the charged hero before the fight and as the winner
    // after it.
    SetShown({successHulkFightFrame3, successThorFightFrame2}, true);
  } else {
    SetShown({failHulkFightFrame3, failThorFightFrame3}, true);
    if (engine::GameObject* fallen = failThorFightFrame3.get()) WrongTry(fallen);
  }
  co_await engine::WaitForSecondsRealtime(kResultSeconds);

  if (_isCloudContacted) {
    // Returning here leaves _fighting set and the cloud untouchable, so no tap or drop disturbs
    // the ending.
    StartEndSequence(successThorFightFrame2, 1.0);
    co_return;
  }
  SetShown({coHulkFightFrame2, successThorFightFrame2, successThorFightFrame3, failThorFightFrame2,
            failHulkFightFrame3, successHulkFightFrame3, failThorFightFrame3},
           false);
  SetShown({hulkStartFrame, thorStartFrame}, true);
  // Reached only after a lost fight: from here a tap or a drop is accepted again.
  _fighting = false;
  SetCloudCatchesTouches(true);
}

// Turning raycastTarget off stops new touches only; a drag already under way can still end, which
// is why CloudContactPointerUp tests _fighting too.
void Level16::SetCloudCatchesTouches(bool catches) {
  if (engine::GameObject* cloud = draggableCloud.get())
    if (auto* image = cloud->GetComponent<engine::Image>()) image->raycastTarget = catches;
}

void RegisterLevel16(engine::Registry& r) {
  r.Class<Level16>("Level16")
      .Base<LevelScript>()
      .Field("hulkStartFrame", &Level16::hulkStartFrame)
      .Field("thorStartFrame", &Level16::thorStartFrame)
      .Field("coHulkFightFrame2", &Level16::coHulkFightFrame2)
      .Field("failHulkFightFrame3", &Level16::failHulkFightFrame3)
      .Field("failThorFightFrame2", &Level16::failThorFightFrame2)
      .Field("failThorFightFrame3", &Level16::failThorFightFrame3)
      .Field("successHulkFightFrame3", &Level16::successHulkFightFrame3)
      .Field("successThorFightFrame2", &Level16::successThorFightFrame2)
      .Field("successThorFightFrame3", &Level16::successThorFightFrame3)
      .Field("lightningObject", &Level16::lightningObject)
      .Field("draggableCloud", &Level16::draggableCloud)
      .Field("collidableCloud", &Level16::collidableCloud)
      .Operation("CloudContactPointerUp", &Level16::CloudContactPointerUp)
      .Operation("ClickedScreenForStartFight", &Level16::ClickedScreenForStartFight);
}

}  // namespace lateral
