// The rope simulation's numbers: the chain it starts with, the pinned ends after each physics
// step, gravity once per step, constraints that leave a chain at rest alone, hiding, drawing.
//
// Sections: fixture / start / pinned ends / rest length / hidden ropes / drawing
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "interaction/rope.h"
#include "interaction_test_scene.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/engine/widgets.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using interaction_test::InteractionScene;
using lateral::Rope;
using lateral::RopeBridge;
using lateral::RopeSegment;

// ---- fixture --------------------------------------------------------------------------------------

// World objects (no canvas): positions are world units. Bridge hangs between Left and Right;
// Spare is an inactive copy that tests step by hand.
std::string RopeFixture(int segmentLength, Vec2 left, Vec2 right) {
  auto pos = [](Vec2 p) { return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", 0]"; };
  const std::string bridge = R"({ "type": "RopeBridge", "StartPoint": "Left", "EndPoint": "Right", "segmentLength": )" +
                             std::to_string(segmentLength) + " }";
  return R"({ "name": "World", "children": [
      { "name": "Left", "pos": )" + pos(left) + R"( },
      { "name": "Right", "pos": )" + pos(right) + R"( },
      { "name": "Bridge", "components": [ { "type": "LineRenderer", "startWidth": 0.5, "endWidth": 0.7 }, )" +
         bridge + R"( ] },
      { "name": "Spare", "active": false, "components": [ )" + bridge + R"( ] },
      { "name": "FingerRope", "components": [ { "type": "LineRenderer" }, { "type": "Rope" } ] } ] })";
}

// One physics step per frame.
void Step(InteractionScene& s, int steps = 1) {
  for (int i = 0; i < steps; ++i) s.Frame(engine::Time::kFixedDeltaTime);
}

Vec2 WorldXY(InteractionScene& s, const char* name) { return s.Object(name).transform()->position().xy(); }

void ExpectSameChain(const std::vector<RopeSegment>& a, const std::vector<RopeSegment>& b, const char* what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].posNow, b[i].posNow) << what << ", point " << i;
    EXPECT_EQ(a[i].posOld, b[i].posOld) << what << ", point " << i;
  }
}

// ---- start ----------------------------------------------------------------------------------------

TEST(RopeStart, ChainsStartAsAVerticalLineHangingFromTheirAnchor) {
  InteractionScene s;
  ASSERT_TRUE(s.Load(RopeFixture(12, {-1.5f, 2}, {1.5f, 2})));
  s.Frame(0);  // Start, no physics step yet

  struct Case {
    const char* name;
    const lateral::RopeChain& chain;
    size_t points;
    float spacing;
    Vec2 anchor;
  };
  const Case cases[] = {
      {"bridge", s.Get<RopeBridge>("Bridge"), 12, 0.15f, {-1.5f, 2}},
      // No finger yet: the last pointer position, the screen's centre, which is the world origin.
      {"finger rope", s.Get<Rope>("FingerRope"), 35, 0.25f, {0, 0}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.chain.ropeSegments.size(), c.points) << c.name;
    EXPECT_EQ(c.chain.segmentLength, static_cast<int>(c.points)) << c.name;
    EXPECT_EQ(c.chain.ropeSegLen, c.spacing) << c.name;
    EXPECT_EQ(c.chain.lineWidth, 0.1f) << c.name;
    for (size_t i = 0; i < c.points; ++i) {
      const RopeSegment& p = c.chain.ropeSegments[i];
      EXPECT_EQ(p.posNow.x, c.anchor.x) << c.name << ", point " << i;
      EXPECT_NEAR(p.posNow.y, c.anchor.y - c.spacing * i, 1e-5) << c.name << ", point " << i;
      EXPECT_EQ(p.posOld, p.posNow) << c.name << ", point " << i;
    }
  }
}

TEST(RopeStart, ABridgeHas35PointsUnlessItsTemplateSaysOtherwise) {
  InteractionScene s;
  ASSERT_TRUE(s.Load(R"({ "name": "Bridge", "components": [ { "type": "LineRenderer" }, { "type": "RopeBridge" } ] })"));
  s.Frame(0);
  EXPECT_EQ(s.Get<RopeBridge>("Bridge").ropeSegments.size(), 35u);
}

// ---- pinned ends ----------------------------------------------------------------------------------

