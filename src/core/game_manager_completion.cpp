// GameManager: the completion sequence, the success panel's claim and like/dislike, next level.
#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "core/reward_screens.h"
#include "platform/device/feedback.h"
#include "platform/device/player_prefs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::Ease;
using engine::GameObject;
using engine::Vec3;

namespace {
void SetInteractable(const engine::ObjectRef& object, bool interactable) {
  if (GameObject* o = object.get())
    if (auto* b = o->GetComponent<engine::Button>()) b->interactable = interactable;
}
void SetScale(const engine::ObjectRef& object, Vec3 s) {
  if (GameObject* o = object.get()) o->transform()->SetLocalScale(s);
}
}  // namespace

// The sequence's handle is kept so that NextLevel can stop it during its opening wait, before the
// level counters move.
void GameManager::OnLevelFinished() {
  ++_finishedReports;
  _completion = StartSequence(CompletionSequence());
  Report("_COMPLETED");
}

engine::Sequence GameManager::CompletionSequence() {
  gameState = GameState::Finish;
  co_await engine::WaitForSeconds(0.8);

  // The wheel comes after the first completion of every seventh level, not on replays.
  if (CurrentActiveLevel % 7 == 0 && CurrentActiveLevel >= LastActiveLevel)
    if (GameObject* wheel = panelWheel.get()) wheel->SetActive(true);
  PlayHaptic(engine::HapticType::Success);
  // The wheel test above needs the number of the level just solved, so the advance comes after it.
  // At maxLevelCount the number stays, and NextLevel loads that level again.
  if (CurrentActiveLevel < maxLevelCount) ++CurrentActiveLevel;
  if (GameObject* confetti = confettiPrefab.get()) confetti->SetActive(true);

  if (GiftScreen* gift = GiftScreen::current) {
    gift->SetInitialValues();
    gift->DisableSuccessButtons();
  }

  // Scaled to nothing before the panel is activated, so that it grows in and does not flash at
  // full size.
  SetScale(panelFinish, {0, 0, 0});
  SetScale(likeGameObject, {0, 0, 0});
  SetScale(dislikeGameObject, {0, 0, 0});
  if (GameObject* panel = panelFinish.get()) {
    panel->SetActive(true);
    if (SFXMenager::instance) SFXMenager::instance->PlayWinnerSound();
    panel->transform()->AnimateScale(Vec3{1, 1, 0}, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { PanelOpenStep(); });
  }

  if (LastActiveLevel < CurrentActiveLevel) {
    ++LastActiveLevel;
    PlayerPrefs::SetInt("LevelCounter", LastActiveLevel);  // saved with the next counter change
  }
}

void GameManager::PanelOpenStep() {
  engine::ObjectRef like = likeGameObject, dislike = dislikeGameObject;
  if (GameObject* l = like.get()) {
    l->transform()->AnimateScale(1.f, 0.3f).SetEase(Ease::InOutBounce).OnComplete([like, dislike] {
      // Both wobbles are set off by the like button's callback, delayed by 0.5 and 1 second, so
      // the second begins as the first ends. Each reference is resolved again because its object
      // may be gone by then.
      if (GameObject* a = like.get()) a->transform()->PunchRotation({30, 30, 30}, 0.5f, 10, 1).SetDelay(0.5f);
      if (GameObject* b = dislike.get()) b->transform()->PunchRotation({30, 30, 30}, 0.5f, 10, 1).SetDelay(1.f);
    });
  }
  if (GameObject* d = dislike.get()) d->transform()->AnimateScale(1.f, 0.3f).SetEase(Ease::InOutBounce);

  // Both counters have advanced by now: only a level at least two below the highest reached
  // skips the gift bar.
  if (CurrentActiveLevel < LastActiveLevel) {
    // Replaying level 3 with 8 reached compares 4 with 8 and comes here; replaying level 7
    // compares 8 with 8 and goes to the gift bar.
    ShowSuccessPanelButtonsWithDelay(0.25f);
  } else if (GiftScreen* gift = GiftScreen::current) {
    gift->ProgressToGift();
  }
}

void GameManager::ShowSuccessPanelButtonsWithDelay(float delay) {
  if (Instance) Instance->StartSequence(Instance->ShowButtonsAfter(delay));
}

engine::Sequence GameManager::ShowButtonsAfter(float delay) {
  co_await engine::WaitForSeconds(delay);
  // Read after the wait, since a gift screen destroyed meanwhile clears the pointer.
  if (GiftScreen* gift = GiftScreen::current) gift->EnableSuccessButtons();
}

void GameManager::ClaimButton() {
  UpdateLampCounter(75, false);
  // Stays off until NextLevel, so the button pays its 75 lamps once per completion.
  SetInteractable(buttonClaim, false);
  Report("_CLAIM");
}

void GameManager::LikeDislikeLevel(bool status) {
  if (GameObject* l = likeGameObject.get()) l->transform()->AnimateScale(0.f, 0.3f);
  if (GameObject* d = dislikeGameObject.get()) d->transform()->AnimateScale(0.f, 0.3f);
  if (SFXMenager::instance) SFXMenager::instance->PlayButtonPopSound();
  Report(status ? "_LIKED" : "_DISLIKED");
}

// Loads whatever CurrentActiveLevel holds and does not advance it, so the number must have moved
// before the call.
void GameManager::NextLevel() {
  // A completion still waiting belongs to the level that goes now: it must not advance again.
  if (_completion.IsRunning()) StopSequence(_completion);
  if (GameObject* level = levelObj.get()) scene().Destroy(level);
  CloseTargetPanel(panelFinish.get());
  SetInteractable(buttonClaim, true);
  SetInteractable(buttonSkip, true);
  if (GameObject* claim = buttonClaim.get()) claim->SetActive(true);
  if (GameObject* giftClaim = buttonProgressGiftClaim.get()) giftClaim->SetActive(false);
  if (GameObject* hint = panelHint.get()) hint->SetActive(false);
  // A visible price mark means the hint is unpaid; HintButton hides it on payment, so a new level
  // has to show it again.
  if (GameObject* hintButton = buttonHint.get())
    if (GameObject* priceMark = hintButton->GetChild(1)) priceMark->SetActive(true);
  if (SFXMenager::instance) SFXMenager::instance->PlaySkipLevelSound();
  LoadLevel(CurrentActiveLevel);
}

}  // namespace lateral
