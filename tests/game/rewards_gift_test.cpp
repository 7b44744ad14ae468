// The progress gift in the real scene: the bar's text and rounding, filling by 7 per counted
// level with the "100%" cap, the offer, taking the gift (the payout, the drain on closing),
// declining it, the lucky wheel's gift box, and a damaged stored amount.
//
// Sections: rounding / the bar / the offer / taking the gift / declining / the wheel's box
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "core/game_manager.h"
#include "game/spine_harness.h"
#include "platform/engine/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"
#include "rewards/progress_gift_controller.h"

namespace {

using engine::GameObject;
using lateral::ProgressGiftController;
using lateral::RoundHalfToEven;
using spine_test::SpineGame;

// The store key of the bar's amount. The tests write and read it directly, so a game can begin at
// any point of the bar without playing the levels that lead there.
constexpr const char* kStored = "LAST_PROGRESS_AMOUNT";

// The game started on level 1 with the bar at `stored`; the gift is driven by direct calls, as the
// completion sequence and the ads bridge make them.
struct GiftGame {
  SpineGame game;
  ProgressGiftController* gift = nullptr;

  // The presets and the stored amount go in before Start, so the game comes up with them in place,
  // and `gift` is taken from Instance only once the game runs. `stored` is written as given, so a
  // test can pass an amount past 100 or one that is not a number.
  explicit GiftGame(float stored, int lamps = 100) {
    game.Preset("LevelCounter", 1);
    game.Preset("PointCounter", lamps);
    game.Preset("Vibration", 1);
    game.store().SetFloat(kStored, stored);
    game.store().Save();
    game.Start();
    // The success panel up, as the completion sequence leaves it (the bar lives on it).
    game.Find("panelFinish")->SetActive(true);
    gift = ProgressGiftController::Instance;
  }
  // One counted level: what the completion sequence asks of the bar.
  void CountLevel() {
    // The order matters: ProgressToGift adds to the amount the text shows, and SetInitialValues is
    // what puts the stored amount into that text.
    gift->SetInitialValues();
    gift->DisableSuccessButtons();
    gift->ProgressToGift();
    // A little over a second, after which the tests read the text, the fill and the stored amount
    // as settled values.
    game.Run(1.05);
  }
  std::string BarText() { return game.Text("progressAmountText"); }
  float BarFill() { return game.Find("progressBarFill")->GetComponent<engine::Image>()->fillAmount; }
  float Stored() { return game.store().GetFloat(kStored); }
  int Lamps() { return lateral::GameManager::GetLampCounter(); }
  // Counts every haptic of this type played so far, so a test takes the number before a step and
  // compares it afterwards.
  int Haptics(engine::HapticType type) {
    const auto& played = game.host().services().haptics->played();
    return static_cast<int>(std::count(played.begin(), played.end(), type));
  }
};

// --- rounding ----------------------------------------------------------------------------------

TEST(GiftRounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int rounded;
  };
  // The halves tell this rounding from the usual one: rounding away from zero would make 0.5 into
  // 1, 2.5 into 3 and 14.5 into 15. 1.5, 3.5 and 99.5 go up only because their even neighbour is
  // the upper one.
  for (const Case& c : {Case{0, 0}, Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{14.5, 14},
                        Case{6.9999, 7}, Case{7.0001, 7}, Case{98.4, 98}, Case{99.5, 100}, Case{100, 100}})
    EXPECT_EQ(RoundHalfToEven(c.value), c.rounded) << c.value;
}

// --- the bar -----------------------------------------------------------------------------------

TEST(GiftBar, TheSuccessPanelShowsTheStoredAmountCappedAtAFullBar) {
  struct Case {
    float stored;
    const char* text;
    float fill;
  };
  // 98 is the last amount below a full bar when counting in sevens, and 105 is the one that
  // follows it. Both the text and the fill must stop at a full bar for 105 and 250.
  for (const Case& c : {Case{0, "0%", 0}, Case{7, "7%", 0.07f}, Case{49, "49%", 0.49f}, Case{98, "98%", 0.98f},
                        Case{100, "100%", 1}, Case{105, "100%", 1}, Case{250, "100%", 1}}) {
    SCOPED_TRACE(c.stored);
    GiftGame g(c.stored);
    g.gift->SetInitialValues();
    EXPECT_EQ(g.BarText(), c.text);
    EXPECT_NEAR(g.BarFill(), c.fill, 1e-5);
    // The small gift picture fills by the same fraction as the bar, so the two must agree for each
    // stored amount.
    EXPECT_NEAR(g.game.Find("giftFill")->GetComponent<engine::Image>()->fillAmount, c.fill, 1e-5);
  }
}

