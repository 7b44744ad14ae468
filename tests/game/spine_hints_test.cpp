// Hints, skips, the video offer, the evidence panel, the connection check and the hint button's
// pulse, in the real game.
//
// Sections: hints / skips / panels / evidence / connection / pulse
#include <gtest/gtest.h>

#include <string>

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "game/spine_harness.h"
#include "platform/engine/game_object.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"

namespace {

using lateral::GameManager;
using lateral::GameState;
using spine_test::SpineGame;

// A store a previous run left: no first-run defaults are written over it.
void PresetCounters(SpineGame& game, int lamps, int hints, int skips, int level = 1) {
  game.Preset("LevelCounter", level);
  game.Preset("PointCounter", lamps);
  game.Preset("HintCounter", hints);
  game.Preset("SkipCounter", skips);
  game.Preset("Sound", 1);
  game.Preset("Vibration", 1);
}

// --- hints --------------------------------------------------------------------------------------

struct HintCase {
  // Becomes the last part of the generated test name, so it must be unique in the suite and made
  // of letters, digits or underscores.
  const char* name;
  int hints, lamps;
  const char* opens;  // the panel that opens, or "" for none
  int hintsAfter, lampsAfter;
  // True also when a stored hint was spent, since that unlocks the level's hint just as 50 lamps
  // do.
  bool bought;        // the price mark hides
};

class SpineHint : public ::testing::TestWithParam<HintCase> {};

// The rules in order: spend a stored hint, else pay 50 lamps, else offer the video. With 1 hint
// and 100 lamps the hint count drops to 0 and the lamps stay at 100. The event is counted once on
// each route, even when the press ends in nothing but the offer.
TEST_P(SpineHint, TheFirstRuleThatAppliesAndTheEventInEveryCase) {
  const HintCase& c = GetParam();
  SpineGame game;
  PresetCounters(game, c.lamps, c.hints, 0);
  game.Start();
  game.Tap("buttonHint");
  game.Run(0.35);

  // Both panels are checked in each case, so one that opens beside the expected one also fails.
  for (const char* panel : {"panelHint", "panelVideoWatch"})
    EXPECT_EQ(game.Active(panel), std::string(c.opens) == panel) << panel;
  EXPECT_EQ(game.store().GetInt("HintCounter"), c.hintsAfter);
  EXPECT_EQ(game.store().GetInt("PointCounter"), c.lampsAfter);
  EXPECT_EQ(game.Text("textLampInGame"), std::to_string(c.lampsAfter));
  EXPECT_EQ(game.Active("hintPriceMark"), !c.bought);
  EXPECT_EQ(game.Active("hintCounterObject"), c.hintsAfter > 0);
  EXPECT_EQ(game.EventCount("LEVEL_1_HINT"), 1);
}

// The lamp rows step across the price: 75 leaves 25, 50 leaves 0, and 25 is too few, so the
// balance stays and the video is offered.
INSTANTIATE_TEST_SUITE_P(Cases, SpineHint,
                         ::testing::Values(HintCase{"StoredHintFirst", 2, 25, "panelHint", 1, 25, true},
                                           HintCase{"StoredHintBeforeLamps", 1, 100, "panelHint", 0, 100, true},
                                           HintCase{"FiftyLamps", 0, 75, "panelHint", 0, 25, true},
                                           HintCase{"ExactlyFifty", 0, 50, "panelHint", 0, 0, true},
                                           HintCase{"TwentyFiveOffersAVideo", 0, 25, "panelVideoWatch", 0, 25, false},
                                           HintCase{"NoneOffersAVideo", 0, 0, "panelVideoWatch", 0, 0, false},
                                           // A stored balance off the 25 grid is rounded down at start-up (10 becomes 0): the video offer.
                                           HintCase{"AnOddStoredBalanceIsRoundedDownFirst", 0, 10, "panelVideoWatch", 0, 0, false}),
                         [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// The first press pays 50 of the 75 lamps. The 25 left could not buy a second hint, so the panel
// can open again only because the purchase is remembered; going through the rules once more would
// bring up the video offer instead.
TEST(SpineHintBought, ABoughtHintOpensAgainForFreeWithoutAnEvent) {
  SpineGame game;
  PresetCounters(game, 75, 0, 0);
  game.Start();
  game.gm().HintButton();
  game.Run(0.4);
  game.gm().CloseTargetPanel(game.Find("panelHint"));
  // Long enough for the closing to finish: the panel stays active while it shrinks and is hidden
  // only at the end.
  game.Run(0.4);
  ASSERT_FALSE(game.Active("panelHint"));

  game.gm().HintButton();
  game.Run(0.4);
  EXPECT_TRUE(game.Active("panelHint"));
  EXPECT_EQ(game.store().GetInt("PointCounter"), 25);
  EXPECT_EQ(game.EventCount("LEVEL_1_HINT"), 1);
}

// Moving to another level through the map keeps the purchase, while NextLevel clears it. The
// balance goes from 75 to 25 on the first press and stays there: the second press is free and the
// third can only offer the video.
TEST(SpineHintBought, TheHintIsForSaleAgainOnlyAfterNextLevel) {
  SpineGame game;
  PresetCounters(game, 75, 0, 0, 5);
  game.Start();
  game.gm().HintButton();  // 25 lamps left
  game.gm().OpenLevelFromMap(2);
  game.gm().HintButton();  // still bought: free
  EXPECT_EQ(game.store().GetInt("PointCounter"), 25);
  EXPECT_EQ(game.EventCount("LEVEL_2_HINT"), 0);

  game.gm().NextLevel();
  EXPECT_TRUE(game.Active("hintPriceMark"));
  game.Run(0.4);
  game.gm().HintButton();  // 25 lamps: the video offer
  game.Run(0.4);
  EXPECT_TRUE(game.Active("panelVideoWatch"));
  EXPECT_EQ(game.store().GetInt("PointCounter"), 25);
  // This press is counted under level 2 even after NextLevel. The count was 0 after the free
  // press, so the 1 here comes from the offer alone.
  EXPECT_EQ(game.EventCount("LEVEL_2_HINT"), 1);
}

// No counters are preset, so the game runs on its first-run values, and these must be enough for
// the first tap to open the hint.
TEST(SpineHintBought, TheHintPanelShowsTheLevelsHint) {
  SpineGame game;
  game.Start();
  game.Tap("buttonHint");
  game.Run(0.4);
  ASSERT_TRUE(game.Active("panelHint"));
  EXPECT_EQ(game.Text("levelHintText"), "Count the corners of each shape.");
  game.Tap("buttonCloseHint");
  game.Run(0.35);
  EXPECT_FALSE(game.Active("panelHint"));
}

// --- skips --------------------------------------------------------------------------------------

struct SkipCase {
  int lamps;
  // Whether the balance covers the 100 lamps that a skip costs.
  bool paid;
};

class SpineSkip : public ::testing::TestWithParam<SkipCase> {};

// One body covers both outcomes, starting at level 5. With 175 lamps the skip leaves 75 and moves
// both the current level and the level reached to 6. With 75 lamps nothing is taken, the level
// stays at 5 and the video is offered.
TEST_P(SpineSkip, TheSkipPanelsPayButton) {
  const SkipCase& c = GetParam();
  SpineGame game;
  PresetCounters(game, c.lamps, 0, 0, 5);
  game.Start();
  game.Tap("buttonOpenSkip");
  game.Run(0.35);
  ASSERT_TRUE(game.Active("PanelSkip"));
  game.Tap("buttonSkip");
  game.Run(0.35);

  if (c.paid) {
    EXPECT_EQ(game.store().GetInt("PointCounter"), c.lamps - 100);
    EXPECT_EQ(game.gm().CurrentActiveLevel, 6);
    EXPECT_EQ(game.gm().LastActiveLevel, 6);
    EXPECT_EQ(game.store().GetInt("LevelCounter"), 6);
    // A paid skip is counted under the level moved to, here 6; a refused one is counted under the
    // level still being played, here 5.
    EXPECT_EQ(game.EventCount("LEVEL_6_SKIPPED"), 1);
    EXPECT_EQ(game.EventCount("LEVEL_6_LOADED"), 1);
    EXPECT_FALSE(game.Active("PanelSkip"));
    EXPECT_FALSE(game.Active("panelVideoWatch"));
    // The button must be left pressable, or the next level could not be skipped with it.
    EXPECT_TRUE(game.Find("buttonSkip")->GetComponent<engine::Button>()->interactable);
  } else {
    EXPECT_EQ(game.store().GetInt("PointCounter"), c.lamps);
    EXPECT_EQ(game.gm().CurrentActiveLevel, 5);
    EXPECT_EQ(game.EventCount("LEVEL_5_SKIPPED"), 1);
    // The offer opens above the skip panel, which stays open beneath it.
    EXPECT_TRUE(game.Active("panelVideoWatch"));
    EXPECT_TRUE(game.Active("PanelSkip"));
    // The index orders children of one parent, so the comparison means something only while both
    // panels are siblings.
    EXPECT_GT(game.Find("panelVideoWatch")->GetSiblingIndex(), game.Find("PanelSkip")->GetSiblingIndex());
  }
}

INSTANTIATE_TEST_SUITE_P(Balances, SpineSkip,
                         ::testing::Values(SkipCase{0, false}, SkipCase{25, false}, SkipCase{50, false},
                                           SkipCase{75, false}, SkipCase{100, true}, SkipCase{175, true}),
                         [](const ::testing::TestParamInfo<SkipCase>& info) {
                           // Gives names such as 75Lamps, so two cases with the same balance would
                           // clash.
                           return std::to_string(info.param.lamps) + "Lamps";
                         });

// The 100 lamps would also pay for a skip, so the unchanged balance shows that a stored skip is
// used first.
TEST(SpineStoredSkip, TheSkipButtonUsesAStoredSkipWithoutOpeningThePanel) {
  SpineGame game;
  PresetCounters(game, 100, 0, 1, 5);
  game.Start();
  ASSERT_TRUE(game.Active("skipCounterObject"));
  game.Tap("buttonOpenSkip");
  game.Run(0.35);

  EXPECT_FALSE(game.Active("PanelSkip"));
  EXPECT_EQ(game.store().GetInt("SkipCounter"), 0);
  EXPECT_FALSE(game.Active("skipCounterObject"));
  EXPECT_EQ(game.store().GetInt("PointCounter"), 100);
  EXPECT_EQ(game.gm().CurrentActiveLevel, 6);
  EXPECT_EQ(game.gm().LastActiveLevel, 6);
  EXPECT_EQ(game.store().GetInt("LevelCounter"), 6);
  EXPECT_EQ(game.EventCount("LEVEL_6_LOADED"), 1);
  // Unlike the route paid with lamps, a stored skip sends no skip event, neither under the level
  // left nor under the one reached.
  for (const char* event : {"LEVEL_5_SKIPPED", "LEVEL_6_SKIPPED"}) EXPECT_EQ(game.EventCount(event), 0) << event;
}

TEST(SpineStoredSkip, AtTheLastLevelTheSkipIsUsedAndTheLevelLoadsAgain) {
  SpineGame game;
  PresetCounters(game, 0, 0, 1, 101);
  game.Start();
  // With a skip in store, asking for this panel spends the skip instead. The effect is complete
  // when the call returns, so no frames are run before the checks.
  game.gm().OpenTargetPanel(game.Find("PanelSkip"));
  EXPECT_EQ(game.store().GetInt("SkipCounter"), 0);
  EXPECT_EQ(game.gm().CurrentActiveLevel, 101);
  EXPECT_EQ(game.gm().LastActiveLevel, 101);
  // One load comes from Start and one from the skip. A count of 1 would mean that the skip was
  // spent without loading anything.
  EXPECT_EQ(game.EventCount("LEVEL_101_LOADED"), 2);
}

// The current level and the level reached part ways here: the replay moves from 3 to 4, while the
// level reached stays at 20 in memory and in the store.
TEST(SpineStoredSkip, AReplayedLevelSkipsToTheNextWithoutRaisingTheLevelReached) {
  SpineGame game;
  PresetCounters(game, 0, 0, 1, 20);
  game.Start();
  game.gm().OpenLevelFromMap(3);
  game.gm().OpenTargetPanel(game.Find("PanelSkip"));
  EXPECT_EQ(game.gm().CurrentActiveLevel, 4);
  EXPECT_EQ(game.gm().LastActiveLevel, 20);
  EXPECT_EQ(game.store().GetInt("LevelCounter"), 20);
}

// 25 lamps plus 50 make 75. The store and the label on screen are both up to date when the call
// returns, with no frame in between.
TEST(SpineVideoReward, AWatchedVideoPaysFiftyLamps) {
  SpineGame game;
  PresetCounters(game, 25, 0, 0);
  game.Start();
  game.gm().VideoLampButton();
  EXPECT_EQ(game.store().GetInt("PointCounter"), 75);
  EXPECT_EQ(game.Text("textLampInGame"), "75");
  EXPECT_EQ(game.EventCount("LEVEL_1_GET_VIDEO_HINT"), 1);
}

// --- panels -------------------------------------------------------------------------------------

TEST(SpinePanels, OpeningScalesInWithPopAndHapticClosingScalesOutThenHides) {
  SpineGame game;
  game.Start();
  GameManager& gm = game.gm();
  engine::GameObject* panel = game.Find("panelHint");
  // The log is cleared and the haptics are counted after start-up, so the checks at the end see
  // only one pop and one haptic for the opening and the same for the closing.
  lateral::SFXMenager::ClearCalledOperations();
  const size_t haptics = game.host().services().haptics->played().size();

  gm.OpenTargetPanel(panel);
  EXPECT_TRUE(panel->activeSelf());
  // No frame has run yet: the panel is already active but starts from scale 0, so it never flashes
  // at full size.
  EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0);
  game.Run(0.3);
  EXPECT_NEAR(panel->transform()->localScale().x, 1, 1e-3);

  gm.CloseTargetPanel(panel);
  // The two checks bracket the end of the closing: still active after 15 frames, hidden after 21.
  game.Run(0.25);
  EXPECT_TRUE(panel->activeSelf());
  game.Run(0.1);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(lateral::SFXMenager::calledOperations(),
            (std::vector<std::string>{"PlayButtonPopSound", "PlayButtonPopSound"}));
  EXPECT_EQ(game.host().services().haptics->played().size(), haptics + 2);
}

TEST(SpinePanels, APanelOpenedAgainWhileClosingStaysOpen) {
  SpineGame game;
  game.Start();
  engine::GameObject* panel = game.Find("panelHint");
  game.gm().OpenTargetPanel(panel);
  game.Run(0.4);
  game.gm().CloseTargetPanel(panel);
  // Stops partway through the closing. If its pending hide survived the new opening, the panel
  // would vanish during the 0.5 s run below, which is longer than a whole closing.
  game.Run(0.1);
  game.gm().OpenTargetPanel(panel);
  game.Run(0.5);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_NEAR(panel->transform()->localScale().x, 1, 1e-3);
}

// --- evidence -----------------------------------------------------------------------------------

TEST(SpineEvidence, ThePanelOpensStaysAndClosesByItselfTwoSecondsLater) {
  SpineGame game;
  game.Start();
  engine::GameObject* panel = game.Find("panelEvidence");
  lateral::SFXMenager::ClearCalledOperations();
  const size_t haptics = game.host().services().haptics->played().size();

  game.gm().ShowYourEvidence();
  EXPECT_TRUE(panel->activeSelf());
  // The exact list also shows that this panel does not play the pop that the others open with.
  EXPECT_EQ(lateral::SFXMenager::calledOperations(), std::vector<std::string>{"PlayEvidenceScreen"});
  EXPECT_EQ(game.host().services().haptics->played().size(), haptics + 1);
  game.Run(0.5);
  EXPECT_NEAR(panel->transform()->localScale().x, 1, 1e-3);
  game.Run(1.0);  // 1.5 s: the shrink starts now
  // The wider tolerance leaves room for the first step of the shrink, which may already have been
  // taken in this frame.
  EXPECT_NEAR(panel->transform()->localScale().x, 1, 0.02);
  // Brings the time to 1.95 s, so this check and the one at 2.05 s pin the hiding to about 2 s.
  game.Run(0.45);
  EXPECT_TRUE(panel->activeSelf());
  game.Run(0.1);  // 2.05 s
  EXPECT_FALSE(panel->activeSelf());
}

TEST(SpineEvidence, AskingAgainRestartsFromNothing) {
  SpineGame game;
  game.Start();
  engine::GameObject* panel = game.Find("panelEvidence");
  game.gm().ShowYourEvidence();
  // Falls between the start of the shrink at 1.5 s and the hiding at 2 s, when the first cycle
  // still has work pending.
  game.Run(1.7);  // shrinking
  game.gm().ShowYourEvidence();
  EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0);
  game.Run(0.5);
  EXPECT_NEAR(panel->transform()->localScale().x, 1, 1e-3);
  game.Run(1.4);  // 3.6 s after the first: the first cycle would have hidden it
  EXPECT_TRUE(panel->activeSelf());
  // Reaches 2.05 s after the second call, so the restarted panel gets its full two seconds.
  game.Run(0.15);
  EXPECT_FALSE(panel->activeSelf());
}

TEST(SpineEvidence, TheCloseButtonShrinksItAwayInTwoTenths) {
  SpineGame game;
  game.Start();
  engine::GameObject* panel = game.Find("panelEvidence");
  game.gm().ShowYourEvidence();
  game.Run(0.6);
  game.Tap("buttonCloseEvidence");
  // Together with the tap's release frame this is at most 10 frames, about 0.17 s, so the 0.2 s
  // shrink is still under way. The 6 frames run next take it past the end.
  game.Run(0.15);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_LT(panel->transform()->localScale().x, 1);
  game.Run(0.1);
  EXPECT_FALSE(panel->activeSelf());
  game.Run(2);  // the self-closing of the first opening does not come back
  EXPECT_FALSE(panel->activeSelf());
}

// --- connection ---------------------------------------------------------------------------------

TEST(SpineConnection, OnlyAMissingConnectionShowsTheNotice) {
  SpineGame game;
  game.Start();
  // The result is true when the connection is missing, so false is the normal answer here.
  EXPECT_FALSE(game.gm().CheckInternetConnection());
  EXPECT_FALSE(game.Active("panelNoConnection"));

  game.host().services().reachability->SetReachable(false);
  EXPECT_TRUE(game.gm().CheckInternetConnection());
  EXPECT_TRUE(game.Active("panelNoConnection"));
  // No frame has run since the call, so full size here rules out the scale-in that OpenTargetPanel
  // uses.
  EXPECT_NEAR(game.Scale("panelNoConnection").x, 1, 1e-6);

  // Its OK button hides it directly; shown again, it is at full size at once.
  game.Tap("buttonCloseNoConnection");
  EXPECT_FALSE(game.Active("panelNoConnection"));
  EXPECT_TRUE(game.gm().CheckInternetConnection());
  EXPECT_NEAR(game.Scale("panelNoConnection").x, 1, 1e-6);
}

// --- the hint button's pulse --------------------------------------------------------------------

TEST(SpinePulse, TheHintButtonPulsesAfterThreeSecondsThenEveryFour) {
  SpineGame game;
  game.Start();
  engine::GameObject* hint = game.Find("buttonHint");
  // Looks at the scale after each frame and keeps the largest, so a pulse that rises and falls
  // again within the span is still caught. A button at rest gives exactly 1.
  auto peakBetween = [&](double seconds) {
    float peak = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      game.Frames(1);
      peak = std::max(peak, hint->transform()->localScale().x);
    }
    return peak;
  };
  // The four spans run end to end, to 2.9, 3.5, 6.8 and 7.4 s. The pulses at 3 s and 7 s fall
  // inside the short spans, and the long ones must stay flat.
  EXPECT_FLOAT_EQ(peakBetween(2.9), 1);
  EXPECT_NEAR(peakBetween(0.6), 1.1f, 0.01);  // up to 1.1 over 0.2 s, back over 0.2 s
  EXPECT_FLOAT_EQ(hint->transform()->localScale().x, 1);
  EXPECT_FLOAT_EQ(peakBetween(3.3), 1);
  EXPECT_NEAR(peakBetween(0.6), 1.1f, 0.01);  // 7 s
}

TEST(SpinePulse, ThePulseEndsForGoodTheFirstTimeItFindsTheGameOutOfPlay) {
  SpineGame game;
  game.Start();
  game.Tap("RightAnswer");
  game.Run(3.2);  // the check at 3 s finds the success panel open
  game.Tap("buttonNext");
  // The game must be back in play before the watch begins; otherwise a still button would prove
  // nothing about the pulse having ended.
  ASSERT_EQ(GameManager::gameState, GameState::Playing);
  engine::GameObject* hint = game.Find("buttonHint");
  float peak = 0;
  // Nine seconds cover two turns of the four-second cycle, so a pulse that had merely missed one
  // turn would show up.
  for (int i = 0; i < 9 * 60; ++i) {
    game.Frames(1);
    peak = std::max(peak, hint->transform()->localScale().x);
  }
  EXPECT_FLOAT_EQ(peak, 1);
}

}  // namespace
