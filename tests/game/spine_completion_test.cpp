// A level's life in the real game: loading, right and wrong marks, the completion sequence and its
// timings, how the counters advance (first completions, replays, the last level), the claim,
// like/dislike and continuing to the next level.
//
// Sections: loading / marks / completion timings / advancing / success panel / next level
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "game/spine_harness.h"
#include "platform/engine/game_object.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"

namespace {

using engine::GameObject;
using lateral::GameManager;
using lateral::GameState;
using spine_test::SpineGame;

bool Called(const std::string& operation) {
  const auto& ops = lateral::SFXMenager::calledOperations();
  return std::find(ops.begin(), ops.end(), operation) != ops.end();
}

int HapticCount(SpineGame& game, engine::HapticType type) {
  const auto& played = game.host().services().haptics->played();
  return static_cast<int>(std::count(played.begin(), played.end(), type));
}

std::vector<GameObject*> MarksOn(SpineGame& game, const std::string& object, const std::string& mark) {
  std::vector<GameObject*> marks;
  if (GameObject* o = game.Find(object))
    for (GameObject* child : o->children())
      if (child->name() == mark + "(Clone)" && !child->isDestroying()) marks.push_back(child);
  return marks;
}

// --- loading ----------------------------------------------------------------------------------

TEST(SpineLoading, OpeningALevelFromTheMapChangesOnlyTheLevelPlayed) {
  SpineGame game;
  game.Preset("LevelCounter", 20);
  game.Preset("PointCounter", 50);
  game.Start();
  game.gm().HintButton();  // bought on level 20: the mark hides
  ASSERT_FALSE(game.Active("hintPriceMark"));
  GameObject* before = game.gm().levelObj.get();
  lateral::SFXMenager::ClearCalledOperations();

  game.gm().OpenLevelFromMap(3);
  game.Frames(1);

  EXPECT_EQ(game.gm().CurrentActiveLevel, 3);
  EXPECT_EQ(game.gm().LastActiveLevel, 20);
  EXPECT_EQ(game.Text("textLevelCounter"), "Level 3");
  EXPECT_EQ(game.EventCount("LEVEL_3_LOADED"), 1);
  EXPECT_TRUE(Called("PlayButtonPopSound"));
  EXPECT_NE(game.gm().levelObj.get(), before);
  EXPECT_EQ(game.gm().levelObj.get()->parent(), game.Find("gameArea"));
  // The hint bought on level 20 stays open for free on the replayed level.
  EXPECT_FALSE(game.Active("hintPriceMark"));
}

TEST(SpineLoading, TheLevelHandsItsTextsOverWhenItStarts) {
  SpineGame game;
  game.Start();
  EXPECT_EQ(game.Text("levelQuestionText"), "Fixture level 1: which shape is the odd one out?");
  EXPECT_EQ(game.Text("levelHintText"), "Count the corners of each shape.");
  EXPECT_EQ(game.Text("levelEndText"), "The circle has no corners at all.");
}

// --- marks ------------------------------------------------------------------------------------

TEST(SpineMarks, ACrossGrowsShrinksBackAndGoesTwelveTenthsOfASecondLater) {
  SpineGame game;
  game.Start();
  lateral::SFXMenager::ClearCalledOperations();
  game.Tap("WrongAnswer1");
  ASSERT_EQ(MarksOn(game, "WrongAnswer1", "cross").size(), 1u);
  EXPECT_TRUE(Called("PlayFailSound"));
  EXPECT_EQ(HapticCount(game, engine::HapticType::Failure), 1);

  GameObject* cross = MarksOn(game, "WrongAnswer1", "cross")[0];
  game.Run(0.6);
  EXPECT_NEAR(cross->transform()->localScale().x, 1, 0.02);
  EXPECT_NEAR(cross->transform()->localScale().z, 0, 1e-4);

  // A second try on the same object adds its own cross.
  game.Tap("WrongAnswer1");
  EXPECT_EQ(MarksOn(game, "WrongAnswer1", "cross").size(), 2u);
  game.Run(0.6 - 2 * SpineGame::kFrame);
  EXPECT_NEAR(cross->transform()->localScale().x, 0, 0.02);  // back to its start at 1.2 s

  game.Run(1.1);  // 2.3 s: the first cross is still there
  EXPECT_EQ(MarksOn(game, "WrongAnswer1", "cross").size(), 2u);
  game.Run(0.2);  // 2.5 s: gone, the second one stays until its own 2.4 s
  EXPECT_EQ(MarksOn(game, "WrongAnswer1", "cross").size(), 1u);
  game.Run(0.6);
  EXPECT_TRUE(MarksOn(game, "WrongAnswer1", "cross").empty());
  EXPECT_EQ(game.gm().CurrentActiveLevel, 1);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
}

TEST(SpineMarks, ATickGrowsOnTheRightAnswerAndStays) {
  SpineGame game;
  game.Start();
  game.Tap("RightAnswer");
  ASSERT_EQ(MarksOn(game, "RightAnswer", "tick").size(), 1u);
  GameObject* tick = MarksOn(game, "RightAnswer", "tick")[0];
  EXPECT_LT(tick->transform()->localScale().x, 0.5f);
  EXPECT_TRUE(Called("PlayCorrectSound"));
  EXPECT_GE(HapticCount(game, engine::HapticType::SoftImpact), 1);
  game.Run(0.6);
  EXPECT_NEAR(tick->transform()->localScale().x, 1, 1e-3);
  EXPECT_NEAR(tick->transform()->localScale().z, 0, 1e-4);
  game.Run(2);
  EXPECT_EQ(MarksOn(game, "RightAnswer", "tick").size(), 1u);
}

// --- completion timings -------------------------------------------------------------------------

TEST(SpineCompletion, FinishAtOnceThePanelAfterEightTenthsFullyOpenAfterElevenTenths) {
  SpineGame game;
  game.Start();
  game.Tap("RightAnswer");  // the level reports its solution in this frame

  EXPECT_EQ(GameManager::gameState, GameState::Finish);
  EXPECT_EQ(game.EventCount("LEVEL_1_COMPLETED"), 1);
  game.Run(0.75);
  EXPECT_FALSE(game.Active("panelFinish"));
  EXPECT_EQ(game.gm().CurrentActiveLevel, 1);

  game.Run(0.1);  // 0.85 s
  EXPECT_TRUE(game.Active("panelFinish"));
  EXPECT_TRUE(game.Active("confettiPrefab"));
  EXPECT_EQ(game.gm().CurrentActiveLevel, 2);
  EXPECT_EQ(game.gm().LastActiveLevel, 2);
  EXPECT_EQ(game.store().GetInt("LevelCounter"), 2);
  EXPECT_TRUE(Called("PlayWinnerSound"));
  EXPECT_EQ(HapticCount(game, engine::HapticType::Success), 1);
  EXPECT_FLOAT_EQ(game.Scale("likeGameObject").x, 0);

  game.Run(0.2);  // 1.05 s: still opening, like and dislike not yet growing
  EXPECT_FLOAT_EQ(game.Scale("likeGameObject").x, 0);
  game.Run(0.1);  // 1.15 s: fully open, the panel-open step has begun
  EXPECT_FLOAT_EQ(game.Scale("panelFinish").x, 1);
  EXPECT_FLOAT_EQ(game.Scale("panelFinish").y, 1);
  EXPECT_FLOAT_EQ(game.Scale("panelFinish").z, 0);
  EXPECT_GT(game.Scale("likeGameObject").x, 0);
  EXPECT_GT(game.Scale("dislikeGameObject").x, 0);
  game.Run(0.3);
  EXPECT_FLOAT_EQ(game.Scale("likeGameObject").x, 1);
  EXPECT_EQ(GameManager::gameState, GameState::Finish);
}

TEST(SpineCompletion, ASkipWhileTheCompletionWaitsDoesNotAdvanceTwice) {
  SpineGame game;
  game.Preset("LevelCounter", 1);
  game.Preset("SkipCounter", 1);
  game.Start();
  game.Tap("RightAnswer");
  game.Run(0.3);
  game.gm().OpenTargetPanel(game.Find("PanelSkip"));  // the stored-skip shortcut
  ASSERT_EQ(game.gm().CurrentActiveLevel, 2);
  game.Run(1.5);
  EXPECT_EQ(game.gm().CurrentActiveLevel, 2);
  EXPECT_EQ(game.gm().LastActiveLevel, 2);
  EXPECT_FALSE(game.Active("panelFinish"));
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
}

// A level chosen on the map, or a stored skip, while a solve still waits for its panel: the solve
// advances the counters once, the panel stays closed, the progress never goes down, and the
// level played next advances from itself.
struct InterruptCase {
  const char* name;
  int reached;       // stored LevelCounter before
  int played;        // the level solved (opened from the map when below `reached`)
  int chosen;        // the level chosen on the map; 0: a stored skip instead
  int currentAfter;  // CurrentActiveLevel right after the interruption
  int reachedAfter;  // LastActiveLevel and the stored LevelCounter
};

class SpineInterruptedCompletion : public ::testing::TestWithParam<InterruptCase> {};

TEST_P(SpineInterruptedCompletion, TheSolveCountsOnceAndThePanelStaysClosed) {
  const InterruptCase& c = GetParam();
  SpineGame game;
  game.Preset("LevelCounter", c.reached);
  if (c.chosen == 0) game.Preset("SkipCounter", 1);
  game.Start();
  if (c.played != c.reached) game.gm().OpenLevelFromMap(c.played);
  game.Frames(1);
  game.Tap("RightAnswer");
  game.Run(0.5);  // before the panel, 0.8 s after the solve
  if (c.chosen > 0) game.gm().OpenLevelFromMap(c.chosen);
  else game.gm().OpenTargetPanel(game.Find("PanelSkip"));

  EXPECT_EQ(game.gm().CurrentActiveLevel, c.currentAfter);
  game.Run(1.5);
  EXPECT_EQ(game.gm().CurrentActiveLevel, c.currentAfter);
  EXPECT_EQ(game.gm().LastActiveLevel, c.reachedAfter);
  EXPECT_EQ(game.store().GetInt("LevelCounter"), c.reachedAfter);
  EXPECT_FALSE(game.Active("panelFinish"));
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_EQ(game.EventCount("LEVEL_" + std::to_string(c.currentAfter) + "_LOADED"), 1);

  // The level now loaded is solved as any other.
  game.Tap("RightAnswer");
  game.Run(1.45);
  EXPECT_TRUE(game.Active("panelFinish"));
  EXPECT_EQ(game.gm().CurrentActiveLevel, c.currentAfter + 1);
  EXPECT_EQ(game.gm().LastActiveLevel, std::max(c.reachedAfter, c.currentAfter + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpineInterruptedCompletion,
    ::testing::Values(InterruptCase{"MapAfterAFirstCompletion", 5, 5, 2, 2, 6},
                      InterruptCase{"MapAfterAReplay", 10, 4, 7, 7, 10},
                      InterruptCase{"MapToTheLevelJustReached", 5, 5, 6, 6, 6},
                      InterruptCase{"StoredSkipAfterAFirstCompletion", 5, 5, 0, 6, 6},
                      InterruptCase{"StoredSkipAfterAReplay", 10, 4, 0, 5, 10}),
    [](const ::testing::TestParamInfo<InterruptCase>& info) { return std::string(info.param.name); });

// A start level named on the command line or in a script opens like a level chosen on the map:
// the progress stays, and a level beyond it counts as reached.
TEST(SpineStartLevel, AStartLevelNeverLowersTheLevelReached) {
  struct Case {
    int reached;       // stored LevelCounter (0: a fresh install)
    int start;         // the level asked for
    int loaded;        // CurrentActiveLevel at start
    int reachedAtStart;
    int reachedAfter;  // LastActiveLevel and LevelCounter after solving it
  };
  const Case cases[] = {
      {30, 3, 3, 30, 30},     // an old level replayed
      {0, 40, 40, 40, 41},    // beyond the progress: reached, as scripts start there
      {12, 12, 12, 12, 13},   // the level reached itself
      {5, 500, 101, 101, 101},  // no such level: the last one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.reached) + ", start level " + std::to_string(c.start));
    SpineGame game;
    if (c.reached > 0) game.Preset("LevelCounter", c.reached);
    game.Start(c.start);
    EXPECT_EQ(game.gm().CurrentActiveLevel, c.loaded);
    EXPECT_EQ(game.gm().LastActiveLevel, c.reachedAtStart);
    game.Tap("RightAnswer");
    game.Run(1.45);
    EXPECT_EQ(game.gm().LastActiveLevel, c.reachedAfter);
    EXPECT_EQ(game.store().GetInt("LevelCounter"), c.reachedAfter);
  }
}

// --- advancing ----------------------------------------------------------------------------------

struct AdvanceCase {
  const char* name;
  int reached;         // stored LevelCounter before
  int played;          // the level solved (opened from the map when below `reached`)
  int currentAfter;    // CurrentActiveLevel: the level NextLevel loads
  int reachedAfter;    // LastActiveLevel and the stored LevelCounter
  bool wheel;          // the lucky wheel opens
  bool giftProgress;   // the progress gift bar advances (else the buttons come back after 0.25 s)
};

class SpineAdvance : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(SpineAdvance, CountersWheelAndGift) {
  const AdvanceCase& c = GetParam();
  SpineGame game;
  game.Preset("LevelCounter", c.reached);
  game.Start();
  if (c.played != c.reached) game.gm().OpenLevelFromMap(c.played);
  game.Frames(1);
  game.Tap("RightAnswer");
  game.Run(1.45);  // 0.25 s after the panel is fully open

  EXPECT_EQ(game.gm().CurrentActiveLevel, c.currentAfter);
  EXPECT_EQ(game.gm().LastActiveLevel, c.reachedAfter);
  EXPECT_EQ(game.store().GetInt("LevelCounter"), c.reachedAfter);
  EXPECT_EQ(game.Active("panelWheel"), c.wheel);
  EXPECT_FLOAT_EQ(game.store().GetFloat("LAST_PROGRESS_AMOUNT"), c.giftProgress ? 7.f : 0.f);
  // The success buttons: popping in already without gift progress, still hidden while the bar fills.
  if (c.giftProgress)
    EXPECT_FLOAT_EQ(game.Scale("buttonNext").x, 0);
  else
    EXPECT_GT(game.Scale("buttonNext").x, 0);
  game.Run(1.5);
  EXPECT_NEAR(game.Scale("buttonNext").x, 1, 1e-3);

  if (c.wheel) game.Find("panelWheel")->SetActive(false);  // it covers the success panel
  game.Tap("buttonNext");
  EXPECT_EQ(game.gm().CurrentActiveLevel, c.currentAfter);
  EXPECT_GE(game.EventCount("LEVEL_" + std::to_string(c.currentAfter) + "_LOADED"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpineAdvance,
    ::testing::Values(AdvanceCase{"FirstCompletion", 1, 1, 2, 2, false, true},
                      AdvanceCase{"FirstCompletionOfLevel7", 7, 7, 8, 8, true, true},
                      AdvanceCase{"Level7ReplayedBelow12", 12, 7, 8, 12, false, false},
                      AdvanceCase{"Level11ReplayedJustBelow12", 12, 11, 12, 12, false, true},
                      AdvanceCase{"Level14ReplayedBelow15", 15, 14, 15, 15, false, true},
                      AdvanceCase{"TheLastLevelStays", 101, 101, 101, 101, false, true},
                      AdvanceCase{"Level98OpensTheWheel", 98, 98, 99, 99, true, true}),
    [](const ::testing::TestParamInfo<AdvanceCase>& info) { return std::string(info.param.name); });

TEST(SpineAdvanceLast, NextLevelAtTheLastLevelLoadsItAgain) {
  SpineGame game;
  game.Preset("LevelCounter", 101);
  game.Start();
  game.Tap("RightAnswer");
  game.Run(3);
  game.Tap("buttonNext");
  EXPECT_EQ(game.gm().CurrentActiveLevel, 101);
  EXPECT_EQ(game.EventCount("LEVEL_101_LOADED"), 2);
  EXPECT_EQ(game.Text("textLevelCounter"), "Level 101");
}

// --- the success panel -------------------------------------------------------------------------

class SpineSuccessPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.Tap("RightAnswer");
    game.Run(3);  // open, the bar filled, the buttons back
    lateral::SFXMenager::ClearCalledOperations();
  }
  SpineGame game;
};

TEST_F(SpineSuccessPanel, TheClaimPays75OnceAndStaysDisabledUntilTheNextLevel) {
  game.gm().ClaimButton();
  EXPECT_EQ(game.store().GetInt("PointCounter"), 125);
  EXPECT_EQ(game.Text("textLampInFinish"), "125");
  EXPECT_EQ(game.Text("textLampInGame"), "125");
  EXPECT_EQ(game.EventCount("LEVEL_2_CLAIM"), 1);  // the level that comes next

  // The disabled button asks for no second video.
  game.Tap("buttonClaim");
  game.Run(7);
  EXPECT_EQ(game.store().GetInt("PointCounter"), 125);
  auto* claim = game.Find("buttonClaim")->GetComponent<engine::Button>();
  EXPECT_FALSE(claim->interactable);

  game.Tap("buttonNext");
  EXPECT_TRUE(claim->interactable);
}

TEST_F(SpineSuccessPanel, TheClaimButtonPaysAfterTheVideo) {
  game.Tap("buttonClaim");
  game.Run(7);  // the stand-in video plays for 5 s
  EXPECT_EQ(game.store().GetInt("PointCounter"), 125);
  EXPECT_FALSE(game.Find("buttonClaim")->GetComponent<engine::Button>()->interactable);
}

TEST_F(SpineSuccessPanel, LikeAndDislikeBothShrinkAndReportTheirOwnEvent) {
  struct Case {
    const char* button;
    const char* event;
  };
  for (const Case& c : {Case{"likeGameObject", "LEVEL_2_LIKED"}, Case{"dislikeGameObject", "LEVEL_2_DISLIKED"}}) {
    SCOPED_TRACE(c.button);
    game.Find("likeGameObject")->transform()->SetLocalScale({1, 1, 1});
    game.Find("dislikeGameObject")->transform()->SetLocalScale({1, 1, 1});
    game.Tap(c.button);
    EXPECT_EQ(game.EventCount(c.event), 1);
    EXPECT_TRUE(Called("PlayButtonPopSound"));
    game.Run(0.35);
    EXPECT_NEAR(game.Scale("likeGameObject").x, 0, 1e-3);
    EXPECT_NEAR(game.Scale("dislikeGameObject").x, 0, 1e-3);
  }
}

// --- the next level -----------------------------------------------------------------------------

TEST_F(SpineSuccessPanel, ContinueResetsThePanelAndTheButtonsAndLoadsTheNextLevel) {
  GameObject* solved = game.gm().levelObj.get();
  game.Find("hintPriceMark")->SetActive(false);  // the hint was bought on the solved level
  game.Find("panelHint")->SetActive(true);
  game.Find("buttonClaim")->GetComponent<engine::Button>()->interactable = false;
  game.Find("buttonSkip")->GetComponent<engine::Button>()->interactable = false;

  game.Tap("buttonNext");
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_EQ(game.gm().CurrentActiveLevel, 2);
  EXPECT_EQ(game.Text("textLevelCounter"), "Level 2");
  EXPECT_EQ(game.EventCount("LEVEL_2_LOADED"), 1);
  EXPECT_TRUE(Called("PlaySkipLevelSound"));
  EXPECT_NE(game.gm().levelObj.get(), solved);
  EXPECT_TRUE(game.Active("hintPriceMark"));
  EXPECT_FALSE(game.Active("panelHint"));
  EXPECT_TRUE(game.Active("buttonClaim"));
  EXPECT_FALSE(game.Active("openGiftButton"));
  EXPECT_TRUE(game.Find("buttonClaim")->GetComponent<engine::Button>()->interactable);
  EXPECT_TRUE(game.Find("buttonSkip")->GetComponent<engine::Button>()->interactable);

  game.Run(0.35);  // the panel scales away, then hides
  EXPECT_FALSE(game.Active("panelFinish"));
}

TEST_F(SpineSuccessPanel, TheNextCompletionShowsThePanelAndConfettiAgain) {
  game.Tap("buttonNext");
  game.Run(3.5);  // the confetti has finished and hidden itself
  ASSERT_FALSE(game.Active("confettiPrefab"));
  game.Tap("RightAnswer");
  game.Run(0.85);
  EXPECT_TRUE(game.Active("panelFinish"));
  EXPECT_TRUE(game.Active("confettiPrefab"));
  EXPECT_EQ(game.gm().CurrentActiveLevel, 3);
}

}  // namespace
