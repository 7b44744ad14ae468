/*
 * Turns saved progress into a moving bar and, at 100 or more, into a gift. SetInitialValues must
 * run before ProgressToGift, because the second reads its base from the text the first wrote. A
 * full bar leads to ShowGetGiftPanel, from which the player either declines through
 * NoThanksOnClick or goes on to GetItOnClick, whose delayed GetGift pays the lamps before
 * CloseGetGiftPanel tidies up. The wheel enters at ProgressGiftOnWheel instead. _isComesFromWheel
 * remembers the entry point, and ResetProgress reads it to decide whether the saved bar is
 * cleared.
 */
#include "rewards/progress_gift_controller.h"

#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "platform/device/feedback.h"
#include "platform/device/player_prefs.h"
#include "platform/engine/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/localised_text.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::Ease;
using engine::GameObject;

ProgressGiftController* ProgressGiftController::Instance = nullptr;

// A half goes up only when the whole part is odd: 12.5 has the even floor 12 and stays 12, while
// 13.5 has floor 13 and becomes 14. Working from the floor makes negative values follow the same
// rule, so -1.5 gives -2.
int RoundHalfToEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  long long r = static_cast<long long>(floor);
  if (diff > 0.5 || (diff == 0.5 && (r % 2 != 0))) ++r;
  return static_cast<int>(r);
}

namespace {
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
void SetFill(const engine::Ref<engine::Image>& image, float v) {
  if (engine::Image* i = image.get()) i->fillAmount = Clamp01(v);
}
float FillOf(const engine::Ref<engine::Image>& image) { return image.get() ? image->fillAmount : 0.f; }
}  // namespace

void ProgressGiftController::Start() {
  _progressAmount = progressAmountPercent / 100.f;
  // The bar may stand a little above 100 until the gift is taken; a damaged save (negative, not a
  // number, or huge) is brought back to a full bar at most, so the gift is still offered.
  const float stored = PlayerPrefs::GetFloat("LAST_PROGRESS_AMOUNT");
  // ProgressToGift starts from a text of at most 100, so one step above that is the most it can
  // save. With the step of 7, 107 is kept, 250 becomes 100, and -3 or NaN becomes 0.
  const float top = 100.f + progressAmountPercent;
  const float repaired = !std::isfinite(stored) || stored < 0 ? 0.f : stored > top ? 100.f : stored;
  if (repaired != stored) {  // also true for a stored NaN
    engine::Debug::LogWarning("LAST_PROGRESS_AMOUNT holds " + std::to_string(stored) + "; the gift bar stands at " +
                              std::to_string(static_cast<int>(repaired)) + " instead");
    PlayerPrefs::SetFloat("LAST_PROGRESS_AMOUNT", repaired);
  }
}

void ProgressGiftController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  if (GiftScreen::current == this) GiftScreen::current = nullptr;
}

ProgressGiftController::~ProgressGiftController() {
  if (Instance == this) Instance = nullptr;
}

void ProgressGiftController::SetBarText(float fill) { ShowPercent(RoundHalfToEven(Clamp01(fill) * 100.0)); }

// "12%" in English, "%12" in Chinese and Turkish: the language's own way (ui.success.progress).
void ProgressGiftController::ShowPercent(int percent) {
  if (engine::Text* t = progressAmountText.get())
    engine::ShowLocalised(*t, "ui.success.progress", "{n}%", {{"n", std::to_string(percent)}});
}

float ProgressGiftController::StoredProgress() const {
  // Start repaired the stored amount; this only guards against one written since.
  const float stored = PlayerPrefs::GetFloat("LAST_PROGRESS_AMOUNT");
  return std::isfinite(stored) ? stored : 0.f;
}

// The text is written from the clamped fill, not from the stored amount, so a saved 107 shows as
// 100 and ProgressToGift then counts on from 100.
void ProgressGiftController::SetInitialValues() {
  const float x = StoredProgress() / 100.f;
  SetFill(giftFill, x);
  SetFill(progressBarFill, x);
  SetBarText(FillOf(progressBarFill));
}

