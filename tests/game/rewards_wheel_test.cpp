// The lucky wheel in the real scene: the section table and the art drawn to match it, the idle
// turn, the two lamp chasers, spinning to the drawn section and granting its prize, closing.
//
// Sections: the table / the art / opening / lamp chasers / spinning / prizes / closing
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "game/spine_harness.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"
#include "rewards/lucky_wheel_controller.h"
#include "rewards/progress_gift_controller.h"

namespace {

using engine::GameObject;
using lateral::LuckyWheelController;
using lateral::ProgressGiftController;
using lateral::WheelPrize;
using lateral::WheelSectionInfo;
using lateral::WheelSectionOfDraw;
using spine_test::SpineGame;

// std::fmod keeps the sign of its first argument, so -30 stays -30 and needs 360 added to become
// 330. A landed 1760 gives 1760 - 4 * 360 = 320.
float Mod360(float degrees) {
  const float m = std::fmod(degrees, 360.f);
  return m < 0 ? m + 360 : m;
}

// The game with the wheel just opened: the first completion of level 7.
struct WheelGame {
  SpineGame game;
  LuckyWheelController* wheel = nullptr;

  explicit WheelGame(int lamps = 100) {
    game.Preset("LevelCounter", 7);
    game.Preset("PointCounter", lamps);
    game.Preset("Vibration", 1);
    game.Start();
    game.Tap("RightAnswer");
    // Stops on the first frame that shows the panel, so the idle turn and the lamps are seen from
    // their start. The limit of 120 frames keeps a wheel that never opens from hanging the test.
    for (int frame = 0; frame < 120 && !Open(); ++frame) game.Frames(1);
    wheel = LuckyWheelController::Instance;
  }
  bool Open() { return game.host().scene().Find("panelWheel")->activeInHierarchy(); }
  // The angle as the transform holds it, not reduced to one turn: after a spin it is compared with
  // a target of up to 1789 degrees. Use Mod360 for the place on the wheel.
  float Turn() { return wheel->rotateParent->transform()->localEulerAngles().z; }
  int Lamps() { return lateral::GameManager::GetLampCounter(); }
  int Hints() { return lateral::GameManager::GetHintCounter(); }
  int Skips() { return lateral::GameManager::GetSkipCounter(); }
  // Spins with a seed whose first draw lands on `section`.
  void SpinTo(int section) {
    // SeedFor has already used up a draw of the generator it leaves behind, so the seed has to be
    // set again for SpinWheel to get that same first draw.
    engine::Random::InitState(SeedFor(section));
    wheel->SpinWheel();
  }
  // Tries seeds from 1 upwards until the first draw gives the section. Each section owns at least
  // 12 of the 100 draws, so the search is short. A section outside 0 to 7 never comes up, and the
  // loop would not end.
  static uint64_t SeedFor(int section) {
    for (uint64_t seed = 1;; ++seed) {
      engine::Random::InitState(seed);
      if (WheelSectionOfDraw(engine::Random::Range(0, 100)) == section) return seed;
    }
  }
};

// --- the table ---------------------------------------------------------------------------------

struct SectionRow {
  int section;
  int base;
  int finalFrom, finalTo;  // the landing range modulo 360
  WheelPrize prize;
  int amount;
};
// The expected values, written out apart from the game's own table. The base angles go down by 40
// and 50 in turn, which keeps them in step with wedges of 45 degrees.
const SectionRow kTable[] = {
    {0, 1760, 320, 349, WheelPrize::Lamps, 25}, {1, 1720, 280, 309, WheelPrize::Skip, 1},
    {2, 1670, 230, 259, WheelPrize::Lamps, 25}, {3, 1630, 190, 219, WheelPrize::Gift, 0},
    {4, 1580, 140, 169, WheelPrize::Hints, 2},  {5, 1540, 100, 129, WheelPrize::Lamps, 50},
    {6, 1490, 50, 79, WheelPrize::Hints, 1},    {7, 1450, 10, 39, WheelPrize::Lamps, 100},
};

TEST(WheelTable, EachSectionHasItsBaseAngleLandingRangeAndPrize) {
  for (const SectionRow& row : kTable) {
    SCOPED_TRACE(row.section);
    const lateral::WheelSection& info = WheelSectionInfo(row.section);
    EXPECT_EQ(info.baseAngle, row.base);
    EXPECT_EQ(info.baseAngle % 360, row.finalFrom);
    // The offset added to the base runs from 0 to the spread less one. For section 7 that is 1450
    // + 29 = 1479, and 1479 - 4 * 360 = 39.
    EXPECT_EQ((info.baseAngle + lateral::kWheelLandingSpread - 1) % 360, row.finalTo);
    EXPECT_EQ(info.prize, row.prize);
    EXPECT_EQ(info.amount, row.amount);
  }
  // Outside 0..7 is section 0.
  for (int outside : {-1, 8, 99}) EXPECT_EQ(&WheelSectionInfo(outside), &WheelSectionInfo(0)) << outside;
}

TEST(WheelTable, DrawsZeroToNinetyNineGiveTheDrawModuloEight) {
  std::map<int, int> draws;
  for (int m = 0; m < 100; ++m) {
    EXPECT_EQ(WheelSectionOfDraw(m), m % 8) << m;
    ++draws[WheelSectionOfDraw(m)];
  }
  // 100 is 12 * 8 + 4, so the draws 96 to 99 give sections 0 to 3 a thirteenth turn and the other
  // four stay at twelve.
  for (int s = 0; s < 8; ++s) EXPECT_EQ(draws[s], s < 4 ? 13 : 12) << "section " << s;
  EXPECT_EQ(WheelSectionOfDraw(96), 0);
  EXPECT_EQ(WheelSectionOfDraw(99), 3);
}

// --- the art -----------------------------------------------------------------------------------

TEST(WheelArt, EveryLandingAngleStopsItsOwnSectionUnderThePointer) {
  WheelGame w;
  const std::map<WheelPrize, std::string> icon = {
      {WheelPrize::Lamps, "lamp"}, {WheelPrize::Skip, "skip"}, {WheelPrize::Hints, "hint"}, {WheelPrize::Gift, "gift"}};
  for (const SectionRow& row : kTable) {
    SCOPED_TRACE(row.section);
    GameObject* wedge = w.game.Find("WheelSection" + std::to_string(row.section));
    ASSERT_NE(wedge, nullptr);
    ASSERT_EQ(wedge->parent(), w.wheel->rotateParent.get());
    // A wedge points up (90 degrees) unturned; the pointer is at the top.
    const float wedgeAt = 90 + wedge->transform()->localEulerAngles().z;
    // Tries each whole angle a spin can stop at, not just the middle of the range.
    for (int turn = row.base; turn < row.base + lateral::kWheelLandingSpread; ++turn) {
      // DeltaAngle takes the shorter way round, so the full turns in `turn` drop out. A wedge
      // reaches 22.5 degrees to each side of its middle, and the limit of 17.5 keeps the pointer 5
      // degrees off the border, so that a result never looks undecided.
      const float offPointer = std::fabs(engine::DeltaAngle(90, wedgeAt + turn));
      EXPECT_LE(offPointer, 22.5f - 5) << "turn " << turn;
    }
    GameObject* face = w.game.Find("WheelFaceIcon" + std::to_string(row.section));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetComponent<engine::Image>()->sprite.name, icon.at(row.prize));
  }
}