TEST(RopePins, AfterEveryStepTheFirstPointLiesExactlyOnItsAnchor) {
  InteractionScene s;
  ASSERT_TRUE(s.Load(RopeFixture(35, {-2, 3}, {2, 3})));
  const auto& bridge = s.Get<RopeBridge>("Bridge");
  const auto& rope = s.Get<Rope>("FingerRope");
  s.Frame(0);
  s.scene->input().FingerDown(0, {540, 960});
  for (int frame = 0; frame < 60; ++frame) {
    // The anchors move every frame: StartPoint in a circle, the finger across the screen.
    const float t = frame * 0.1f;
    s.Object("Left").transform()->SetLocalPosition({-2 + 0.5f * std::cos(t), 3 + 0.5f * std::sin(t), 0});
    const Vec2 finger{540 + 6.f * frame, 960 - 4.f * frame};
    s.scene->input().FingerMove(0, finger);
    Step(s);
    EXPECT_EQ(bridge.ropeSegments.front().posNow, WorldXY(s, "Left")) << "frame " << frame;
    // The finger's new position reaches the touch list after this frame's physics step, so the
    // rope hangs from where the finger was in the frame before.
    const Vec2 earlier{540 + 6.f * (frame - 1), 960 - 4.f * (frame - 1)};
    if (frame > 0) {
      const Vec3 world = s.scene->camera().ScreenToWorldPoint({earlier.x, earlier.y, 0});
      EXPECT_EQ(rope.ropeSegments.front().posNow, world.xy()) << "frame " << frame;
    }
  }
  s.scene->input().FingerUp(0);
  Step(s, 3);
  const Vec2 last{540 + 6.f * 59, 960 - 4.f * 59};
  EXPECT_EQ(rope.ropeSegments.front().posNow, s.scene->camera().ScreenToWorldPoint({last.x, last.y, 0}).xy())
      << "with no finger down, the rope stays where the finger was last";
}

TEST(RopePins, MovingAnAnchorMovesItsEndOnTheNextStepAndTheRestFollows) {
  InteractionScene s;
  ASSERT_TRUE(s.Load(RopeFixture(35, {-2, 3}, {2, 3})));
  const auto& bridge = s.Get<RopeBridge>("Bridge");
  Step(s, 200);  // settled
  const std::vector<RopeSegment> settled = bridge.ropeSegments;

  s.Object("Left").transform()->SetLocalPosition({-1, 4, 0});
  EXPECT_EQ(bridge.ropeSegments.front().posNow, settled.front().posNow) << "nothing moves before the step";
  Step(s);
  EXPECT_EQ(bridge.ropeSegments.front().posNow, (Vec2{-1, 4}));
  EXPECT_LT(Vec2::Distance(bridge.ropeSegments[0].posNow, bridge.ropeSegments[1].posNow), 2 * bridge.ropeSegLen)
      << "its neighbour, about 1.4 away before the step, was pulled along";
  EXPECT_GT(bridge.ropeSegments[1].posNow.y, settled[1].posNow.y + 0.5f);
}

TEST(RopePins, TheBridgesLastPointIsOffEndPointOnlyByTheLastPairsHalfCorrection) {
  InteractionScene s;
  // 34 gaps of 0.15 span 5.1 units; anchors 6 apart keep the chain stretched, so every pass ends
  // with a real correction of the last pair.
  ASSERT_TRUE(s.Load(RopeFixture(35, {-3, 1}, {3, 1})));
  const auto& bridge = s.Get<RopeBridge>("Bridge");
  for (int step = 0; step < 40; ++step) {
    Step(s);
    const size_t n = bridge.ropeSegments.size();
    const Vec2 end = WorldXY(s, "Right");
    const Vec2 last = bridge.ropeSegments[n - 1].posNow;
    const Vec2 beforeLast = bridge.ropeSegments[n - 2].posNow;
    // In the last pass the last point was pinned on `end`, then the pair (n-2, n-1) moved both of
    // its points by half of `change` along their line: last = end + change/2 and the point before
    // it came from beforeLast + change/2.
    const Vec2 halfChange = last - end;
    const Vec2 a = beforeLast + halfChange;
    const float d = Vec2::Distance(a, end);
    const float error = std::abs(d - bridge.ropeSegLen);
    EXPECT_GT(halfChange.Length(), 1e-4) << "step " << step << ": stretched, so the last pair was corrected";
    EXPECT_NEAR(halfChange.Length(), error / 2, 1e-5) << "step " << step;
    // ... towards the point before it, as the pair was too long.
    const Vec2 towards = (a - end).Normalized();
    EXPECT_NEAR(Vec2::Dot(halfChange.Normalized(), towards), 1, 1e-4) << "step " << step;
    EXPECT_NEAR(Vec2::Distance(last, beforeLast), bridge.ropeSegLen, 1e-5) << "step " << step;
  }
}

// ---- rest length ----------------------------------------------------------------------------------