// Adds one step. With 21 stored and a step of 7, the text reads 21, 28 is saved, and both images
// run to 0.28. The new amount is saved before the animation, so the step counts even if the
// animation never finishes.
void ProgressGiftController::ProgressToGift() {
  const float a = StoredProgress();
  // The bar's text is the base (SetInitialValues wrote it just before).
  int shown = 0;
  if (engine::Text* t = progressAmountText.get()) {
    std::string digits;
    // Only digits are kept because the percent sign may stand on either side of the number.
    for (char c : t->text)
      if (c >= '0' && c <= '9') digits += c;
    try {
      shown = digits.empty() ? 0 : std::stoi(digits);
    } catch (...) {
      shown = 0;  // a text that is not a number counts as an empty bar
    }
  }
  const int n = shown + progressAmountPercent;
  PlayerPrefs::SetFloat("LAST_PROGRESS_AMOUNT", static_cast<float>(n));

  // The images keep their fill within 0..1 as the tween runs (the target may lie past 1).
  const float target = a / 100.f + _progressAmount;
  if (engine::Image* gift = giftFill.get()) gift->AnimateFillAmount(target, 1.f).SetEase(Ease::InBack);
  engine::Image* bar = progressBarFill.get();
  // Without a bar there is no tween to wait for, so the outcome its OnComplete would bring is
  // applied at once.
  if (!bar) {
    if (n < 100) EnableSuccessButtons();
    else ShowGetGiftPanel();
    return;
  }
  engine::Ref<engine::Image> barRef(bar);
  // InBack first swings below the starting value, hence the clamp in the update. The buttons or
  // the offer appear only once the run has ended.
  bar->AnimateFillAmount(target, 1.f)
      .SetEase(Ease::InBack)
      .OnUpdate([this, barRef] {
        const int percent = RoundHalfToEven(Clamp01(FillOf(barRef)) * 100.0);
        ShowPercent(percent);
      })
      .OnComplete([this, n] {
        if (n < 100) {
          EnableSuccessButtons();
        } else {
          ShowPercent(100);
          ShowGetGiftPanel();
        }
      });
}

// Prepares the offer on the success panel; getGiftPanel itself opens later, in GetItOnClick. If
// that panel is already open, a gift is being handed out and nothing is changed.
void ProgressGiftController::ShowGetGiftPanel() {
  if (GameObject* panel = getGiftPanel.get(); panel && panel->activeSelf()) return;
  DisableSuccessButtons();
  if (GameObject* c = claimButton.get()) c->SetActive(false);
  if (GameObject* o = openGiftButton.get()) {
    o->SetActive(true);
    // GetItOnClick switches the button off after a tap, so each new offer has to switch it on
    // again.
    if (auto* b = o->GetComponent<engine::Button>()) b->interactable = true;
  }
  if (GameObject* corner = animatingCornerGift.get()) corner->SetActive(true);
  if (engine::Image* gift = giftFill.get())
    if (GameObject* holder = gift->gameObject()->parent()) holder->SetActive(false);
  if (GameObject* no = noThanksButton.get()) {
    no->SetActive(true);
    no->transform()->SetLocalScale({0, 0, 0});
    no->transform()->AnimateScale(1.f, 0.5f).SetEase(Ease::OutBack).SetDelay(2.f);
  }
}

// The button is disabled early so that a second tap cannot schedule a second payout. Clearing the
// wheel flag makes the later close drain the bar and erase the saved progress.
void ProgressGiftController::GetItOnClick() {
  _isComesFromWheel = false;
  if (GameObject* o = openGiftButton.get())
    if (auto* b = o->GetComponent<engine::Button>()) b->interactable = false;
  if (GameObject* panel = getGiftPanel.get()) {
    panel->SetActive(true);
    if (GameManager::Instance) GameManager::Instance->OpenTargetPanel(panel);
  }
  ScheduleGift();
  EnableSuccessButtons();
  if (GameObject* no = noThanksButton.get()) no->SetActive(false);
  if (auto* analytics = scene().services().analytics)
    analytics->LogEvent(
        "LEVEL_" + std::to_string(GameManager::Instance ? GameManager::Instance->CurrentActiveLevel : 0) + "_COMPLETED",
        "Count", 1);
}