// --- opening -----------------------------------------------------------------------------------

TEST(WheelOpening, TheWheelTurnsOnceEveryFourSecondsFromTwentyTwoAndAHalfDegrees) {
  WheelGame w;
  ASSERT_TRUE(w.Open());
  const double openedAt = w.game.host().scene().time().time;
  EXPECT_NEAR(w.Turn(), 22.5f, 2);
  w.game.Run(2.0);
  // The time is read from the scene's clock, since Run moves in whole frames. At 90 degrees a
  // second one frame is about 1.5 degrees, hence the tolerance of 2.
  const double t = w.game.host().scene().time().time - openedAt;
  EXPECT_NEAR(w.Turn(), 22.5 + 360 * t / 4, 2);
  w.game.Run(2.5);  // past the first full turn: it starts over from 22.5
  // About 4.5 s after opening the wheel is half a second into its second turn, near 67.5 degrees.
  // If the angle went on counting it would be near 427.5 and break the upper limit of 274.5.
  EXPECT_GE(w.Turn(), 22.5f);
  EXPECT_LT(w.Turn(), 22.5f + 360 * 0.7f);
}

TEST(WheelOpening, TheSpinButtonReadsSpinAndNoThanksGrowsInAfterOneAndAHalfSeconds) {
  WheelGame w;
  EXPECT_EQ(w.game.Text("buttonSpin"), "Spin");
  EXPECT_TRUE(w.game.Active("buttonSpin"));
  // 1.4 s is just before the delay ends, and 0.7 s more leaves time for the growth. Tests that
  // need this button wait 2.1 s for the same reason.
  w.game.Run(1.4);
  EXPECT_EQ(w.game.Scale("buttonWheelNoThanks").x, 0);
  w.game.Run(0.7);
  EXPECT_FLOAT_EQ(w.game.Scale("buttonWheelNoThanks").x, 1);
  EXPECT_TRUE(w.game.Find("buttonWheelNoThanks")->GetComponent<engine::Button>()->IsInteractable());
}

