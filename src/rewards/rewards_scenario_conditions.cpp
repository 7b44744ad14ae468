/*
 * Lets a scenario script check what the wheel and the gift did. AddRewardsScenarioConditions
 * registers the checks; each reads the live controllers, counters, services or scene objects and
 * returns whether it holds, together with a text of what was found. The wheel checks work forward
 * from the last draw: draw to section, section to expected angle and prize. They therefore need a
 * finished spin, and the paying checks need the counters from before the payout as arguments.
 */
#include "rewards/rewards_scenario_conditions.h"

#include <cmath>
#include <sstream>
#include <string>

#include "scenario/scenario_context.h"
#include "core/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"
#include "rewards/lucky_wheel_controller.h"
#include "rewards/progress_gift_controller.h"

namespace lateral {

namespace {

using Check = ScenarioContext::Check;

// Stream formatting drops trailing zeros, so a fill of 0.5 reads 0.5 and not 0.500000 as
// std::to_string gives.
std::string Number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// "draw 42 (section 2), turned 1683 degrees".
std::string SpinSummary(const LuckyWheelController& wheel) {
  const int draw = static_cast<int>(wheel.randomPercent);
  return "draw " + std::to_string(draw) + " (section " + std::to_string(WheelSectionOfDraw(draw)) + "), turn " +
         Number(wheel.targetSpinAngle);
}

Check WheelLanded(ScenarioContext&, const ScenarioArgs&) {
  const LuckyWheelController* wheel = LuckyWheelController::Instance;
  if (!wheel) return {false, "no LuckyWheelController in the scene"};
  const engine::GameObject* spinner = wheel->rotateParent.get();
  if (!spinner) return {false, "the wheel has no rotateParent"};
  if (wheel->isSpinning()) return {false, "still spinning (" + SpinSummary(*wheel) + ")"};
  const int section = WheelSectionOfDraw(static_cast<int>(wheel->randomPercent));
  const int base = WheelSectionInfo(section).baseAngle;
  const float turn = spinner->transform()->localEulerAngles().z;
  // The turn is compared as a whole, not reduced to 0..360, so a missing full revolution also
  // fails.
  if (std::fabs(turn - wheel->targetSpinAngle) > 0.01f)
    return {false, "the wheel stands at " + Number(turn) + " (" + SpinSummary(*wheel) + ")"};
  // Landings run from the base to base + 29 inclusive, as the spread counts 30 whole degrees.
  if (wheel->targetSpinAngle < base || wheel->targetSpinAngle > base + kWheelLandingSpread - 1)
    return {false, "the turn lies outside " + std::to_string(base) + ".." + std::to_string(base + 29) + " (" +
                       SpinSummary(*wheel) + ")"};
  // Section 3 shows its prize as the open gift panel, not as a picture. The text is filled in even
  // on success, where ok alone decides.
  if (section == 3) {
    const ProgressGiftController* gift = ProgressGiftController::Instance;
    const engine::GameObject* panel = gift ? gift->getGiftPanel.get() : nullptr;
    return {panel && panel->activeSelf(), "the gift panel is not open (" + SpinSummary(*wheel) + ")"};
  }
  // Each picture is checked, so one left over from an earlier spin fails just as a hidden one of
  // the drawn section does. A missing reference counts as hidden.
  for (size_t i = 0; i < wheel->giftObjects.size(); ++i) {
    const engine::GameObject* picture = wheel->giftObjects[i].get();
    const bool shown = picture && picture->activeSelf();
    if (shown != (static_cast<int>(i) == section))
      return {false, "prize picture " + std::to_string(i) + (shown ? " shows" : " is hidden") + " (" +
                         SpinSummary(*wheel) + ")"};
  }
  return {true, ""};
}

// The arguments become the expected totals by adding the prize to its own counter; the other two
// must be unchanged. A gift's size is random, so with 100 lamps before, 175 passes because 75 is a
// possible payout.
Check WheelPaid(ScenarioContext&, const ScenarioArgs& a) {
  const LuckyWheelController* wheel = LuckyWheelController::Instance;
  if (!wheel) return {false, "no LuckyWheelController in the scene"};
  const WheelSection& info = WheelSectionInfo(WheelSectionOfDraw(static_cast<int>(wheel->randomPercent)));
  int lamps = a.Int("lamps"), hints = a.Int("hints"), skips = a.Int("skips");
  switch (info.prize) {
    case WheelPrize::Lamps: lamps += info.amount; break;
    case WheelPrize::Hints: hints += info.amount; break;
    case WheelPrize::Skip: skips += info.amount; break;
    case WheelPrize::Gift: break;
  }
  const int gotLamps = GameManager::GetLampCounter(), gotHints = GameManager::GetHintCounter(),
            gotSkips = GameManager::GetSkipCounter();
  const int giftPaid = gotLamps - lamps;
  const bool lampsOk = info.prize == WheelPrize::Gift ? (giftPaid == 50 || giftPaid == 75 || giftPaid == 100)
                                                      : gotLamps == lamps;
  const std::string got = "lamps " + std::to_string(gotLamps) + ", hints " + std::to_string(gotHints) + ", skips " +
                          std::to_string(gotSkips) + " after " + SpinSummary(*wheel);
  return {lampsOk && gotHints == hints && gotSkips == skips, got};
}

// Ties display and counter together: with 120 lamps before and 195 now, the text must be exactly
// +75.
Check GiftPaid(ScenarioContext&, const ScenarioArgs& a) {
  const ProgressGiftController* gift = ProgressGiftController::Instance;
  const engine::Text* shown = gift ? gift->rewardAmount.get() : nullptr;
  if (!shown) return {false, "no gift payout display in the scene"};
  const int paid = GameManager::GetLampCounter() - a.Int("lamps");
  const bool known = shown->text == "+50" || shown->text == "+75" || shown->text == "+100";
  return {known && shown->text == "+" + std::to_string(paid),
          "the display shows \"" + shown->text + "\", " + std::to_string(paid) + " lamps were added"};
}

// Missing services fail both yes and no, so "no" passes only when the service was really asked.
Check AdReady(ScenarioContext& r, const ScenarioArgs& a) {
  const engine::AdService* ads = r.services().ads;
  const engine::ConfigService* config = r.services().config;
  if (!ads || !config) return {false, "no advertising service"};
  const bool ready = ads->IsRewardedAdReady(config->Get("rewardedAdUnitId"));
  return {ready == (a.Text("state") == "yes"), ready ? "a video is ready" : "no video is ready"};
}

Check Fill(ScenarioContext& r, const ScenarioArgs& a) {
  const engine::GameObject* o = r.FindObject(a.Text("ref"));
  if (!o) return ScenarioContext::Missing(a.Text("ref"));
  const engine::Image* image = o->GetComponent<engine::Image>();
  if (!image) return {false, "no Image on '" + a.Text("ref") + "'"};
  return {std::fabs(image->fillAmount - a.Number("amount")) <= 0.005, Number(image->fillAmount)};
}

}  // namespace

// The word after each colon is the key the check reads; a differing key would make it get a
// fallback value without an error. The bare REF is stored under "ref".
void AddRewardsScenarioConditions(ScenarioContext& runner) {
  runner.AddCondition("fill", "REF NUM:amount", Fill);
  runner.AddCondition("wheel-landed", "", WheelLanded);
  runner.AddCondition("wheel-paid", "INT:lamps INT:hints INT:skips", WheelPaid);
  runner.AddCondition("gift-paid", "INT:lamps", GiftPaid);
  runner.AddCondition("ad-ready", "yes|no:state", AdReady);
}

}  // namespace lateral