TEST(RopeConstraints, AChainAtRestLengthIsMovedOnlyByGravityAndItsPins) {
  InteractionScene s;
  // Five points 0.15 apart along y = 0.02 from x = 0 to x = 0.6 (all exact in floats), anchors on
  // y = 0. One step of gravity (0, -1) * 0.02 s brings every point down by exactly 0.02 onto the
  // anchors' line: each pair is then exactly 0.15 long and no constraint moves anything.
  ASSERT_TRUE(s.Load(RopeFixture(5, {0, 0}, {0.6f, 0})));
  auto& bridge = s.Get<RopeBridge>("Bridge");
  s.Frame(0);
  bridge.ropeSegments.clear();
  for (int i = 0; i < 5; ++i) bridge.ropeSegments.emplace_back(Vec2{0.15f * i, 0.02f});
  Step(s);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(bridge.ropeSegments[i].posNow, (Vec2{0.15f * i, 0})) << "point " << i;
    // Point 0 is pinned, not integrated: its old position is left as it was.
    EXPECT_EQ(bridge.ropeSegments[i].posOld, (Vec2{0.15f * i, 0.02f})) << "point " << i;
  }
  // The next step starts with their speed: 0.02 down, and gravity's 0.02 more for every point but
  // the pinned ones; the pairs are too long now and get corrected, but the ends stay pinned.
  Step(s);
  EXPECT_EQ(bridge.ropeSegments[0].posNow, (Vec2{0, 0}));
  EXPECT_LT(bridge.ropeSegments[2].posNow.y, -0.01f);
}

// ---- hidden ropes ---------------------------------------------------------------------------------

TEST(RopeHiding, AHiddenRopeKeepsItsPointsAndGoesOnFromThemWhenShown) {
  InteractionScene s;
  ASSERT_TRUE(s.Load(RopeFixture(35, {-2, 3}, {2, 3})));
  auto& bridge = s.Get<RopeBridge>("Bridge");
  auto& spare = s.Get<RopeBridge>("Spare");
  Step(s, 7);  // still swinging
  const std::vector<RopeSegment> atHide = bridge.ropeSegments;
  const std::vector<Vec3> drawnAtHide = s.Get<engine::LineRenderer>("Bridge").positions;

  s.Object("Bridge").SetActive(false);
  s.Object("Left").transform()->SetLocalPosition({-1.5f, 2.5f, 0});  // the anchor moves meanwhile
  Step(s, 30);
  ExpectSameChain(bridge.ropeSegments, atHide, "while hidden");
  EXPECT_EQ(s.Get<engine::LineRenderer>("Bridge").positions, drawnAtHide);

  // Shown again: one step from the kept points, exactly as a step by hand from them gives.
  spare.ropeSegments = atHide;
  spare.Simulate(static_cast<float>(engine::Time::kFixedDeltaTime));
  s.Object("Bridge").SetActive(true);
  Step(s);
  ExpectSameChain(bridge.ropeSegments, spare.ropeSegments, "after showing");
}

// ---- drawing --------------------------------------------------------------------------------------

TEST(RopeDrawing, EveryFrameTheLineGetsThePointsAndTheRopesWidth) {
  InteractionScene s;
  ASSERT_TRUE(s.Load(RopeFixture(35, {-2, 3}, {2, 3})));
  const auto& bridge = s.Get<RopeBridge>("Bridge");
  const auto& line = s.Get<engine::LineRenderer>("Bridge");
  for (int frame = 0; frame < 5; ++frame) {
    Step(s);
    ASSERT_EQ(line.positionCount(), 35);
    for (int i = 0; i < 35; ++i) {
      const Vec2 p = bridge.ropeSegments[i].posNow;
      EXPECT_EQ(line.positions[i], (Vec3{p.x, p.y, 0})) << "frame " << frame << ", point " << i;
    }
    EXPECT_EQ(line.startWidth, 0.1f);
    EXPECT_EQ(line.endWidth, 0.1f);
  }
}

TEST(RopeDrawing, ATemplateMistakeIsNamedInTheLog) {
  InteractionScene s;
  ASSERT_TRUE(s.Load(R"({ "name": "World", "children": [
      { "name": "Loose", "components": [ { "type": "RopeBridge", "segmentLength": 1 } ] } ] })"));
  s.Frame(0);
  std::string log;
  for (const std::string& l : engine::Debug::Lines()) log += l + "\n";
  EXPECT_NE(log.find("RopeBridge on 'World/Loose' has no LineRenderer"), std::string::npos) << log;
  EXPECT_NE(log.find("segmentLength 1 is too short"), std::string::npos) << log;
  EXPECT_NE(log.find("StartPoint is not set"), std::string::npos) << log;
  EXPECT_NE(log.find("EndPoint is not set"), std::string::npos) << log;
  EXPECT_EQ(s.Get<RopeBridge>("Loose").ropeSegments.size(), 2u);
  Step(s, 3);  // and it still runs
}

}  // namespace