TEST(WheelOpening, OnlyTheFirstCompletionOfASeventhLevelOpensIt) {
  struct Case {
    int reached, played;
    bool opens;
  };
  // 14 shows that it is each seventh level and not only the first. 12/7 replays level 7 after it
  // was passed, so it must not open the wheel again; 8 and 6 lie to either side of a seventh
  // level.
  for (const Case& c : {Case{7, 7, true}, Case{14, 14, true}, Case{12, 7, false}, Case{8, 8, false}, Case{6, 6, false}}) {
    SCOPED_TRACE(std::to_string(c.reached) + "/" + std::to_string(c.played));
    SpineGame game;
    game.Preset("LevelCounter", c.reached);
    game.Start();
    if (c.played != c.reached) game.gm().OpenLevelFromMap(c.played);
    game.Frames(1);
    game.Tap("RightAnswer");
    game.Run(1.0);
    EXPECT_EQ(game.Active("panelWheel"), c.opens);
  }
}

// --- lamp chasers ------------------------------------------------------------------------------

// The index of the one lit lamp of a row, or -1 when none or several are lit.
int LitLamp(const LuckyWheelController& wheel, const std::vector<engine::Ref<engine::Image>>& row) {
  int lit = -1;
  for (size_t i = 0; i < row.size(); ++i)
    if (row[i]->sprite == wheel.lambOn) {
      if (lit != -1) return -1;
      lit = static_cast<int>(i);
    }
  return lit;
}

TEST(WheelLamps, TheRowsChaseInOppositeDirectionsOneLampEachEveryHalfSecondOfRealTime) {
  WheelGame w;
  // Real time, not game time: a slowed game must not slow the chase.
  w.game.host().scene().time().timeScale = 0.25;
  // At a quarter of the speed the 240 frames are four seconds of real time but only one of game
  // time. A chase on game time would change about twice and never reach the eight steps wanted.
  std::vector<int> left, right;
  std::vector<double> changedAt;
  for (int frame = 0; frame < 60 * 4; ++frame) {
    const int l = LitLamp(*w.wheel, w.wheel->leftLambs), r = LitLamp(*w.wheel, w.wheel->rightLambs);
    ASSERT_NE(l, -1) << "frame " << frame;
    ASSERT_NE(r, -1) << "frame " << frame;
    // A change in either row adds an entry for both. If the rows did not change on the same frame,
    // the extra entries would break the sequences and the half-second gaps.
    if (left.empty() || l != left.back() || r != right.back()) {
      left.push_back(l);
      right.push_back(r);
      changedAt.push_back(w.game.host().scene().time().unscaledTime);
    }
    w.game.Frames(1);
  }
  // Each row runs to its end and back, so an end lamp is lit once a round and the middle one
  // twice: a round is four steps, or two seconds.
  const std::vector<int> wantLeft = {0, 1, 2, 1, 0, 1, 2, 1}, wantRight = {2, 1, 0, 1, 2, 1, 0, 1};
  ASSERT_GE(left.size(), wantLeft.size());
  EXPECT_EQ(std::vector<int>(left.begin(), left.begin() + 8), wantLeft);
  EXPECT_EQ(std::vector<int>(right.begin(), right.begin() + 8), wantRight);
  // 0.02 s is a little more than one frame, the finest step at which a change can be seen here.
  for (size_t i = 1; i < changedAt.size(); ++i) EXPECT_NEAR(changedAt[i] - changedAt[i - 1], 0.5, 0.02) << i;
}