// Leaves the bar, the offer and the success buttons alone; the raised flag makes the close skip
// the drain and keep the saved progress.
void ProgressGiftController::ProgressGiftOnWheel() {
  _isComesFromWheel = true;
  if (GameObject* panel = getGiftPanel.get()) {
    panel->SetActive(true);
    if (GameManager::Instance) GameManager::Instance->OpenTargetPanel(panel);
  }
  ScheduleGift();
}

// The pending flag lets CloseGetGiftPanel tell an unpaid gift from a paid one. The call is made by
// name, so the string must stay equal to the one in CancelInvoke and to the registered name.
void ProgressGiftController::ScheduleGift() {
  _giftPending = true;
  Invoke("GetGift", 1.f);
}

void ProgressGiftController::GetGift() {
  _giftPending = false;
  if (engine::Animator* box = giftBoxAnimator.get()) box->SetTrigger("getIt");
  // The range excludes its upper end, so the draw is 0, 1 or 2; a 2 pays 50 + 25 * 2 = 100.
  const int payout = 50 + 25 * engine::Random::Range(0, 3);
  if (GameObject* display = rewardType2.get()) display->SetActive(true);
  if (engine::Text* t = rewardAmount.get()) t->text = "+" + std::to_string(payout);
  if (GameManager::Instance) GameManager::Instance->UpdateLampCounter(payout, true);
  PlayHaptic(engine::HapticType::MediumImpact);
}

// Both ways out first settle a pending payout. A wheel gift then closes at once; a bar gift drains
// the bar for 0.25 s, shrinks the panel for 0.5 s, and only then clears the saved progress and
// brings the claim button back.
void ProgressGiftController::CloseGetGiftPanel() {
  GameObject* panel = getGiftPanel.get();
  if (_giftPending && panel && panel->activeSelf()) {
    // Closed before the box opened: the gift is paid now, not later behind a closed panel (where
    // its payout display would stay up for the next opening).
    CancelInvoke("GetGift");
    GetGift();
  }
  if (_isComesFromWheel) {
    if (engine::Animator* box = giftBoxAnimator.get()) box->SetTrigger("backToJump");
    if (panel) panel->SetActive(false);
    EnableSuccessButtons();
    ResetProgress();  // from the wheel this only hides the payout display
    return;
  }
  // A close on a hidden or missing panel must not start the drain or wipe the progress.
  if (!panel || !panel->activeSelf()) return;
  if (engine::Image* gift = giftFill.get()) gift->AnimateFillAmount(0.f, 0.25f).SetEase(Ease::Linear);
  // The callbacks run after this call has returned, so they hold a reference and look the panel up
  // again, doing nothing if it is gone.
  engine::ObjectRef panelRef(panel);
  auto drainDone = [this, panelRef] {
    if (GameObject* p = panelRef.get())
      p->transform()->AnimateScale(0.f, 0.5f).SetEase(Ease::InBack).OnComplete([this, panelRef] {
        ResetProgress();
        if (engine::Animator* box = giftBoxAnimator.get()) box->SetTrigger("backToJump");
        if (GameObject* q = panelRef.get()) q->SetActive(false);
        // The gift is taken: its spent button goes and the claim takes its place again, as after
        // declining.
        if (GameObject* o = openGiftButton.get()) o->SetActive(false);
        if (GameObject* c = claimButton.get()) c->SetActive(true);
        EnableSuccessButtons();
      });
  };
  if (engine::Image* bar = progressBarFill.get()) {
    engine::Ref<engine::Image> barRef(bar);
    bar->AnimateFillAmount(0.f, 0.25f)
        .SetEase(Ease::Linear)
        .OnUpdate([this, barRef] { SetBarText(FillOf(barRef)); })
        .OnComplete(drainDone);
  } else {
    drainDone();
  }
}