// Fourteen levels make 14 * 7 = 98, still short of 100, so no offer may appear. The fifteenth
// makes 105: the store keeps the sum as it is, and only the text is capped.
TEST(GiftBar, FourteenCountedLevelsFillItBySevensAndTheFifteenthOffersTheGift) {
  GiftGame g(0);
  for (int level = 1; level <= 14; ++level) {
    g.CountLevel();
    EXPECT_EQ(g.BarText(), std::to_string(7 * level) + "%") << level;
    EXPECT_FLOAT_EQ(g.Stored(), 7.f * level);
    EXPECT_FALSE(g.game.Active("openGiftButton")) << level;
    EXPECT_NEAR(g.BarFill(), 0.07f * level, 1e-4);
  }
  g.CountLevel();
  EXPECT_EQ(g.BarText(), "100%");
  EXPECT_FLOAT_EQ(g.Stored(), 105);
  EXPECT_TRUE(g.game.Active("openGiftButton"));
}

TEST(GiftBar, TheTextNeverReadsMoreThanAHundredWhileTheBarRuns) {
  struct Case {
    float stored, next;  // the text is the base: a shown 100% plus 7, whatever was stored above it
  };
  // From 98 the shown 98 plus 7 stores 105. From 105 the panel shows 100%, so the new amount is
  // 100 + 7 = 107 and not 112.
  for (const Case& c : {Case{98, 105}, Case{105, 107}}) {
    SCOPED_TRACE(c.stored);
    GiftGame g(c.stored);
    g.gift->SetInitialValues();
    g.gift->ProgressToGift();
    // The text is read on each of 66 frames, a bit more than the second the bar runs, because a
    // value above 100 could show for a few frames and be gone by the end.
    for (int frame = 0; frame < 66; ++frame) {
      g.game.Frames(1);
      const std::string text = g.BarText();
      ASSERT_EQ(text.back(), '%');
      // std::stoi stops at the percent sign, so "98%" reads as 98.
      EXPECT_LE(std::stoi(text), 100) << "frame " << frame;
      EXPECT_LE(g.BarFill(), 1);
    }
    EXPECT_EQ(g.BarText(), "100%");
    EXPECT_FLOAT_EQ(g.Stored(), c.next);
  }
}

// NaN compares false with every number, so a check such as "more than 100" lets it through. The
// bar must treat it as 0 and say so in the log. The log is cleared before the game starts, so the
// line found belongs to this run.
TEST(GiftBar, ADamagedStoredAmountStartsTheBarFromEmpty) {
  engine::Debug::ClearLines();
  GiftGame g(std::numeric_limits<float>::quiet_NaN());
  g.gift->SetInitialValues();
  EXPECT_EQ(g.BarText(), "0%");
  EXPECT_EQ(g.BarFill(), 0);
  // Any line that names the key will do, so the wording of the message can change without breaking
  // the test.
  const auto& lines = engine::Debug::Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("LAST_PROGRESS_AMOUNT") != std::string::npos; }));
  g.gift->ProgressToGift();
  g.game.Run(1.05);
  // NaN plus 7 is still NaN, so a stored 7 proves that the damaged amount did not get into the
  // sum.
  EXPECT_FLOAT_EQ(g.Stored(), 7);
  EXPECT_EQ(g.BarText(), "7%");
}

// --- the offer ---------------------------------------------------------------------------------

TEST(GiftOffer, AFullBarReplacesTheClaimWithOpenGiftAndNoThanks) {
  GiftGame g(98);
  g.CountLevel();
  EXPECT_TRUE(g.game.Active("openGiftButton"));
  EXPECT_TRUE(g.game.Find("openGiftButton")->GetComponent<engine::Button>()->IsInteractable());
  EXPECT_FLOAT_EQ(g.game.Scale("openGiftButton").x, 1) << "the offer must be visible";
  EXPECT_FALSE(g.game.Active("buttonClaim"));
  EXPECT_TRUE(g.game.Active("animatingCornerGift"));
  // The small gift on the bar is hidden while the corner gift is shown. The tests for taking and
  // for declining check that the two swap back.
  EXPECT_FALSE(g.game.Find("giftFill")->parent()->activeSelf());
  EXPECT_EQ(g.game.Scale("buttonNext").x, 0) << "the player chooses the gift or no thanks first";
  // No thanks grows in 2 s after the offer.
  EXPECT_TRUE(g.game.Active("noThanksButton"));
  EXPECT_EQ(g.game.Scale("noThanksButton").x, 0);
  // 1.9 s ends just short of the delay. The 0.65 s that follow cover the rest of it and the growth
  // to full size.
  g.game.Run(1.9);
  EXPECT_EQ(g.game.Scale("noThanksButton").x, 0);
  g.game.Run(0.65);
  EXPECT_FLOAT_EQ(g.game.Scale("noThanksButton").x, 1);
}