TEST(WheelLamps, ReopeningStartsTheChaseAgainFromTheBottomOnTheLeftAndTheTopOnTheRight) {
  WheelGame w;
  // At 1.3 s the third step is on, with lamp 2 lit on the left and 0 on the right. That is the
  // reverse of the start, so a chase that merely went on would not pass for a restarted one.
  w.game.Run(1.3);
  w.wheel->CloseWheelPanel();
  w.game.Run(0.4);
  ASSERT_FALSE(w.Open());
  EXPECT_FALSE(w.wheel->leftLambRoutine.IsRunning());
  EXPECT_FALSE(w.wheel->rightLambRoutine.IsRunning());
  w.game.Find("panelWheel")->SetActive(true);
  // No frame runs after SetActive, so the first lamps must be lit as the panel is enabled.
  EXPECT_EQ(LitLamp(*w.wheel, w.wheel->leftLambs), 0);
  EXPECT_EQ(LitLamp(*w.wheel, w.wheel->rightLambs), 2);
}

// --- spinning ----------------------------------------------------------------------------------

TEST(WheelSpin, EverySectionLandsInItsRangeShowsItsPictureAndPaysItsPrize) {
  // One game serves all eight sections, so each spin also starts from what the last one left: its
  // angle, its picture and the restored buttons. The counters are therefore compared with values
  // taken at the start of each row.
  WheelGame w;
  for (const SectionRow& row : kTable) {
    SCOPED_TRACE(row.section);
    const int lamps = w.Lamps(), hints = w.Hints(), skips = w.Skips();
    const int completed = w.game.EventCount("LEVEL_8_COMPLETED");
    const float bar = w.game.store().GetFloat("LAST_PROGRESS_AMOUNT");

    w.SpinTo(row.section);
    EXPECT_EQ(WheelSectionOfDraw(static_cast<int>(w.wheel->randomPercent)), row.section);
    EXPECT_GE(w.wheel->targetSpinAngle, row.base);
    EXPECT_LE(w.wheel->targetSpinAngle, row.base + 29);
    // Reported when the spin starts, with the level that comes next.
    EXPECT_EQ(w.game.EventCount("LEVEL_8_COMPLETED"), completed + 1);
    // Halfway through nothing may be paid. By 4.05 s the wheel stands still and the prize is
    // granted.
    w.game.Run(2);
    EXPECT_EQ(w.Lamps(), lamps) << "paid before the wheel stopped";
    w.game.Run(2.05);

    // The full turns are still in the angle here, so it must equal the target itself; only the
    // range check below reduces it.
    EXPECT_FLOAT_EQ(w.Turn(), w.wheel->targetSpinAngle);
    const float landed = Mod360(w.Turn());
    EXPECT_GE(landed, row.finalFrom);
    EXPECT_LE(landed, row.finalTo);
    // The picture of the previous section must be gone. Section 3 shows none, because the gift
    // panel takes its place.
    for (int s = 0; s < 8; ++s)
      EXPECT_EQ(w.game.Find("WheelGift" + std::to_string(s))->activeSelf(), s == row.section && s != 3) << s;
    EXPECT_EQ(w.Hints(), hints + (row.prize == WheelPrize::Hints ? row.amount : 0));
    EXPECT_EQ(w.Skips(), skips + (row.prize == WheelPrize::Skip ? row.amount : 0));
    // The gift pays nothing at the stop itself, only when its box opens. The panel is closed
    // afterwards so that the next row starts without it.
    if (row.prize == WheelPrize::Gift) {
      EXPECT_TRUE(w.game.Active("getGiftPanel"));
      EXPECT_EQ(w.Lamps(), lamps);
      w.game.Run(1.05);  // the gift box opens a second after its panel
      const int paid = w.Lamps() - lamps;
      EXPECT_TRUE(paid == 50 || paid == 75 || paid == 100) << paid;
      ProgressGiftController::Instance->CloseGetGiftPanel();
      EXPECT_FALSE(w.game.Active("getGiftPanel"));
      EXPECT_FLOAT_EQ(w.game.store().GetFloat("LAST_PROGRESS_AMOUNT"), bar) << "the wheel's gift left the bar";
    } else {
      EXPECT_EQ(w.Lamps(), lamps + (row.prize == WheelPrize::Lamps ? row.amount : 0));
      EXPECT_TRUE(w.game.Active("WheelPrizeDisplay"));
    }
    // Lets the buttons grow back before the next spin shrinks them.
    w.game.Run(0.4);
  }
}

