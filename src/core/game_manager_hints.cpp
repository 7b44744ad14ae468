// GameManager: hints, skips, the video offer, the evidence panel, the connection check and the
// hint button's pulse.
#include "audio/sfx_menager.h"
#include "core/custom_hint_controller.h"
#include "core/game_manager.h"
#include "platform/device/player_prefs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::Ease;
using engine::GameObject;

void GameManager::OpenHint() {
  if (CustomHintController* custom = CustomHintController::Current()) {
    custom->OpenCustomHintPanel(nullptr);
  } else {
    OpenTargetPanel(panelHint.get());
  }
}

// Pays in a fixed order: a stored hint first, then 50 lamps, then the video offer. With 1 stored
// hint and 60 lamps, the hint goes and the lamps stay. Reopening a paid hint costs nothing and is
// not reported.
void GameManager::HintButton() {
  GameObject* hintButton = buttonHint.get();
  GameObject* priceMark = hintButton ? hintButton->GetChild(1) : nullptr;
  if (priceMark && !priceMark->activeSelf()) {
    OpenHint();  // already bought for this level
    return;
  }
  if (GetHintCounter() > 0) {
    OpenHint();
    if (priceMark) priceMark->SetActive(false);
    UpdateHintCounter(-1);
  } else if (PlayerPrefs::GetInt("PointCounter") >= 50) {
    UpdateLampCounter(-50, false);
    OpenHint();
    if (priceMark) priceMark->SetActive(false);
  } else if (GetLampCounter() == 0 || GetLampCounter() == 25) {
    // The lamp amounts used in these methods are multiples of 25, so from such a balance only 0
    // and 25 can remain below the price. Other balances under 50 open no panel.
    OpenTargetPanel(panelVideoWatch.get());
  }
  Report("_HINT");
}

void GameManager::SkipButton() {
  const int lamps = PlayerPrefs::GetInt("PointCounter");
  if (lamps >= 100) {
    UpdateLampCounter(-100, false);
    // Switched off before the level changes, so that a second tap cannot pay again; NextLevel
    // switches it back on.
    if (GameObject* b = buttonSkip.get())
      if (auto* button = b->GetComponent<engine::Button>()) button->interactable = false;
    CloseTargetPanel(panelSkip.get());
    AdvanceAfterSkip();
    NextLevel();
  } else if (lamps == 0 || lamps == 25 || lamps == 50 || lamps == 75) {
    OpenTargetPanel(panelVideoWatch.get());
  }
  Report("_SKIPPED");
}

void GameManager::VideoLampButton() {
  UpdateLampCounter(50, false);
  Report("_GET_VIDEO_HINT");
}

void GameManager::ShowYourEvidence() {
  GameObject* panel = panelEvidence.get();
  if (!panel) return;
  // An earlier showing may still be shrinking, or waiting to shrink, and would work against the
  // new one.
  panel->transform()->StopAnimations();
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceScreen();
  panel->SetActive(true);
  panel->transform()->SetLocalScale({0, 0, 0});
  engine::ObjectRef ref(panel);
  // Grows for 0.5 seconds, holds for 1, shrinks for 0.5 and is then switched off, about 2 seconds
  // in all.
  panel->transform()->AnimateScale(1.f, 0.5f).SetEase(Ease::OutBack).OnComplete([ref] {
    if (GameObject* p = ref.get())
      p->transform()->AnimateScale(0.f, 0.5f).SetDelay(1.f).OnComplete([ref] {
        if (GameObject* q = ref.get()) q->SetActive(false);
      });
  });
}

void GameManager::CloseYourEvidence() {
  GameObject* panel = panelEvidence.get();
  if (!panel) return;
  panel->transform()->StopAnimations();
  // Closing can come while the panel is still growing, so it snaps to full size and shrinks from
  // there.
  panel->transform()->SetLocalScale({1, 1, 1});
  engine::ObjectRef ref(panel);
  panel->transform()->AnimateScale(0.f, 0.2f).OnComplete([ref] {
    if (GameObject* p = ref.get()) p->SetActive(false);
  });
}

// True means there is no connection, not that there is one. A platform without the reachability
// service counts as connected.
bool GameManager::CheckInternetConnection() {
  auto* reach = scene().services().reachability;
  if (!reach || reach->IsReachable()) return false;
  if (GameObject* panel = panelNoConnection.get()) panel->SetActive(true);
  return true;
}

engine::Sequence GameManager::HintButtonAnimation() {
  co_await engine::WaitForSecondsRealtime(3);
  for (;;) {
    // Started once: the first check outside play ends the pulse for the rest of the run.
    if (gameState != GameState::Playing) co_return;
    if (GameObject* b = buttonHint.get()) {
      engine::ObjectRef ref(b);
      b->transform()->AnimateScale(1.1f, 0.2f).OnComplete([ref] {
        if (GameObject* o = ref.get()) o->transform()->AnimateScale(1.f, 0.2f);
      });
    }
    // The wait starts together with the pulse, whose two halves take 0.4 seconds, so one pulse
    // ends well before the next.
    co_await engine::WaitForSecondsRealtime(4);
  }
}

}  // namespace lateral