// The second ProgressToGift comes with the panel open and gets the same 1.05 s as the first. Were
// it accepted, No thanks would come back and the spent open-gift button could be pressed again.
TEST(GiftOffer, ASecondOfferWhileTheGiftPanelIsOpenIsIgnored) {
  GiftGame g(98);
  g.CountLevel();
  g.gift->GetItOnClick();
  g.game.Run(1.05);
  g.gift->ProgressToGift();
  g.game.Run(1.05);
  EXPECT_FALSE(g.game.Active("noThanksButton"));
  EXPECT_FALSE(g.game.Find("openGiftButton")->GetComponent<engine::Button>()->interactable);
}

// --- taking the gift ---------------------------------------------------------------------------

TEST(GiftTaking, ThePanelPaysOneSecondAfterItOpensAndTheBarDrainsOnlyWhenItCloses) {
  // Traced from the click: nothing is paid at 0.9 s, the gift is paid by 1.05 s, and three seconds
  // later the bar still holds 105. Only CloseGetGiftPanel starts the drain: the bar is empty by
  // 0.27 s, and by 0.82 s the panel is hidden and 0 is stored.
  GiftGame g(98);
  g.CountLevel();
  const int lamps = g.Lamps(), medium = g.Haptics(engine::HapticType::MediumImpact);
  g.gift->GetItOnClick();
  EXPECT_TRUE(g.game.Active("getGiftPanel"));
  EXPECT_FALSE(g.game.Find("openGiftButton")->GetComponent<engine::Button>()->interactable);
  EXPECT_FALSE(g.game.Active("noThanksButton"));
  EXPECT_EQ(g.game.EventCount("LEVEL_1_COMPLETED"), 1);  // the level now loaded (no completion ran)
  g.game.Run(0.9);
  EXPECT_EQ(g.Lamps(), lamps);
  EXPECT_FALSE(g.game.Active("rewardType2"));
  g.game.Run(0.15);
  // The amount is drawn at random, so the test learns it from the lamp counter and then holds the
  // label on the panel to the same number.
  const int paid = g.Lamps() - lamps;
  EXPECT_TRUE(paid == 50 || paid == 75 || paid == 100) << paid;
  EXPECT_EQ(g.game.Text("rewardAmount"), "+" + std::to_string(paid));
  EXPECT_TRUE(g.game.Active("rewardType2"));
  EXPECT_EQ(g.Haptics(engine::HapticType::MediumImpact), medium + 1);
  EXPECT_EQ(g.game.Find("GiftBox")->GetComponent<engine::Animator>()->currentState(), "Open");
  g.game.Run(3);
  EXPECT_FLOAT_EQ(g.Stored(), 105) << "kept until the panel closes";
  EXPECT_EQ(g.BarText(), "100%");

  g.gift->CloseGetGiftPanel();
  g.game.Run(0.27);
  EXPECT_EQ(g.BarFill(), 0);
  EXPECT_EQ(g.BarText(), "0%");
  EXPECT_TRUE(g.game.Active("getGiftPanel")) << "it shrinks away after the drain";
  g.game.Run(0.55);
  EXPECT_FALSE(g.game.Active("getGiftPanel"));
  EXPECT_FLOAT_EQ(g.Stored(), 0);
  // The payout picture has to go with the panel, or the next opening would show it before its own
  // box has opened.
  EXPECT_FALSE(g.game.Active("rewardType2"));
  EXPECT_EQ(g.Lamps(), lamps + paid);
  // The offer is over: the small gift is back on the empty bar, the corner gift gone.
  EXPECT_TRUE(g.game.Find("giftFill")->parent()->activeSelf());
  EXPECT_FALSE(g.game.Active("animatingCornerGift"));
  // The spent open-gift button is gone and the claim is back in its place.
  EXPECT_FALSE(g.game.Active("openGiftButton"));
  EXPECT_TRUE(g.game.Active("buttonClaim"));
  // The next gift starts with a closed, bouncing box.
  g.gift->ProgressGiftOnWheel();
  g.game.Frames(1);
  EXPECT_EQ(g.game.Find("GiftBox")->GetComponent<engine::Animator>()->currentState(), "Jump");
}

