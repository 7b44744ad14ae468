// Levels 61-65 played through the real game with their real templates, for what a scenario cannot
// see: where the tour group and mum end up, where the hedge stops, how hard a shake must be.
// Input goes through scenario commands, so every touch takes the same way as a player's.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "levels/level62.h"
#include "levels/level65.h"
#include "platform/engine/game_object.h"
#include "support/scripted_play.h"

namespace {

using engine::Vec3;

class Levels61To65Play : public ScriptedPlay {};

void ExpectAt(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 0.5f);
  EXPECT_NEAR(got.y, want.y, 0.5f);
}

TEST_F(Levels61To65Play, Level62GroupLinesUpLeftOfEveryDropAndMumWalksOnlyOnContact) {
  Play("start level 62\n");
  const Vec3 mumAtStart = LocalPosition("womanObject");
  DragBy("draggableObject", -200, -120, 1.2);  // onto the empty path
  const Vec3 flag = LocalPosition("draggableObject");
  ExpectAt(LocalPosition("crowdedParent"), flag + Vec3{-450, 0, 0});
  ExpectAt(LocalPosition("womanObject"), mumAtStart);
  EXPECT_FALSE(Script<lateral::Level62>().evidenceFound());

  Play("drag draggableObject to IceCreamStand\nwait 1.6\n");
  ExpectAt(LocalPosition("crowdedParent"), LocalPosition("draggableObject") + Vec3{-450, 0, 0});
  ExpectAt(LocalPosition("womanObject"), Vec3{273, 145, 0});
  EXPECT_TRUE(Script<lateral::Level62>().evidenceFound());
}

TEST_F(Levels61To65Play, Level62GroupFollowsTheFlagsOwnAxis) {
  Play("start level 62\n");
  Object("draggableObject").transform()->SetLocalEulerAngles({0, 0, 90});
  DragBy("draggableObject", -200, -120, 1.2);
  // Turned a quarter to the left, the flag's x axis points up: the group lines up below it.
  ExpectAt(LocalPosition("crowdedParent"), LocalPosition("draggableObject") + Vec3{0, -450, 0});
}

struct HedgeDrag {
  const char* what;
  float dx, dy;
  float x;  // where the hedge stops; y always 0
};

class Level63Hedge : public Levels61To65Play, public ::testing::WithParamInterface<HedgeDrag> {};

TEST_P(Level63Hedge, StaysOnItsTrack) {
  const HedgeDrag& c = GetParam();
  Play("start level 63\n");
  DragBy("draggableHedge", c.dx, c.dy);
  const Vec3 hedge = LocalPosition("draggableHedge");
  EXPECT_NEAR(hedge.x, c.x, 0.01f);
  EXPECT_FLOAT_EQ(hedge.y, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, Level63Hedge,
    ::testing::Values(HedgeDrag{"right_stops_at_zero", 300, 0, 0},
                      HedgeDrag{"left_within_the_track", -240, 0, -240},
                      HedgeDrag{"up_and_left_keeps_the_line", -100, 250, -100},
                      HedgeDrag{"far_left_and_down_stops_at_the_end", -800, -300, -500}),
    [](const auto& info) { return std::string(info.param.what); });

struct Jolt {
  const char* what;
  float threshold;
  float g;      // a sudden change of this many g along x, from rest
  bool shaken;  // mum runs
};

class Level65Jolt : public Levels61To65Play, public ::testing::WithParamInterface<Jolt> {};

// The running average takes 1/60 of the change in the frame of the jolt, so a jolt of g counts
// as (g * 59/60) squared.
TEST_P(Level65Jolt, CountsOnlyAtTheThreshold) {
  const Jolt& c = GetParam();
  Play("start level 65\n");
  Script<lateral::Level65>()._shakeDetectionThreshold = c.threshold;
  std::ostringstream lines;
  lines << "accel " << c.g << " -1 0\nwait 0.1\n";
  Play(lines.str());
  EXPECT_EQ(Script<lateral::Level65>().evidenceFound(), c.shaken);
  EXPECT_EQ(Object("motherRunnerObject").activeSelf(), c.shaken);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, Level65Jolt,
    ::testing::Values(Jolt{"template_value_just_reached", 10, 3.3f, true},
                      Jolt{"template_value_just_missed", 10, 3.1f, false},
                      Jolt{"lower_threshold_takes_less", 4, 2.2f, true},
                      Jolt{"lower_threshold_still_a_jolt", 4, 1.9f, false},
                      Jolt{"higher_threshold_takes_more", 20, 4.4f, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Levels61To65Play, Level65MumRunsToTheBusDoor) {
  Play("start level 65\nshake\nwait 2.3\n");
  ExpectAt(LocalPosition("motherRunnerObject"), Vec3{47, -95, 0});
  EXPECT_FALSE(Object("platformNormalObject").activeSelf());
  EXPECT_TRUE(Object("platformShakingObject").activeSelf());
}

}  // namespace