// The 2.1 s first let No thanks grow in, so its absence during the spin is the spin's doing. After
// 4.1 s the label has changed, and 0.35 s later the buttons and the prize are at full size.
TEST(WheelSpin, ButtonsAreGoneDuringTheSpinAndComeBackAsSpinAgain) {
  WheelGame w;
  w.game.Run(2.1);
  w.SpinTo(5);
  w.game.Run(0.5);
  EXPECT_EQ(w.game.Scale("buttonSpin").x, 0);
  EXPECT_FALSE(w.game.Active("buttonWheelNoThanks"));
  EXPECT_FALSE(w.game.Active("WheelPrizeDisplay"));
  w.game.Run(3.6);
  EXPECT_EQ(w.game.Text("buttonSpin"), "Spin again");
  EXPECT_TRUE(w.game.Active("buttonWheelNoThanks"));
  w.game.Run(0.35);
  EXPECT_FLOAT_EQ(w.game.Scale("buttonSpin").x, 1);
  EXPECT_FLOAT_EQ(w.game.Scale("buttonWheelNoThanks").x, 1);
  EXPECT_FLOAT_EQ(w.game.Scale("WheelPrizeDisplay").x, 1);
}

// Hiding the panel a second into the spin must grant the two hints at once, since no frame runs
// before the check. The spin had shrunk the button to zero, so reopening has to bring back both
// its size and its first label.
TEST(WheelSpin, APanelHiddenMidSpinStillGrantsThePaidSpinAndReopensUsable) {
  WheelGame w;
  const int hints = w.Hints();
  w.SpinTo(4);  // two hints
  w.game.Run(1);
  w.game.Find("panelWheel")->SetActive(false);
  EXPECT_EQ(w.Hints(), hints + 2);
  w.game.Find("panelWheel")->SetActive(true);
  EXPECT_FLOAT_EQ(w.game.Scale("buttonSpin").x, 1);
  EXPECT_EQ(w.game.Text("buttonSpin"), "Spin");
}

// --- prizes ------------------------------------------------------------------------------------

TEST(WheelPrizes, EachSectionGrantsExactlyItsOwnPrize) {
  struct Case {
    int section;
    int lamps, hints, skips;
    int picture;  // -1: none (the gift panel instead)
  };
  // SetWheelGift is called without a spin. Sections -1 and 8 lie outside the table and are paid as
  // section 0: 25 lamps and picture 0.
  const Case cases[] = {{0, 25, 0, 0, 0}, {1, 0, 0, 1, 1}, {2, 25, 0, 0, 2}, {3, 0, 0, 0, -1}, {4, 0, 2, 0, 4},
                        {5, 50, 0, 0, 5}, {6, 0, 1, 0, 6}, {7, 100, 0, 0, 7}, {-1, 25, 0, 0, 0}, {8, 25, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    // A new game for each case, so no picture or gift panel of an earlier prize is left over.
    WheelGame w;
    const int lamps = w.Lamps(), hints = w.Hints(), skips = w.Skips();
    w.wheel->SetWheelGift(c.section);
    // Read at once, so section 3 counts as 0 lamps: its gift pays about a second later, when the
    // box opens.
    EXPECT_EQ(w.Lamps() - lamps, c.lamps);
    EXPECT_EQ(w.Hints() - hints, c.hints);
    EXPECT_EQ(w.Skips() - skips, c.skips);
    for (int s = 0; s < 8; ++s) EXPECT_EQ(w.game.Find("WheelGift" + std::to_string(s))->activeSelf(), s == c.picture) << s;
    EXPECT_EQ(w.game.Active("getGiftPanel"), c.picture == -1);
  }
}

// --- closing -----------------------------------------------------------------------------------

TEST(WheelClosing, NoThanksShrinksThePanelAwayAndStopsTheWheel) {
  WheelGame w;
  w.game.Run(2.1);
  w.game.Tap("buttonWheelNoThanks");
  w.game.Run(0.35);
  EXPECT_FALSE(w.Open());
  // Both buttons are at full size again although the panel is hidden, so the next opening does not
  // begin with a button shrunk to nothing.
  EXPECT_FLOAT_EQ(w.game.Scale("buttonSpin").x, 1);
  EXPECT_FLOAT_EQ(w.game.Scale("buttonWheelNoThanks").x, 1);
  // The idle turn repeats without end, so it has to be stopped on closing, or it would go on
  // turning a hidden wheel.
  EXPECT_FALSE(w.game.host().scene().tweens().IsTweening(w.wheel->rotateParent->transform()));
  // The success panel is still there once the wheel has gone, so the player can go on from it.
  EXPECT_TRUE(w.game.Active("panelFinish"));
}

}  // namespace