// The panel closes at 0.5 s, before the payout due at one second, so closing must pay by itself.
// The two seconds that follow run past that due time, and a delayed payout still pending would
// show up as a second one.
TEST(GiftTaking, ClosingBeforeTheBoxOpensPaysTheGiftOnceRightAway) {
  GiftGame g(98);
  g.CountLevel();
  const int lamps = g.Lamps();
  g.gift->GetItOnClick();
  g.game.Run(0.5);
  g.gift->CloseGetGiftPanel();
  const int paid = g.Lamps() - lamps;
  EXPECT_TRUE(paid == 50 || paid == 75 || paid == 100) << paid;
  g.game.Run(2);
  EXPECT_EQ(g.Lamps(), lamps + paid) << "paid twice";
  EXPECT_FALSE(g.game.Active("getGiftPanel"));
  EXPECT_FALSE(g.game.Active("rewardType2"));
}

TEST(GiftTaking, ThePayoutIsFiftySeventyFiveOrAHundredLamps) {
  GiftGame g(0);
  std::set<int> payouts;
  // Thirty fixed seeds give the same draws on each run. Comparing whole sets fails both when one
  // of the three amounts never comes up and when a fourth one does.
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    engine::Random::InitState(seed);
    const int lamps = g.Lamps();
    g.gift->GetGift();
    payouts.insert(g.Lamps() - lamps);
  }
  EXPECT_EQ(payouts, (std::set<int>{50, 75, 100}));
}

// --- declining ---------------------------------------------------------------------------------

TEST(GiftDeclining, NoThanksEmptiesTheBarAtOnceAndBringsTheClaimBack) {
  GiftGame g(98);
  g.CountLevel();
  // No thanks is still growing in when CountLevel returns. The offer test finds it at full size
  // after 2.55 s, so 2.6 s is enough before the tap.
  g.game.Run(2.6);
  const int lamps = g.Lamps();
  g.game.Tap("noThanksButton");
  // No time passes between the tap and these checks: declining empties the store, the text and the
  // fill directly, while taking the gift drains the bar as the panel closes.
  EXPECT_FLOAT_EQ(g.Stored(), 0);
  EXPECT_EQ(g.BarText(), "0%");
  EXPECT_EQ(g.BarFill(), 0);
  EXPECT_TRUE(g.game.Active("buttonClaim"));
  EXPECT_FALSE(g.game.Active("openGiftButton"));
  EXPECT_FALSE(g.game.Active("noThanksButton"));
  EXPECT_TRUE(g.game.Find("giftFill")->parent()->activeSelf());
  EXPECT_FALSE(g.game.Active("animatingCornerGift"));
  EXPECT_EQ(g.Lamps(), lamps);
  // The next button was held at scale zero during the offer and needs a moment to grow back.
  g.game.Run(0.3);
  EXPECT_FLOAT_EQ(g.game.Scale("buttonNext").x, 1);
}

// --- the wheel's box ---------------------------------------------------------------------------

TEST(GiftFromWheel, TheWheelsGiftBoxPaysTheSameWayAndLeavesTheBarAlone) {
  // The payout comes after the same second as on the bar's path, but closing takes another way:
  // the panel goes without shrinking, and the stored 63 is neither drained nor added to.
  GiftGame g(63);
  g.gift->SetInitialValues();
  const int lamps = g.Lamps();
  g.gift->ProgressGiftOnWheel();
  EXPECT_TRUE(g.gift->isComesFromWheel());
  g.game.Run(1.05);
  const int paid = g.Lamps() - lamps;
  EXPECT_TRUE(paid == 50 || paid == 75 || paid == 100) << paid;
  // GetItOnClick sends this event when the gift is taken from the bar; a gift from the wheel must
  // not send it.
  EXPECT_EQ(g.game.EventCount("LEVEL_1_COMPLETED"), 0);
  g.gift->CloseGetGiftPanel();
  EXPECT_FALSE(g.game.Active("getGiftPanel")) << "hidden at once";
  EXPECT_FALSE(g.game.Active("rewardType2")) << "the next opening must not show this payout";
  // A drain started by mistake would need time to show, so the bar is read a second after closing.
  g.game.Run(1);
  EXPECT_FLOAT_EQ(g.Stored(), 63);
  EXPECT_EQ(g.BarText(), "63%");
}

}  // namespace
