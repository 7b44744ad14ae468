// Levels 86-90 played through the real game with their real templates, for what a scenario cannot
// see: how far a pull must go to count, where the boat and the curtain stop, who rides along.
// Input goes through scenario commands, so every touch takes the same way as a player's.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "levels/level86.h"
#include "levels/level88.h"
#include "levels/level90.h"
#include "platform/engine/event_system.h"
#include "platform/engine/game_object.h"
#include "support/level_play.h"
#include "support/scripted_play.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class Levels86To90Play : public ScriptedPlay {
 protected:
  bool PullEvidenceFound(int level) {
    return level == 88 ? Script<lateral::Level88>().evidenceFound() : Script<lateral::Level90>().evidenceFound();
  }

  // Finger 0 on `name`, `extraFingers` more fingers down on points that miss it, the drag begun
  // (the threshold straight up, nothing moved yet), then (dx, dy) further; every finger lets go.
  void DragWithFingers(const std::string& name, int extraFingers, float dx, float dy) {
    static const char* kElsewhere[] = {"LakeView", "Rail"};  // open sky and the curtain rail
    const Vec2 at = runner.ScreenPoint(Object(name));
    const float begin = at.y + engine::EventSystem::kDragThreshold;
    std::ostringstream lines;
    lines.precision(9);
    lines << "press " << at.x << ' ' << at.y << " finger 0\n";
    for (int k = 1; k <= extraFingers; ++k) lines << "press " << kElsewhere[k - 1] << " finger " << k << "\n";
    lines << "move " << at.x << ' ' << begin << " finger 0 in 0.02\n"
          << "move " << at.x + dx << ' ' << begin + dy << " finger 0 in 0.1\n";
    for (int k = 0; k <= extraFingers; ++k) lines << "release finger " << k << "\n";
    Play(lines.str());
  }
};

// Levels 88 and 90: a pull counts from 50 units in the plane, measured from where it was grabbed.
struct Pull {
  const char* what;
  int level;
  const char* object;
  float dx, dy;
  bool found;
};

class PullDistance : public Levels86To90Play, public ::testing::WithParamInterface<Pull> {};

TEST_P(PullDistance, CountsFromFiftyUnits) {
  const Pull& c = GetParam();
  Play("start level " + std::to_string(c.level) + "\n");
  DragBy(c.object, c.dx, c.dy);
  EXPECT_EQ(PullEvidenceFound(c.level), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Pulls, PullDistance,
    ::testing::Values(Pull{"fangs_exactly_50_down", 88, "Teeth2", 0, -50, true},
                      Pull{"fangs_50_on_a_slant", 88, "Teeth1", 30, -40, true},
                      Pull{"fangs_just_short", 88, "Teeth1", 0, -49.5f, false},
                      Pull{"fangs_short_on_a_slant", 88, "Teeth2", 35, 35, false},
                      Pull{"hen_exactly_50_sideways", 90, "Hen", 50, 0, true},
                      Pull{"hen_far_up", 90, "Hen", 120, 200, true},
                      Pull{"hen_just_short", 90, "Hen", -49.5f, 0, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Levels86To90Play, Level90HenPutBackOnTheNestStillCounts) {
  Play("start level 90\n");
  const Vec3 home = LocalPosition("Hen");
  DragBy("Hen", 0, 80);
  DragBy("Hen", 0, -80);
  EXPECT_NEAR(LocalPosition("Hen").x, home.x, 0.01f);
  EXPECT_NEAR(LocalPosition("Hen").y, home.y, 0.01f);
  EXPECT_TRUE(Script<lateral::Level90>().evidenceFound());
  // Each press measures from where the object is now: a second short nudge is not a new pull,
  // and it does not take the found evidence back either.
  DragBy("Hen", 10, 0);
  EXPECT_TRUE(Script<lateral::Level90>().evidenceFound());
}

TEST_F(Levels86To90Play, Level86BallFoundTwiceSoundsOnce) {
  Play("start level 86\n");
  auto& level = Script<lateral::Level86>();
  level.GetLevelEvidence(&Object("Evidence1Mark"));
  level.GetLevelEvidence(&Object("Evidence1Mark"));
  EXPECT_TRUE(level.evidenceFound());
  EXPECT_EQ(TimesCalled("PlayEvidenceSound"), 1);
}

// Level 89: the boat follows only a drag with exactly two fingers on the screen.
struct BoatPush {
  const char* what;
  int fingers;
  float dx, dy;
  float x;        // where the boat rests afterwards; y always 0
  bool sailorOn;  // the sailor rides in the boat
  bool home;      // the level finishes
};

class Level89Boat : public Levels86To90Play, public ::testing::WithParamInterface<BoatPush> {};

TEST_P(Level89Boat, MovesOnlyWithTwoFingers) {
  const BoatPush& c = GetParam();
  Play("start level 89\n");
  DragWithFingers("draggable", c.fingers - 1, c.dx, c.dy);
  const Vec3 boat = LocalPosition("draggable");
  EXPECT_NEAR(boat.x, c.x, 0.01f);
  EXPECT_FLOAT_EQ(boat.y, 0);
  const bool riding = Object("manObject").transform()->parent() == Object("draggable").transform();
  EXPECT_EQ(riding, c.sailorOn);
  if (c.sailorOn) {
    // Taken aboard where he stood (130 above the boat's centre) and carried along since.
    EXPECT_NEAR(LocalPosition("manObject").x, 0, 0.01f);
    EXPECT_NEAR(LocalPosition("manObject").y, 130, 0.01f);
  }
  Play(c.home ? "expect state Finish within 5\nexpect reached 90 within 3\n"
              : "wait 1.5\nexpect state Playing\nexpect no-event LEVEL_89_COMPLETED\n");
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, Level89Boat,
    ::testing::Values(BoatPush{"one_finger_snaps_back", 1, -300, 0, 336, false, false},
                      BoatPush{"three_fingers_snap_back", 3, -300, 0, 336, false, false},
                      BoatPush{"two_fingers_carry_the_sailor", 2, -300, 120, 36, true, false},
                      BoatPush{"two_fingers_stop_at_the_mooring", 2, 200, 0, 336, true, false},
                      BoatPush{"two_fingers_short_of_home", 2, -785, 0, -449, true, false},
                      BoatPush{"two_fingers_reach_home", 2, -786, 0, -450, true, true},
                      BoatPush{"two_fingers_stop_at_the_far_end", 2, -1200, 0, -650, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

struct CurtainPull {
  const char* what;
  float dx, dy;
  float x;  // where the curtain stops on its rail; y always 0
};

class Level89Curtain : public Levels86To90Play, public ::testing::WithParamInterface<CurtainPull> {};

TEST_P(Level89Curtain, SlidesOnItsRailOnly) {
  const CurtainPull& c = GetParam();
  Play("start level 89\n");
  DragBy("draggablecurtain", c.dx, c.dy);
  EXPECT_NEAR(LocalPosition("draggablecurtain").x, c.x, 0.01f);
  EXPECT_FLOAT_EQ(LocalPosition("draggablecurtain").y, 0);
  Play("wait 1.5\nexpect state Playing\n");
}

INSTANTIATE_TEST_SUITE_P(
    Pulls, Level89Curtain,
    ::testing::Values(CurtainPull{"left_stops_at_the_rail_end", -500, 0, -285},
                      CurtainPull{"right_stops_where_it_hangs", 200, 0, 14.5f},
                      CurtainPull{"up_and_left_keeps_the_rail", -100, 80, -85.5f}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
