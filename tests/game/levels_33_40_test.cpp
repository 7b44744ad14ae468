// Levels 33, 35 and 40 with their real templates, where the trick must be the only way through
// and must be reachable: what lies on a target after a wrong drop, how far a player's drag of the
// sun has to go, what a finger can touch under the trousers and what is drawn over them.
//
// Sections: level 33: the tools / level 35: the sun / level 40: the trousers
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/event_system.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "support/level_play.h"

namespace {

using engine::GameObject;
using engine::Vec2;

bool Active(LevelPlay& play, const std::string& name) { return play.Object(name).activeInHierarchy(); }

// A mark on the object itself, or on its "TickPlace" child where the level puts its tick.
bool HasMark(GameObject& object, const std::string& mark) {
  for (GameObject* child : object.children()) {
    if (child->name() == mark + "(Clone)" && !child->isDestroying()) return true;
    if (child->name() == "TickPlace" && HasMark(*child, mark)) return true;
  }
  return false;
}

bool HasMark(LevelPlay& play, const std::string& object, const std::string& mark) {
  return HasMark(play.Object(object), mark);
}

// ---- level 33: the tools --------------------------------------------------------------------------

// A tool dropped on the wrong target is marked and goes back to where it was taken, so the right
// tool finds its target free afterwards.
TEST(Level33Tools, AWrongDropReturnsTheToolAndTheRightToolThenWorksThere) {
  struct Case {
    const char* wrongTool;
    const char* target;     // where the wrong tool is dropped, and the right tool after it
    const char* rightTool;
    const char* shownAfter; // what the right tool's drop shows
  };
  const Case cases[] = {
      {"Band", "colliderWoman", "Scissors", "womanStandingObject"},
      {"Axe", "colliderWoman", "Scissors", "womanStandingObject"},
      {"Band", "colliderDoor", "Axe", "doorOpenObject"},
      {"Scissors", "colliderDoor", "Axe", "doorOpenObject"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wrongTool) + " on " + c.target);
    LevelPlay play(33);
    ASSERT_TRUE(play.started());
    const Vec2 takenAt = play.Centre(c.wrongTool);
    play.Drag(c.wrongTool, play.Centre(c.target), 20);
    play.Run(0.1);
    EXPECT_TRUE(HasMark(play, c.wrongTool, "cross"));
    play.Run(0.5);
    EXPECT_NEAR(Vec2::Distance(play.Centre(c.wrongTool), takenAt), 0, 0.5f) << "the wrong tool is back";

    play.Drag(c.rightTool, play.Centre(c.target), 20);
    play.Run(1.2);
    EXPECT_FALSE(HasMark(play, c.rightTool, "cross"));
    EXPECT_TRUE(Active(play, c.shownAfter));
  }
}

TEST(Level33Tools, AToolDroppedOnTheBareFloorStaysWhereItWasLeft) {
  LevelPlay play(33);
  ASSERT_TRUE(play.started());
  const Vec2 table = play.Centre("Band");
  play.Drag("Band", table + Vec2{-115, 200}, 10);  // between the door and the woman
  const Vec2 left = play.Centre("Band");
  play.Run(0.6);
  EXPECT_GT(Vec2::Distance(left, table), 100);
  EXPECT_NEAR(Vec2::Distance(play.Centre("Band"), left), 0, 0.5f);
  EXPECT_FALSE(HasMark(play, "Band", "cross"));
}

// ---- level 35: the sun ----------------------------------------------------------------------------

// A player carries the sun towards a side of the screen, taking hold of it anywhere on it, and
// stops a finger's width short of the edge; the first frame of the drag already moves far.
TEST(Level35Sun, ANaturalDragToEitherSideBringsTheNight) {
  struct Case {
    float grip;     // where the finger takes hold, from the sun's centre (x)
    float fingerX;  // where the finger stops (the screen is 0 to 1080 wide)
  };
  const Case cases[] = {{0, 1000}, {-60, 1000}, {60, 1000}, {0, 80}, {-60, 80}, {60, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE("grip " + std::to_string(c.grip) + ", finger to x " + std::to_string(c.fingerX));
    LevelPlay play(35);
    ASSERT_TRUE(play.started());
    const Vec2 from = play.Centre("Sun") + Vec2{c.grip, 0};
    const Vec2 to{c.fingerX, from.y};
    play.Press(from);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) play.MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    play.Release();
    play.Run(2.5);
    EXPECT_TRUE(Active(play, "manWolfMode"));
  }
}

