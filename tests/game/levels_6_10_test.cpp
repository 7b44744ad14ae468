// Levels 6 to 10 played through the real game (main scene, managers, the levels' own templates),
// headless, with fingers driven frame by frame. The scenarios under tests/scenarios/levels play the
// same levels to their completion; these tests look at what a scenario cannot see: where objects
// end up, which picture is shown, how a pressed button scales.
//
// Sections: level 8: the kitten's slot / level 9: the girls / evidence levels 6 and 10
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "interaction/draggable_object.h"
#include "levels/level9.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"
#include "support/level_play.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using lateral::GameManager;

// ---- level 8: the kitten's slot -------------------------------------------------------------------

// Wherever the finger goes, the kitten stays in the box's slot (x 9.53) between -85 and 100; it
// follows the finger's height inside that range.
TEST(Level8Kitten, SlidesOnlyUpAndDownInsideTheBox) {
  LevelPlay play(8);
  ASSERT_TRUE(play.started());
  const Vec3 start = play.Local("catDraggableArea");
  EXPECT_FLOAT_EQ(start.y, -85);

  const Vec2 grab = play.Centre("catDraggableArea");
  play.Press(grab);
  const Vec2 begin = grab + Vec2{0, 20};
  play.MoveTo(begin);  // the drag begins here; the kitten keeps its offset to this point
  struct Step {
    Vec2 finger;  // from where the drag began
    float y;      // the kitten's local height
  };
  const Step steps[] = {{{0, 100}, 15}, {{0, 400}, 100}, {{250, -300}, -85}, {{-150, 60}, -25}, {{-600, 150}, 65}};
  for (const Step& s : steps) {
    play.MoveTo(begin + s.finger);
    const Vec3 now = play.Local("catDraggableArea");
    EXPECT_FLOAT_EQ(now.x, 9.53f) << "finger at +" << s.finger.x << ", +" << s.finger.y;
    EXPECT_NEAR(now.y, s.y, 0.01f) << "finger at +" << s.finger.x << ", +" << s.finger.y;
  }
  play.Release();

  // Let go anywhere: it jumps onto the box's edge in 0.5 s, meows, and the level is solved once.
  play.Run(0.55);
  EXPECT_NEAR(play.Local("catDraggableArea").y, 100, 0.01f);
  EXPECT_TRUE(SoundCalled("PlayCatSound"));
  // While it jumps it takes no second drag.
  play.Drag("catDraggableArea", play.Centre("catDraggableArea") + Vec2{0, -200});
  EXPECT_NEAR(play.Local("catDraggableArea").y, 100, 0.01f);
  play.Run(2);
  EXPECT_EQ(play.completions(), 1);
}

// ---- level 9: the girls ---------------------------------------------------------------------------

TEST(Level9Girls, TheFirstTwoGoBackForGoodAndTheThirdStaysWithHim) {
  LevelPlay play(9);
  ASSERT_TRUE(play.started());
  auto draggable = [&](const std::string& girl) { return play.Object(girl).GetComponent<lateral::DraggableObject>()->isDraggable; };
  auto* level = play.Object("Level9").GetComponent<lateral::Level9>();
  ASSERT_NE(level, nullptr);

  // Let go away from him: she stays where she was dropped, still draggable, and is not counted.
  const Vec3 girl2Home = play.Local("Girl2");
  play.Drag("Girl2", play.Centre("Girl2") + Vec2{0, 250});
  play.Run(0.6);
  EXPECT_GT(play.Local("Girl2").y, girl2Home.y + 200);
  EXPECT_TRUE(draggable("Girl2"));
  EXPECT_EQ(level->girlsDropped(), 0);

  // Brought to him, the first two go back to where their drag began, and stay there.
  for (const char* girl : {"Girl1", "Girl2"}) {
    const Vec3 from = play.Local(girl);
    play.Drag(girl, play.Centre("manTransform"));
    EXPECT_LT(play.Scale("questionMark").x, 0.1f) << girl << ": the question mark grows from 0";
    play.Run(0.6);
    const Vec3 back = play.Local(girl);
    EXPECT_NEAR(back.x, from.x, 0.5f) << girl;
    EXPECT_NEAR(back.y, from.y, 0.5f) << girl;
    EXPECT_FALSE(draggable(girl)) << girl;
    EXPECT_GT(play.Scale("questionMark").x, 0.9f) << girl;
    play.Run(1);
  }
  EXPECT_EQ(level->girlsDropped(), 2);
  EXPECT_EQ(play.Object("manTransform").GetComponent<engine::Image>()->sprite.name, "l9_man");

  // The third one stays beside him, and he is happy.
  play.Drag("Girl3", play.Centre("manTransform"));
  play.Run(0.6);
  const Vec3 beside = play.Local("Girl3");
  EXPECT_NEAR(beside.x, -180, 0.5f);
  EXPECT_NEAR(beside.y, -250, 0.5f);
  EXPECT_FALSE(draggable("Girl3"));
  EXPECT_EQ(play.Object("manTransform").GetComponent<engine::Image>()->sprite.name, "l9_man_happy");
  EXPECT_GT(play.Scale("happyGameObject").x, 0.9f);

  // The hearts rise and are all gone after 1.5 s, the last one too although it was still growing.
  play.Run(1.2);
  for (const char* symbol : {"happyGameObject", "happyGameObject2", "happyGameObject3"})
    EXPECT_NEAR(play.Scale(symbol).x, 0, 1e-4f) << symbol;
  EXPECT_EQ(play.completions(), 1);
}

// ---- evidence levels 6 and 10 ---------------------------------------------------------------------

struct EvidenceCase {
  int level;
  std::vector<std::string> evidence;
  bool pulsesButtons;  // a press scales the pressed answer up and back
};
void PrintTo(const EvidenceCase& c, std::ostream* os) { *os << "level " << c.level; }

class EvidenceLevels : public testing::TestWithParam<EvidenceCase> {};

TEST_P(EvidenceLevels, AnswersCountOnlyWithEveryClueFound) {
  const EvidenceCase& c = GetParam();
  LevelPlay play(c.level);
  ASSERT_TRUE(play.started());

  // One clue short: the right answer opens the evidence panel and solves nothing.
  for (size_t i = 0; i + 1 < c.evidence.size(); ++i) play.Tap(c.evidence[i]);
  play.Tap("RightAnswer");
  EXPECT_EQ(play.Scale("RightAnswer").x > 1.01f, c.pulsesButtons);
  play.Run(2.5);
  EXPECT_EQ(play.completions(), 0);
  EXPECT_EQ(GameManager::gameState, lateral::GameState::Playing);

  // The last clue; each found clue's touch area is off, so none can count twice.
  play.Tap(c.evidence.back());
  for (const std::string& e : c.evidence) EXPECT_FALSE(play.Object(e).activeSelf()) << e;
  play.Run(0.6);
  for (const std::string& e : c.evidence) EXPECT_NEAR(play.Scale(e + "Mark").x, 1, 0.01f) << e;

  play.Tap("WrongAnswer1");
  EXPECT_EQ(play.Scale("WrongAnswer1").x > 1.01f, c.pulsesButtons);
  play.Run(2.5);
  EXPECT_EQ(play.completions(), 0);

  play.Tap("RightAnswer");
  play.Tap("RightAnswer");
  play.Run(2);
  EXPECT_EQ(play.completions(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, EvidenceLevels,
                         testing::Values(EvidenceCase{6, {"Evidence1", "Evidence2", "Evidence3"}, true},
                                         EvidenceCase{10, {"Evidence1", "Evidence2"}, false}),
                         [](const testing::TestParamInfo<EvidenceCase>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
