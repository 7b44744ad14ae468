// The answer component: a wrong choice always shows a cross, the right one shows one tick and
// finishes the level once, through the game manager.
#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "interaction/choice_controller.h"
#include "interaction_test_scene.h"
#include "platform/engine/widgets.h"

namespace {

using interaction_test::InteractionScene;
using interaction_test::OnCanvas;
using lateral::GameManager;

// Two answer buttons bound to the controller the way level templates bind them. The manager only
// has its marks: no frame runs, so it never starts (nor loads a level).
const std::string kChoiceFixture = OnCanvas(R"(
  { "name": "Managers", "components": [ { "type": "GameManager", "tick": "Tick", "cross": "Cross" } ],
    "children": [ { "name": "Tick", "active": false, "rect": [120, 120] },
                  { "name": "Cross", "active": false, "rect": [120, 120] } ] },
  { "name": "Choices", "components": [ { "type": "ChoiceController" } ] },
  { "name": "RightArea", "rect": [300, 150],
    "components": [ { "type": "Image" },
      { "type": "Button", "onClick": [ { "target": "Choices", "call": "ChoiceController.Right", "arg": "RightArea" } ] } ] },
  { "name": "WrongArea", "rect": [300, 150], "pos": [0, -300],
    "components": [ { "type": "Image" },
      { "type": "Button", "onClick": [ { "target": "Choices", "call": "ChoiceController.Wrong", "arg": "WrongArea" } ] } ] }
)");

class ChoiceControllerTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(s.Load(kChoiceFixture)); }
  void TearDown() override {
    // The scene goes without OnDestroy calls: leave no shared state behind for other tests.
    GameManager::Instance = nullptr;
    GameManager::gameState = lateral::GameState::StartScreen;
  }
  void Choose(const char* area) { s.Get<engine::Button>(area).onClick.Invoke(); }
  int Marks(const char* area, const char* mark) {
    int n = 0;
    for (engine::GameObject* c : s.Object(area).children()) n += c->name() == std::string(mark) + "(Clone)";
    return n;
  }

  InteractionScene s;
};

TEST_F(ChoiceControllerTest, RightTwiceShowsOneTickAndFinishesTheLevelOnce) {
  auto& gm = s.Get<GameManager>("Managers");
  ASSERT_EQ(GameManager::Instance, &gm);
  Choose("RightArea");
  Choose("RightArea");
  EXPECT_EQ(Marks("RightArea", "Tick"), 1);
  EXPECT_EQ(gm.finishedReportsOfThisLoad(), 1);
  EXPECT_TRUE(gm.completionRunning()) << "finished at once, without a wait";
  EXPECT_EQ(GameManager::gameState, lateral::GameState::Finish);
  EXPECT_TRUE(s.Get<lateral::ChoiceController>("Choices").LevelFinished);
}

TEST_F(ChoiceControllerTest, WrongShowsACrossEveryTimeAlsoAfterTheLevelIsSolved) {
  auto& gm = s.Get<GameManager>("Managers");
  Choose("WrongArea");
  EXPECT_EQ(Marks("WrongArea", "Cross"), 1);
  EXPECT_EQ(gm.finishedReportsOfThisLoad(), 0) << "a wrong try does not finish";
  Choose("RightArea");
  Choose("WrongArea");
  EXPECT_EQ(Marks("WrongArea", "Cross"), 2);
  EXPECT_EQ(Marks("WrongArea", "Tick"), 0);
  EXPECT_EQ(gm.finishedReportsOfThisLoad(), 1);
}

}  // namespace
