// Levels 16-20 played through the real game with their real templates, for what a scenario cannot
// see: where the curtain is allowed to go, how far the bucket turns, which answer presses bounce
// their button, how often a sound was asked for.
#include <gtest/gtest.h>

#include <string>

#include "audio/sfx_menager.h"
#include "levels/level16.h"
#include "levels/level17.h"
#include "levels/level19.h"
#include "platform/engine/event_system.h"
#include "platform/engine/game_object.h"
#include "platform/engine/widgets.h"
#include "support/level_play.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A drag of the object by (dx, dy) once the drag has begun: the finger first goes the drag
// threshold straight up (the object does not follow yet), then (dx, dy) further in ten steps.
void DragBy(LevelPlay& play, const std::string& name, float dx, float dy) {
  const Vec2 at = play.Centre(name);
  const Vec2 begin{at.x, at.y + engine::EventSystem::kDragThreshold};
  play.Press(at);
  play.MoveTo(begin);
  for (int i = 1; i <= 10; ++i) play.MoveTo({begin.x + dx * i / 10, begin.y + dy * i / 10});
  play.Release();
}

// Drags the object onto the centre of another one, in ten steps, and lets go.
void DragOnto(LevelPlay& play, const std::string& name, const std::string& target) {
  const Vec2 from = play.Centre(name), to = play.Centre(target);
  play.Press(from);
  for (int i = 1; i <= 10; ++i) play.MoveTo(from + (to - from) * (i / 10.f));
  play.Run(0.05);  // a physics step sees it there
  play.Release();
}

// --- Level 17: the curtain on its rail ---------------------------------------------------------

struct CurtainDrag {
  const char* what;
  float dx, dy;   // one drag from the curtain's start, in screen pixels
  float x;        // where the curtain rests on the rail afterwards
  bool evidence;  // the brush is uncovered
};

class Level17Curtain : public ::testing::TestWithParam<CurtainDrag> {};