void ProgressGiftController::NoThanksOnClick() {
  // An earlier wheel gift may have left the flag set, and ResetProgress would then keep the full
  // bar.
  _isComesFromWheel = false;
  if (GameObject* no = noThanksButton.get()) no->SetActive(false);
  if (GameObject* c = claimButton.get()) c->SetActive(true);
  if (GameObject* o = openGiftButton.get()) o->SetActive(false);
  EnableSuccessButtons();
  ResetProgress();
}

void ProgressGiftController::ResetProgress() {
  // After a wheel gift the bar and its saved amount belong to a gift still being earned, so they
  // stay.
  if (!_isComesFromWheel) {
    SetFill(giftFill, 0);
    SetFill(progressBarFill, 0);
    ShowPercent(0);
    PlayerPrefs::SetFloat("LAST_PROGRESS_AMOUNT", 0);
    // The offer is over: the small gift icon comes back on the empty bar and the corner gift goes
    // (the offer hid the one and showed the other).
    if (engine::Image* gift = giftFill.get())
      if (GameObject* holder = gift->gameObject()->parent()) holder->SetActive(true);
    if (GameObject* corner = animatingCornerGift.get()) corner->SetActive(false);
  }
  if (GameObject* display = rewardType2.get()) display->SetActive(false);
}

void ProgressGiftController::EnableSuccessButtons() {
  for (auto& ref : successPanelButtons) {
    GameObject* b = ref.get();
    if (!b) continue;
    if (auto* button = b->GetComponent<engine::Button>()) button->interactable = true;
    b->transform()->SetLocalScale({0, 0, 0});
    b->transform()->AnimateScale(1.f, 0.25f).SetEase(Ease::OutBack);
  }
}

// Hides the buttons by size alone: they stay active and keep their interactable state, and
// EnableSuccessButtons grows them back.
void ProgressGiftController::DisableSuccessButtons() {
  for (auto& ref : successPanelButtons)
    if (GameObject* b = ref.get()) b->transform()->SetLocalScale({0, 0, 0});
}

// The strings are names in their own right, so renaming a C++ member does not rename what is
// looked up. GetGift is listed too, since it runs by name.
void RegisterProgressGiftController(engine::Registry& r) {
  r.Class<ProgressGiftController>("ProgressGiftController")
      .Field("progressAmountPercent", &ProgressGiftController::progressAmountPercent)
      .Field("giftBoxAnimator", &ProgressGiftController::giftBoxAnimator)
      .Field("successPanelButtons", &ProgressGiftController::successPanelButtons)
      .Field("giftFill", &ProgressGiftController::giftFill)
      .Field("progressBarFill", &ProgressGiftController::progressBarFill)
      .Field("progressAmountText", &ProgressGiftController::progressAmountText)
      .Field("rewardAmount", &ProgressGiftController::rewardAmount)
      .Field("rewardType2", &ProgressGiftController::rewardType2)
      .Field("getGiftPanel", &ProgressGiftController::getGiftPanel)
      .Field("claimButton", &ProgressGiftController::claimButton)
      .Field("openGiftButton", &ProgressGiftController::openGiftButton)
      .Field("noThanksButton", &ProgressGiftController::noThanksButton)
      .Field("animatingCornerGift", &ProgressGiftController::animatingCornerGift)
      .Operation("SetInitialValues", &ProgressGiftController::SetInitialValues)
      .Operation("ProgressToGift", &ProgressGiftController::ProgressToGift)
      .Operation("DisableSuccessButtons", &ProgressGiftController::DisableSuccessButtons)
      .Operation("EnableSuccessButtons", &ProgressGiftController::EnableSuccessButtons)
      .Operation("GetItOnClick", &ProgressGiftController::GetItOnClick)
      .Operation("NoThanksOnClick", &ProgressGiftController::NoThanksOnClick)
      .Operation("CloseGetGiftPanel", &ProgressGiftController::CloseGetGiftPanel)
      .Operation("ProgressGiftOnWheel", &ProgressGiftController::ProgressGiftOnWheel)
      .Operation("GetGift", &ProgressGiftController::GetGift);
}

}  // namespace lateral
