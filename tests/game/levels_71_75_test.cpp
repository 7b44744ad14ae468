// Levels 71-75 played through the real game with their real templates, for what a scenario cannot
// see: how far the painting turns with the tilt, where the snake and the girl end up, where the
// cars stand after a stop and a restart.
#include <gtest/gtest.h>

#include <string>

#include "levels/level71.h"
#include "levels/level72.h"
#include "levels/level73.h"
#include "platform/engine/game_object.h"
#include "support/scripted_play.h"

namespace {

using engine::Vec3;

class Levels71To75Play : public ScriptedPlay {};

void ExpectAt(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 0.5f);
  EXPECT_NEAR(got.y, want.y, 0.5f);
}

TEST_F(Levels71To75Play, Level71MissedSnakeGoesHomeAndTheGirlRunsToTheTree) {
  Play("start level 71\n");
  DragBy("draggableObject", 250, -350, 0.2);
  EXPECT_GT(LocalPosition("draggableObject").x, -100);  // still where it was dropped
  Play("wait 1.5\n");
  ExpectAt(LocalPosition("draggableObject"), lateral::Level71::kSnakeHome);
  EXPECT_FALSE(Script<lateral::Level71>().evidenceFound());

  Play("drag draggableObject to tigerObject\nwait 1.4\n");
  EXPECT_TRUE(Script<lateral::Level71>().evidenceFound());
  ExpectAt(LocalPosition("girlRunnerObject"), lateral::Level71::kSnakeHome);
}

// The painting's container turns by a x 45 degrees while x is below -0.2 g, and keeps its last
// angle when the phone is held flatter again.
struct Tilt {
  const char* what;
  float firstX, thenX;
  float angle;  // degrees about z after both
};

class Level72Tilt : public Levels71To75Play, public ::testing::WithParamInterface<Tilt> {};

TEST_P(Level72Tilt, ContainerFollowsOnlySteepEnoughTilts) {
  const Tilt& c = GetParam();
  Play("start level 72\n");
  Play("accel " + std::to_string(c.firstX) + " -0.5 0\nwait 0.2\n");
  Play("accel " + std::to_string(c.thenX) + " -0.5 0\nwait 0.2\n");
  EXPECT_NEAR(Object("container").transform()->localEulerAngles().z, c.angle, 0.01f) << c.what;
  EXPECT_FALSE(Script<lateral::Level72>().evidenceFound()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Level72Tilt,
    ::testing::Values(Tilt{"flat", 0, 0, 0}, Tilt{"exactly -0.2 is not enough", -0.2f, -0.2f, 0},
                      Tilt{"to the right does nothing", 0.8f, 0.8f, 0},
                      Tilt{"follows the tilt", -0.2f, -0.5f, -22.5f},
                      Tilt{"keeps its angle when tilted back", -0.6f, -0.1f, -27},
                      Tilt{"keeps its angle when tilted right", -0.6f, 0.7f, -27},
                      Tilt{"turns back with a flatter tilt below -0.2", -0.8f, -0.4f, -18}));

TEST_F(Levels71To75Play, Level72SolvedTiltLeavesThePaintingStraightAndFrozen) {
  Play("start level 72\naccel -0.9 -0.4 0\nwait 0.1\n");
  EXPECT_TRUE(Script<lateral::Level72>().evidenceFound());
  EXPECT_NEAR(Object("container").transform()->localEulerAngles().z, -40.5f, 0.01f);
  Play("accel -0.5 -0.8 0\nwait 0.2\n");
  EXPECT_NEAR(Object("container").transform()->localEulerAngles().z, -40.5f, 0.01f);
}

TEST_F(Levels71To75Play, Level73StoppedCarStandsAndCountsAsStoppedAfterTheRestart) {
  Play("start level 73\nwait 1.5\ntap car3Object\n");
  const Vec3 stoppedAt = LocalPosition("car3Object");
  EXPECT_GT(stoppedAt.x, -375);
  Play("wait 2\n");
  ExpectAt(LocalPosition("car3Object"), stoppedAt);
  EXPECT_TRUE(Script<lateral::Level73>().car3Stopped());
  EXPECT_FALSE(Script<lateral::Level73>().car2Stopped());

  // The blue car arrives 5.5 s after the start; a second later everyone is back on the line.
  Play("wait 2.6\n");
  ExpectAt(LocalPosition("car2Object"), Vec3{lateral::Level73::kFinishX, 56, 0});
  Play("wait 0.5\n");
  ExpectAt(LocalPosition("car3Object"), lateral::Level73::kCar3Start);
  ExpectAt(LocalPosition("car2Object"), lateral::Level73::kCar2Start);
  ExpectAt(LocalPosition("car1Object"), lateral::Level73::kCar1Start);
  EXPECT_TRUE(Script<lateral::Level73>().car3Stopped());
}

// A race already lost stays lost. With the restart held back (as if it came a frame after the red
// car), stopping the blue car at the line must not let the red car win when it gets there.
TEST_F(Levels71To75Play, Level73ALostRaceIsNotWonAtTheLine) {
  Play("start level 73\nwait 1.5\ntap car3Object\nwait 4.2\n");  // 5.7 s: the blue car has crossed
  ExpectAt(LocalPosition("car2Object"), Vec3{lateral::Level73::kFinishX, 56, 0});
  Script<lateral::Level73>().CancelInvoke("StartRace");
  Play("tap car2Object\nwait 3\n");  // the red car crosses at 6.5 s
  EXPECT_TRUE(Script<lateral::Level73>().car2Stopped());
  ExpectAt(LocalPosition("car1Object"), Vec3{lateral::Level73::kFinishX, -112, 0});
  Play("expect state Playing\n");
}

}  // namespace
