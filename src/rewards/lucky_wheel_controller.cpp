// Sections: the section table, opening and closing, lamp chasers, spinning, prizes, registration.
#include "rewards/lucky_wheel_controller.h"

#include <string>

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"
#include "rewards/progress_gift_controller.h"

namespace lateral {

using engine::Ease;
using engine::GameObject;
using engine::Vec3;

LuckyWheelController* LuckyWheelController::Instance = nullptr;

// ---- the section table ---------------------------------------------------------------------------

namespace {

// The base angles step down by 40 and 50 degrees in turn; the art is drawn to match.
constexpr WheelSection kSections[kWheelSectionCount] = {
    {1760, WheelPrize::Lamps, 25}, {1720, WheelPrize::Skip, 1},  {1670, WheelPrize::Lamps, 25},
    {1630, WheelPrize::Gift, 0},   {1580, WheelPrize::Hints, 2}, {1540, WheelPrize::Lamps, 50},
    {1490, WheelPrize::Hints, 1},  {1450, WheelPrize::Lamps, 100},
};

constexpr float kIdleStartAngle = 22.5f;
constexpr float kIdleTurnSeconds = 4;
constexpr float kSpinSeconds = 4;
constexpr double kChaserStepSeconds = 0.5;  // real time
constexpr const char* kSpinLabel = "转 ";
constexpr const char* kSpinAgainLabel = "重试    ";

void SetZ(GameObject* o, float degrees) { o->transform()->SetLocalEulerAngles({0, 0, degrees}); }

}  // namespace

// Draw 21 gives 21 % 8 = 5, the 50-lamp section. Over the draws 0 to 99, sections 0 to 3 come up
// 13 times each and 4 to 7 come up 12 times.
int WheelSectionOfDraw(int draw) { return draw % kWheelSectionCount; }

// A section outside the table falls back to the first entry, so the returned reference is valid
// for every input.
const WheelSection& WheelSectionInfo(int section) {
  return section >= 0 && section < kWheelSectionCount ? kSections[section] : kSections[0];
}

// ---- opening and closing -------------------------------------------------------------------------

void LuckyWheelController::OnDestroy() {
  // Cleared only while it points here, so another wheel that has taken the pointer over keeps it.
  if (Instance == this) Instance = nullptr;
  if (WheelScreen::current == this) WheelScreen::current = nullptr;
}

LuckyWheelController::~LuckyWheelController() {
  // Repeats the check for an object that is destroyed without OnDestroy having run.
  if (Instance == this) Instance = nullptr;
}

void LuckyWheelController::OnEnable() {
  StartIdleTurning();

  // Reset before the chasers start, because they run on these fields, which keep their values from
  // the last opening. With the flag false the left index climbs from 0 while the right one falls
  // from 2.
  lambCycle = false;
  leftLambsIndex = 0;
  rightLambIndex = 2;
  leftLambRoutine = StartSequence(LeftLampChaser());
  rightLambRoutine = StartSequence(RightLampChaser());

  gameObject()->SetActive(true);
  transform()->SetLocalScale({0, 0, 0});
  transform()->AnimateScale(1.f, 0.3f);
  if (GameObject* spin = spinButton.get()) {
    spin->SetActive(true);
    // A spin cut short by the panel closing would leave the button shrunk for the next opening.
    spin->transform()->SetLocalScale({1, 1, 1});
  }
  SetSpinLabel(kSpinLabel);
  if (GameObject* no = noThanksButton.get()) {
    // Ends a grow-in left from the previous opening, which would otherwise compete with the one
    // started below.
    no->transform()->StopAnimations();
    if (auto* button = no->GetComponent<engine::Button>()) button->interactable = true;
    no->transform()->SetLocalScale({0, 0, 0});
    // The button stays at scale 0 for 1.5 s and reaches full size 2 s after opening.
    no->transform()->AnimateScale(1.f, 0.5f).SetDelay(1.5f);
  }
}

void LuckyWheelController::StartIdleTurning() {
  GameObject* wheel = rotateParent.get();
  if (!wheel) return;
  wheel->transform()->StopAnimations();
  SetZ(wheel, kIdleStartAngle);
  // One loop runs from 22.5 to 382.5 degrees, which is the same position, so the jump back at each
  // restart cannot be seen. It turns until StopAnimations is called.
  wheel->transform()
      ->AnimateLocalRotation({0, 0, kIdleStartAngle + 360}, kIdleTurnSeconds, engine::RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart);
}

void LuckyWheelController::OnDisable() {
  // OnEnable starts a new pair of chasers, so a pair left running would step the same indexes
  // twice as fast.
  StopLightsAnimCycle();
  // A video already paid for the spin: its prize is granted even if the panel goes mid-turn.
  if (_spin.IsActive()) _spin.Kill(/*complete=*/true);
  // Comes after the forced completion: were the turn stopped first, _spin might no longer be
  // active and the prize would be lost.
  if (GameObject* wheel = rotateParent.get()) wheel->transform()->StopAnimations();
}

void LuckyWheelController::CloseWheelPanel() {
  // The callback runs 0.3 s later, when the panel may already be destroyed, so it checks this
  // reference before it touches any member.
  engine::ObjectRef self(gameObject());
  transform()->AnimateScale(0.f, 0.3f).OnComplete([this, self] {
    if (!self) return;
    gameObject()->SetActive(false);
    if (GameObject* spin = spinButton.get()) spin->transform()->SetLocalScale({1, 1, 1});
    if (GameObject* no = noThanksButton.get()) no->transform()->SetLocalScale({1, 1, 1});
  });
}

void LuckyWheelController::SetSpinLabel(const char* label) {
  if (GameObject* spin = spinButton.get())
    if (GameObject* holder = spin->GetChild(0))
      if (auto* text = holder->GetComponent<engine::Text>()) text->text = label;
}

// ---- lamp chasers --------------------------------------------------------------------------------
//
// One step every 0.5 s of real time; both chasers flip the shared flag at the same step.
//   step          1  2  3  4  5  6  7
//   left lamp     0  1  2  1  0  1  2
//   right lamp    2  1  0  1  2  1  0
//   lambCycle     f  f  t  t  f  f  t   (after the step's flip)

void LuckyWheelController::LightOnly(std::vector<engine::Ref<engine::Image>>& lamps, int index) {
  // Only lamps showing lambOn are switched off; one with any other sprite keeps it. An index
  // outside the list then leaves the whole row unlit.
  for (auto& lamp : lamps)
    if (engine::Image* image = lamp.get(); image && image->sprite == lambOn) image->sprite = lambOff;
  if (index >= 0 && index < static_cast<int>(lamps.size()))
    if (engine::Image* image = lamps[index].get()) image->sprite = lambOn;
}

// Runs until StopLightsAnimCycle ends it. The flag is set before the index moves: at index 2 it
// turns true, lamp 2 lights and the index goes back to 1 instead of on to 3. Only the first three
// lamps of the list are ever lit.
engine::Sequence LuckyWheelController::LeftLampChaser() {
  for (bool first = true;; first = false) {
    if (!first) {
      if (leftLambsIndex == 2) lambCycle = true;
      if (leftLambsIndex == 0) lambCycle = false;
    }
    LightOnly(leftLambs, leftLambsIndex);
    leftLambsIndex += lambCycle ? -1 : 1;
    co_await engine::WaitForSecondsRealtime(kChaserStepSeconds);
  }
}

// The mirror of the left chaser, with the flag's meaning reversed. The two indexes add up to 2 at
// every step, so when one is at 0 the other is at 2 and both write the same value to the flag.
// Changing one start index or wait alone would make them overwrite each other's direction.
engine::Sequence LuckyWheelController::RightLampChaser() {
  for (bool first = true;; first = false) {
    if (!first) {
      if (rightLambIndex == 2) lambCycle = false;
      if (rightLambIndex == 0) lambCycle = true;
    }
    LightOnly(rightLambs, rightLambIndex);
    rightLambIndex += lambCycle ? 1 : -1;
    co_await engine::WaitForSecondsRealtime(kChaserStepSeconds);
  }
}

void LuckyWheelController::StopLightsAnimCycle() {
  if (leftLambRoutine) StopSequence(leftLambRoutine);
  if (rightLambRoutine) StopSequence(rightLambRoutine);
}

// ---- spinning ------------------------------------------------------------------------------------

void LuckyWheelController::SpinWheel() {
  GameObject* wheel = rotateParent.get();
  if (wheel) {
    // The idle turn has to stop or it would keep driving the same rotation. The angle returns to 0
    // because the target angles are counted from there.
    wheel->transform()->StopAnimations();
    SetZ(wheel, 0);
  }
  if (GameObject* spin = spinButton.get()) spin->transform()->SetLocalScale({0, 0, 0});
  if (GameObject* no = noThanksButton.get()) {
    no->transform()->StopAnimations();
    no->SetActive(false);
    no->transform()->SetLocalScale({0, 0, 0});
  }

  const int draw = engine::Random::Range(0, 100);
  randomPercent = static_cast<float>(draw);
  const int section = WheelSectionOfDraw(draw);
  const int base = WheelSectionInfo(section).baseAngle;
  // For section 5 the base is 1540 degrees, four full turns and 100 degrees more; the random
  // addition varies where inside the section the wheel lands.
  targetSpinAngle = static_cast<float>(engine::Random::Range(base, base + kWheelLandingSpread));

  if (SFXMenager::instance) SFXMenager::instance->PlayWheelSpin();

  if (wheel) {
    // The handle is kept so that OnDisable can complete a turn still under way. The section is
    // captured by value, so the prize stays the one drawn.
    _spin = wheel->transform()
                ->AnimateLocalRotation({0, 0, targetSpinAngle}, kSpinSeconds, engine::RotateMode::FastBeyond360)
                .OnComplete([this, section] { FinishSpin(section); })
                .handle();
  } else {
    // With no wheel to turn, the prize is granted at once.
    FinishSpin(section);
  }

  // Sent once per spin. Level 5 gives LEVEL_5_COMPLETED, and without a GameManager the number is
  // 0.
  if (auto* analytics = scene().services().analytics)
    analytics->LogEvent(
        "LEVEL_" + std::to_string(GameManager::Instance ? GameManager::Instance->CurrentActiveLevel : 0) + "_COMPLETED",
        "Count", 1);
}

// Reached from the end of the turn, from OnDisable completing it early, or directly when there is
// no wheel.
void LuckyWheelController::FinishSpin(int section) {
  // Comes first so that the right prize picture is already chosen when the gift panel opens below.
  SetWheelGift(section);

  if (GameObject* spin = spinButton.get()) {
    spin->SetActive(true);
    SetSpinLabel(kSpinAgainLabel);
    spin->transform()->AnimateScale(1.f, 0.25f).SetEase(Ease::OutBack);
  }
  if (GameObject* no = noThanksButton.get()) {
    no->transform()->AnimateScale(1.f, 0.25f).SetEase(Ease::OutBack);
    no->SetActive(true);
  }

  // Section 3 is the Gift entry, which ProgressGiftController presents, so this panel stays
  // closed. The number must follow if the table is reordered.
  if (section != 3)
    if (GameObject* display = giftPanelObject.get()) {
      // Read before the scale is zeroed, so the panel grows back to its own size, which need not
      // be 1.
      const Vec3 shown = display->transform()->localScale();
      display->transform()->SetLocalScale({0, 0, 0});
      display->SetActive(true);
      display->transform()->AnimateScale(shown, 0.3f);
    }
}

// ---- prizes --------------------------------------------------------------------------------------

void LuckyWheelController::SetWheelGift(int selectedSection) {
  // Hides the picture of an earlier spin, which would otherwise show beside the new one.
  for (auto& ref : giftObjects)
    if (GameObject* o = ref.get()) o->SetActive(false);

  // Clamped here as well because the number also indexes giftObjects; picture and prize then both
  // fall back to section 0.
  const int section = selectedSection >= 0 && selectedSection < kWheelSectionCount ? selectedSection : 0;
  const WheelSection& info = WheelSectionInfo(section);
  if (info.prize == WheelPrize::Gift) {
    // Returns without showing a picture or changing a counter; with no ProgressGiftController
    // nothing is granted.
    if (ProgressGiftController* gift = ProgressGiftController::Instance) gift->ProgressGiftOnWheel();
    return;
  }
  if (section < static_cast<int>(giftObjects.size()))
    if (GameObject* picture = giftObjects[section].get()) picture->SetActive(true);
  GameManager* game = GameManager::Instance;
  // Without a GameManager the picture is still shown, but no counter changes.
  if (!game) return;
  switch (info.prize) {
    case WheelPrize::Lamps: game->UpdateLampCounter(info.amount, true); break;
    case WheelPrize::Skip: game->UpdateSkipCounter(info.amount); break;
    case WheelPrize::Hints: game->UpdateHintCounter(info.amount); break;
    case WheelPrize::Gift: break;
  }
}

// ---- registration --------------------------------------------------------------------------------

void RegisterLuckyWheelController(engine::Registry& r) {
  // Run-time state is left out: OnEnable resets the lamp indexes and their flag, and SpinWheel
  // sets the target angle.
  r.Class<LuckyWheelController>("LuckyWheelController")
      .Field("spinButton", &LuckyWheelController::spinButton)
      .Field("noThanksButton", &LuckyWheelController::noThanksButton)
      .Field("rotateParent", &LuckyWheelController::rotateParent)
      .Field("lambOn", &LuckyWheelController::lambOn)
      .Field("lambOff", &LuckyWheelController::lambOff)
      .Field("leftLambs", &LuckyWheelController::leftLambs)
      .Field("rightLambs", &LuckyWheelController::rightLambs)
      .Field("giftPanelObject", &LuckyWheelController::giftPanelObject)
      .Field("giftObjects", &LuckyWheelController::giftObjects)
      .Operation("SpinWheel", &LuckyWheelController::SpinWheel)
      .Operation("CloseWheelPanel", &LuckyWheelController::CloseWheelPanel)
      .Operation("StopLightsAnimCycle", &LuckyWheelController::StopLightsAnimCycle)
      .Operation("SetWheelGift", &LuckyWheelController::SetWheelGift);
}

}  // namespace lateral