TEST(Level35Sun, ASunCarriedOnlyPartWayStaysInTheSky) {
  LevelPlay play(35);
  ASSERT_TRUE(play.started());
  for (float x : {800.f, 260.f}) {
    play.Drag("Sun", {x, play.Centre("Sun").y}, 12);
    play.Run(0.5);
    EXPECT_TRUE(Active(play, "manHumanMode")) << "sun let go at x " << x;
  }
}

// ---- level 40: the trousers -----------------------------------------------------------------------

// Points spread over the object's rectangle on screen, its edges just inside.
std::vector<Vec2> PointsOver(const GameObject& object) {
  Vec2 q[4];  // bottom-left, top-left, top-right, bottom-right
  engine::ScreenCorners(object, q);
  std::vector<Vec2> points;
  for (float u = 0.02f; u <= 0.99f; u += 0.0475f)
    for (float v = 0.02f; v <= 0.99f; v += 0.0475f) {
      const Vec2 bottom = q[0] + (q[3] - q[0]) * u, top = q[1] + (q[2] - q[1]) * u;
      points.push_back(bottom + (top - bottom) * v);
    }
  return points;
}

int PointsHitting(LevelPlay& play, const GameObject& target) {
  int hits = 0;
  for (Vec2 p : PointsOver(target))
    if (play.host().scene().events().Raycast(p) == &target) ++hits;
  return hits;
}

TEST(Level40Trousers, TheEvidenceIsOutOfReachUntilTheTrousersAreLifted) {
  LevelPlay play(40);
  ASSERT_TRUE(play.started());
  GameObject& evidence = play.Object("Evidence1");
  EXPECT_EQ(PointsHitting(play, evidence), 0) << "the evidence peeks out from under the trousers";

  play.PressAndMove("pantsObject", {0, 200});
  ASSERT_NEAR(play.Local("pantsObject").y, 60, 1e-3f);
  EXPECT_GT(PointsHitting(play, evidence), 40) << "lifted, the trousers show too little of it";
  play.Release();
  play.Run(0.5);
  EXPECT_EQ(PointsHitting(play, evidence), 0) << "dropped back, the trousers cover it again";
  EXPECT_EQ(play.completions(), 0);
}

TEST(Level40Trousers, TheFoundEvidenceAndItsTickAreDrawnInFrontOfTheTrousers) {
  LevelPlay play(40);
  ASSERT_TRUE(play.started());
  play.PressAndMove("pantsObject", {0, 200});
  play.input().FingerDown(1, play.Centre("Evidence1"));
  play.Run(0);
  play.input().FingerUp(1);
  play.Run(0);
  play.Release();  // the trousers drop back
  play.Run(1.5);
  ASSERT_TRUE(HasMark(play, "Evidence1", "tick"));
  ASSERT_NEAR(play.Local("pantsObject").y, 0, 1e-3f);

  engine::DrawList list;
  engine::BuildDrawList(play.host().scene(), list);
  const GameObject* pants = &play.Object("pantsObject");
  GameObject* evidence = &play.Object("Evidence1");
  const GameObject* tick = evidence->Find("tick(Clone)");
  int pantsAt = -1, evidenceAt = -1, tickAt = -1;
  for (int i = 0; i < static_cast<int>(list.items.size()); ++i) {
    const GameObject* source = list.items[i].source;
    if (source == pants) pantsAt = i;
    if (source == evidence) evidenceAt = i;
    for (const GameObject* o = source; o; o = o->parent())
      if (o == tick) tickAt = i;
  }
  ASSERT_GE(pantsAt, 0);
  EXPECT_GT(evidenceAt, pantsAt);
  EXPECT_GT(tickAt, pantsAt);
}

}  // namespace