TEST_P(Level17Curtain, StaysOnTheRailAndUncoversTheBrushFromMinus475) {
  const CurtainDrag& c = GetParam();
  LevelPlay play(17);
  ASSERT_TRUE(play.started());
  DragBy(play, "draggableArea", c.dx, c.dy);
  play.Run(0.3);
  const Vec3 curtain = play.Local("draggableArea");
  EXPECT_NEAR(curtain.x, c.x, 0.01f);
  EXPECT_FLOAT_EQ(curtain.y, 0);
  EXPECT_EQ(play.Script<lateral::Level17>().evidenceFound(), c.evidence);
  EXPECT_FLOAT_EQ(play.Scale("evidenceObject").x, c.evidence ? 1.f : 0.f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, Level17Curtain,
    ::testing::Values(CurtainDrag{"right_stops_at_the_window", 250, 0, 0, false},
                      CurtainDrag{"up_and_down_keeps_to_the_rail", -100, -400, -100, false},
                      CurtainDrag{"not_quite_far_enough", -470, 0, -470, false},
                      CurtainDrag{"far_enough", -475, 0, -475, true},
                      CurtainDrag{"past_the_end_stops_at_minus_650", -900, 120, -650, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Level17, TheBrushIsFoundOnceWhereverTheCurtainGoesAfterwards) {
  LevelPlay play(17);
  ASSERT_TRUE(play.started());
  DragBy(play, "draggableArea", -600, 0);
  DragBy(play, "draggableArea", 600, 0);
  DragBy(play, "draggableArea", -600, 0);
  play.Run(0.3);
  EXPECT_TRUE(play.Script<lateral::Level17>().evidenceFound());
  EXPECT_EQ(TimesCalled("PlayEvidenceSound"), 1);
}

// --- Answer buttons: which levels bounce them ---------------------------------------------------

struct AnswerPress {
  int level;
  const char* button;
  bool bounces;
};

class AnswerBounce : public ::testing::TestWithParam<AnswerPress> {};

TEST_P(AnswerBounce, BeforeTheEvidence) {
  const AnswerPress& a = GetParam();
  LevelPlay play(a.level);
  ASSERT_TRUE(play.started());
  play.Tap(a.button);
  play.Run(0.05);  // halfway up: the bounce grows to 1.1 in 0.1 s
  if (a.bounces) EXPECT_GT(play.Scale(a.button).x, 1.02f);
  else EXPECT_FLOAT_EQ(play.Scale(a.button).x, 1);
  play.Run(0.5);
  EXPECT_FLOAT_EQ(play.Scale(a.button).x, 1);
  EXPECT_EQ(play.completions(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, AnswerBounce,
                         ::testing::Values(AnswerPress{17, "RightAnswer", true}, AnswerPress{17, "WrongAnswer1", true},
                                           AnswerPress{20, "RightAnswer", true}, AnswerPress{20, "WrongAnswer2", true},
                                           AnswerPress{18, "RightAnswer", false}, AnswerPress{18, "WrongAnswer1", false}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level) + "_" + info.param.button;
                         });

TEST(Level20, AnswersAfterTheSolutionNeitherBounceNorFinishAgain) {
  LevelPlay play(20);
  ASSERT_TRUE(play.started());
  play.Tap("Evidence1");
  play.Tap("RightAnswer");
  play.Run(0.5);
  play.Tap("RightAnswer");
  play.Tap("WrongAnswer1");
  play.Run(0.05);
  EXPECT_FLOAT_EQ(play.Scale("RightAnswer").x, 1);
  EXPECT_FLOAT_EQ(play.Scale("WrongAnswer1").x, 1);
  play.Run(1);
  EXPECT_EQ(play.completions(), 1);
}

// --- Level 19: the bucket -----------------------------------------------------------------------

TEST(Level19, TheBucketIsLiftedOutOfTheBoatTipsOverTheSeaAndLeansBackWhenEmptied) {
  LevelPlay play(19);
  ASSERT_TRUE(play.started());
  engine::GameObject& bucket = play.Object("draggableBucket");
  EXPECT_NE(bucket.parent(), play.host().levelRoot());

  DragOnto(play, "draggableBucket", "collidableWaterInside");
  // Carried above everything else: the level's last child.
  EXPECT_EQ(bucket.parent(), play.host().levelRoot());
  EXPECT_EQ(bucket.GetSiblingIndex(), play.host().levelRoot()->childCount() - 1);
  EXPECT_TRUE(play.Script<lateral::Level19>().bucketHasWater());

  // Over the sea the full bucket turns to 45 degrees within 0.1 s and pours.
  const Vec2 from = play.Centre("draggableBucket"), to = play.Centre("collidableSeaBottom");
  play.Press(from);
  for (int i = 1; i <= 10; ++i) play.MoveTo(from + (to - from) * (i / 10.f));
  play.Run(0.15);
  EXPECT_NEAR(play.Angles("draggableBucket").z, lateral::Level19::kPourAngle, 0.01f);
  EXPECT_TRUE(play.Object("BucketPouring").activeSelf());

  play.Release();
  play.Run(0.15);
  EXPECT_NEAR(play.Angles("draggableBucket").z, lateral::Level19::kRestAngle, 0.01f);
  EXPECT_EQ(play.Script<lateral::Level19>().waterCounter(), 1);
  EXPECT_FALSE(play.Script<lateral::Level19>().bucketHasWater());
}

TEST(Level19, AnEmptyBucketOverTheSeaNeitherTurnsNorCounts) {
  LevelPlay play(19);
  ASSERT_TRUE(play.started());
  DragOnto(play, "draggableBucket", "collidableSeaBottom");
  play.Run(0.2);
  EXPECT_NEAR(play.Angles("draggableBucket").z, lateral::Level19::kRestAngle, 0.01f);
  EXPECT_EQ(play.Script<lateral::Level19>().waterCounter(), 0);
  EXPECT_TRUE(play.Object("BucketEmpty").activeSelf());
}

// --- Level 16: the cloud during a fight ---------------------------------------------------------

TEST(Level16, TheCloudCatchesNoTouchesWhileTheFightLasts) {
  LevelPlay play(16);
  ASSERT_TRUE(play.started());
  const auto* cloud = play.Object("draggableCloud").GetComponent<engine::Image>();
  ASSERT_NE(cloud, nullptr);
  play.Tap("Arena");
  EXPECT_TRUE(play.Script<lateral::Level16>().isFighting());
  EXPECT_FALSE(cloud->raycastTarget);
  play.Run(2.1);
  EXPECT_FALSE(cloud->raycastTarget);
  play.Run(0.2);
  EXPECT_FALSE(play.Script<lateral::Level16>().isFighting());
  EXPECT_TRUE(cloud->raycastTarget);
  EXPECT_FALSE(play.Script<lateral::Level16>().isCharged());
  EXPECT_EQ(TimesCalled("PlayFailSound"), 1);
}

}  // namespace
