// Levels 81-85 played through the real game with their real templates, for what a scenario cannot
// see: how far the wig must go, where the clock hand points, where the podium and its medal end
// up, and how often the runner jumps.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "levels/level81.h"
#include "levels/level82.h"
#include "levels/level84.h"
#include "platform/engine/event_system.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/widgets.h"
#include "support/level_play.h"
#include "support/scripted_play.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Level 81: the wig counts from 150 units in the plane away from where it sat at the start.
struct WigPull {
  const char* what;
  float dx, dy;
  bool off;
};

class Level81Wig : public ScriptedPlay, public ::testing::WithParamInterface<WigPull> {};

TEST_P(Level81Wig, CountsFromOneHundredFiftyUnits) {
  const WigPull& c = GetParam();
  Play("start level 81\n");
  DragBy("draggableObject", c.dx, c.dy);
  EXPECT_EQ(Script<lateral::Level81>().evidenceFound(), c.off);
  Play(c.off ? "expect state Finish within 5\n" : "wait 1.5\nexpect state Playing\n");
}

INSTANTIATE_TEST_SUITE_P(
    Pulls, Level81Wig,
    ::testing::Values(WigPull{"exactly_150_up", 0, 150, true}, WigPull{"150_on_a_slant", -90, 120, true},
                      WigPull{"just_short", 0, 149.5f, false}, WigPull{"short_on_a_slant", 100, 100, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ScriptedPlay, Level81WigStaysWhereItCameOff) {
  Play("start level 81\n");
  DragBy("draggableObject", 200, 0);
  ASSERT_TRUE(Script<lateral::Level81>().evidenceFound());
  const Vec3 off = LocalPosition("draggableObject");
  DragBy("draggableObject", 0, -300);
  EXPECT_NEAR(LocalPosition("draggableObject").x, off.x, 0.01f);
  EXPECT_NEAR(LocalPosition("draggableObject").y, off.y, 0.01f);
}

// Level 82: while the knob is held the hand's arm (its negative x side) points at it; the release
// puts the knob back on the pivot and the hand turns to 90 degrees.
TEST_F(ScriptedPlay, Level82HandFollowsTheKnobThenSetsTheClock) {
  Play("start level 82\n");
  const Vec2 at = runner.ScreenPoint(Object("targetDraggable"));
  const float begin = at.y + engine::EventSystem::kDragThreshold;
  std::ostringstream lines;
  lines << "press " << at.x << ' ' << at.y << "\nmove " << at.x << ' ' << begin << " in 0.02\n"
        << "move " << at.x - 100 << ' ' << begin - 100 << " in 0.1\n";
  Play(lines.str());
  const Vec3 hand = Object("targetArrow").transform()->position();
  const Vec3 knob = Object("targetDraggable").transform()->position();
  const float expected = std::atan2(hand.y - knob.y, hand.x - knob.x) * 180.f / std::numbers::pi_v<float>;
  EXPECT_NEAR(Object("targetArrow").transform()->eulerAngles().z, expected, 0.01f);
  EXPECT_FALSE(Script<lateral::Level82>().evidenceFound());

  Play("release\nwait 2.2\n");
  const Vec3 rest = Object("targetDraggable").transform()->position();
  EXPECT_NEAR(rest.x, hand.x, 0.01f);
  EXPECT_NEAR(rest.y, hand.y, 0.01f);
  EXPECT_NEAR(std::fmod(Object("targetArrow").transform()->eulerAngles().z + 360.f, 360.f), 90, 0.01f);
  EXPECT_FALSE(Object("targetDraggable").GetComponent<engine::Image>()->raycastTarget);
  EXPECT_EQ(TimesCalled("PlayClockSetted"), 1);
}

// Level 84: the podium only goes up and down between y -510 and 250; let go, it slides down to
// -510 whatever the drag did, and its medal is then left under the level's root where it was.
struct PodiumDrag {
  const char* what;
  float dx, dy;
};

class Level84Podium : public ScriptedPlay, public ::testing::WithParamInterface<PodiumDrag> {};

TEST_P(Level84Podium, SlidesToTheGroundAndLeavesTheMedal) {
  const PodiumDrag& c = GetParam();
  Play("start level 84\n");
  DragBy("draggableObject", c.dx, c.dy, 0);
  EXPECT_FLOAT_EQ(LocalPosition("draggableObject").x, 0);
  const float y = LocalPosition("draggableObject").y;
  EXPECT_GE(y, lateral::Level84::kLowestY);
  EXPECT_LE(y, lateral::Level84::kHighestY);
  EXPECT_FALSE(Script<lateral::Level84>().evidenceFound());

  Play("wait 1.1\n");
  EXPECT_FLOAT_EQ(LocalPosition("draggableObject").x, 0);
  EXPECT_FLOAT_EQ(LocalPosition("draggableObject").y, lateral::Level84::kLowestY);
  EXPECT_TRUE(Script<lateral::Level84>().evidenceFound());
  engine::Transform* medal = Object("potaFileObject").transform();
  EXPECT_EQ(medal->parent(), host.levelRoot()->transform());
  // Where it hung, 187 above the podium's centre, in the root's units.
  const Vec3 podium = LocalPosition("PodiumRail") + LocalPosition("draggableObject");
  EXPECT_NEAR(medal->localPosition().x, podium.x, 0.05f);
  EXPECT_NEAR(medal->localPosition().y, podium.y + 187, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, Level84Podium,
    ::testing::Values(PodiumDrag{"sideways_stays_on_its_rail", 250, 0}, PodiumDrag{"up_past_the_top", -80, 400},
                      PodiumDrag{"down_past_the_ground", 0, -1200}),
    [](const auto& info) { return std::string(info.param.what); });

// Level 84: taps while the runner is out are ignored, so one run gives one cross and he comes
// back exactly home, running picture on and jumping picture off.
TEST_F(ScriptedPlay, Level84TapsWhileHeRunsAreIgnored) {
  Play("start level 84\ntap manGameObject\nwait 0.5\ntap manGameObject\nwait 1\ntap manGameObject\nwait 4\n");
  EXPECT_EQ(TimesCalled("PlayFailSound"), 1);
  const Vec3 man = LocalPosition("manGameObject");
  EXPECT_NEAR(man.x, lateral::Level84::kManHome.x, 0.01f);
  EXPECT_NEAR(man.y, lateral::Level84::kManHome.y, 0.01f);
  EXPECT_TRUE(Object("manGameObject").GetComponent<engine::Image>()->enabled());
  EXPECT_FALSE(Object("ManJumping").activeSelf());
  Play("tap manGameObject\nwait 2.2\n");
  EXPECT_EQ(TimesCalled("PlayFailSound"), 2);
}

}  // namespace
