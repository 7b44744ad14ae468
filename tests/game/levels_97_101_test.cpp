// Levels 97-101 played through the real game with their real templates, for what a scenario
// cannot see: how far a glove must be pulled, which glove carries which, where the lady and the pillow
// must go, where the ship ends up.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "levels/level98.h"
#include "platform/engine/game_object.h"
#include "support/scripted_play.h"

namespace {

using engine::Vec3;

class Levels97To101Play : public ScriptedPlay {};

struct GlovePull {
  const char* what;
  const char* glove;
  float dx, dy;
  bool revealed;  // lightning, the jewels, and the level finishes
};

class Level97Pull : public Levels97To101Play, public ::testing::WithParamInterface<GlovePull> {};

TEST_P(Level97Pull, RevealsFromFiftyUnitsOn) {
  const GlovePull& c = GetParam();
  Play("start level 97\n");
  DragBy(c.glove, c.dx, c.dy);
  EXPECT_FLOAT_EQ(Object("evidence1").transform()->localScale().x, c.revealed ? 1.f : 0.f);
  EXPECT_FLOAT_EQ(Object("evidence2").transform()->localScale().x, c.revealed ? 1.f : 0.f);
  Play(c.revealed ? "expect state Finish within 3.5\n" : "wait 3.5\nexpect state Playing\n");
}

INSTANTIATE_TEST_SUITE_P(
    Pulls, Level97Pull,
    ::testing::Values(GlovePull{"left_49_across", "glovesGameObject", -49, 0, false},
                      GlovePull{"left_50_across", "glovesGameObject", -50, 0, true},
                      GlovePull{"right_just_short_diagonally", "glovesGameObject2", 35, -34.5f, false},
                      GlovePull{"right_30_40_is_50", "glovesGameObject2", 30, -40, true},
                      GlovePull{"right_far_up", "glovesGameObject2", 0, 300, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Levels97To101Play, Level97TheHeldGloveCarriesTheOtherAndNeverTheOtherWayRound) {
  Play("start level 97\n");
  engine::GameObject& left = Object("glovesGameObject");
  engine::GameObject& right = Object("glovesGameObject2");
  const Vec3 leftAtStart = left.transform()->position(), rightAtStart = right.transform()->position();

  // The right glove goes along: both move by the same amount on screen.
  DragBy("glovesGameObject", 20, -10);
  ASSERT_EQ(right.parent(), &left);
  const Vec3 leftMoved = left.transform()->position() - leftAtStart;
  const Vec3 rightMoved = right.transform()->position() - rightAtStart;
  EXPECT_GT(leftMoved.x, 0);
  EXPECT_NEAR(rightMoved.x, leftMoved.x, 1e-3f);
  EXPECT_NEAR(rightMoved.y, leftMoved.y, 1e-3f);

  // The right glove is now the left one's child: pulling it alone must not make each glove the
  // other's parent. The left glove stays where it is.
  const Vec3 leftOnScreen = left.transform()->position();
  DragBy("glovesGameObject2", 0, 25);
  EXPECT_EQ(right.parent(), &left);
  EXPECT_NE(left.parent(), &right);
  EXPECT_NEAR(left.transform()->position().x, leftOnScreen.x, 1e-3f);
  EXPECT_NEAR(left.transform()->position().y, leftOnScreen.y, 1e-3f);
  Play("wait 1\nexpect state Playing\n");
}

struct WomanSlide {
  const char* what;
  float dx, dy;
  float x;        // where she stops; y always on the track
  bool revealed;  // the shoes' mark
};

class Level98Woman : public Levels97To101Play, public ::testing::WithParamInterface<WomanSlide> {};

// She starts at (296, -49); the shoes show once she is 120 from (296, 49), about x 365.25.
TEST_P(Level98Woman, SlidesOnHerTrackAndRevealsFromAboutX365) {
  const WomanSlide& c = GetParam();
  Play("start level 98\n");
  DragBy("Woman", c.dx, c.dy);
  EXPECT_NEAR(LocalPosition("Woman").x, c.x, 0.01f);
  EXPECT_FLOAT_EQ(LocalPosition("Woman").y, -49);
  EXPECT_FLOAT_EQ(Object("evidenceObject").transform()->localScale().x, c.revealed ? 1.f : 0.f);
  EXPECT_EQ(Script<lateral::Level98>().evidenceCount(), c.revealed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Slides, Level98Woman,
    ::testing::Values(WomanSlide{"left_stops_at_250", -200, 0, 250, false},
                      WomanSlide{"up_and_down_stay_on_the_track", 20, 300, 316, false},
                      WomanSlide{"to_365_just_short", 69, 0, 365, false},
                      WomanSlide{"to_366_reveals", 70, -80, 366, true},
                      WomanSlide{"far_right_stops_at_450", 400, 0, 450, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Levels97To101Play, Level98PillowCountsOnceFromAHundredUnitsAway) {
  Play("start level 98\n");
  DragBy("Pillow", 0, -99);
  EXPECT_EQ(Script<lateral::Level98>().evidenceCount(), 0);
  DragBy("Pillow", 0, 99);  // back to rest
  DragBy("Pillow", 60, 80);
  EXPECT_EQ(Script<lateral::Level98>().evidenceCount(), 1);
  EXPECT_FLOAT_EQ(Object("evidenceObject2").transform()->localScale().x, 1);
  DragBy("Pillow", -300, 0);
  DragBy("Pillow", 300, 0);
  EXPECT_EQ(Script<lateral::Level98>().evidenceCount(), 1);
}

TEST_F(Levels97To101Play, Level100ShipSailsOutToTheLeft) {
  Play("start level 100\ntap shipObject\nwait 0.4\n");
  EXPECT_FLOAT_EQ(LocalPosition("container2").x, 0);  // casts off after half a second
  Play("wait 5.3\n");
  EXPECT_NEAR(LocalPosition("container2").x, -500, 0.5f);
}

}  // namespace
