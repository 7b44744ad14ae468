// The pinch component's three modes, driven with two fingers through the touch list and the event
// system, as a player's gesture arrives.
//
// Sections: fixture and gestures / scaling / toggle / global / mode conflicts
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "interaction/dynamic_pinchable_object.h"
#include "interaction_test_scene.h"
#include "platform/engine/log.h"

namespace {

using engine::Vec2;
using interaction_test::InteractionScene;
using interaction_test::OnCanvas;
using lateral::DynamicPinchableObject;

// ---- fixture and gestures -------------------------------------------------------------------------

// Pad: 600 x 600 at the screen's centre (540, 960); its lists write into Log.
const std::string kPadFixture = OnCanvas(R"(
  { "name": "Pad", "rect": [600, 600],
    "components": [ { "type": "Image" },
      { "type": "DynamicPinchableObject",
        "FunctionAfterSplit": [ { "target": "Log", "call": "EventProbe.Note", "arg": "split" } ],
        "FunctionAfterMerge": [ { "target": "Log", "call": "EventProbe.Note", "arg": "merge" } ] } ] },
  { "name": "Log", "components": [ { "type": "EventProbe" } ] }
)");

// With its 600 px sides the pad covers x from 240 to 840 and y from 660 to 1260. Fingers placed
// evenly around this point are on it while they are less than 600 px apart.
constexpr Vec2 kPadCentre{540, 960};

// Everything defaults to false, so a test names just the modes it switches on, as in {.scaling =
// true}.
struct Modes {
  bool scaling = false, toggle = false, global = false;
};

// Loads the pad and applies modes and scale before the first frame. That order matters: Start
// looks at the modes once and may switch some of them off, so a mode set after construction would
// skip that step.
struct PadScene : InteractionScene {
  explicit PadScene(Modes m, float startScale = 1) {
    Load(kPadFixture);
    pad = &Get<DynamicPinchableObject>("Pad");
    pad->isScalableByPinch = m.scaling;
    pad->isToggleModeOn = m.toggle;
    pad->isGlobalPinchModeOn = m.global;
    // z stays at 1 whatever the start scale, so the scaling tests can tell that a pinch changes x
    // and y alone.
    Object("Pad").transform()->SetLocalScale({startScale, startScale, 1});
    Frame();  // Start reads the modes
  }
  float scaleX() { return Object("Pad").transform()->localScale().x; }
  DynamicPinchableObject* pad = nullptr;
};

// Two fingers side by side around `centre`, `from` pixels apart, moved in `frames` even steps to
// `to` pixels apart. Both go down in one frame; finger 0 is lifted, then finger 1 `gap` frames later.
void Pinch(InteractionScene& s, Vec2 centre, float from, float to, int frames = 20, int gap = 0) {
  engine::Input& input = s.scene->input();
  // Each finger stands half the distance from the centre: 200 around x = 540 puts them at 440 and
  // 640.
  input.FingerDown(0, centre - Vec2{from / 2, 0});
  input.FingerDown(1, centre + Vec2{from / 2, 0});
  // The touches need a frame at the starting distance before they move, so that the component has
  // a first width to compare with.
  s.Frame();
  for (int i = 1; i <= frames; ++i) {
    // From 200 to 400 in 20 frames the distance goes 210, 220 and so on, and the last step lands
    // exactly on `to`.
    const float d = from + (to - from) * i / frames;
    input.FingerMove(0, centre - Vec2{d / 2, 0});
    input.FingerMove(1, centre + Vec2{d / 2, 0});
    s.Frame();
  }
  // With no gap both fingers end in the same frame. With a gap of 5, finger 1 stays down alone for
  // five frames, which must not count as a gesture of its own.
  input.FingerUp(0);
  if (gap > 0) {
    s.Frames(gap);
    input.FingerUp(1);
  } else {
    input.FingerUp(1);
  }
  // A lifted touch is still listed in the frame it ended, so it takes a second frame until the
  // component sees an empty touch list.
  s.Frames(2);
}

// ---- scaling --------------------------------------------------------------------------------------

struct ScaleCase {
  // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores and
  // wants no duplicates; hence 0_2 for 0.2.
  const char* name;
  float startScale, from, to, expected;
};
std::ostream& operator<<(std::ostream& o, const ScaleCase& c) { return o << c.name; }

class PinchScaling : public testing::TestWithParam<ScaleCase> {};

TEST_P(PinchScaling, ScaleFollowsTheFingerDistanceWithinTheLimits) {
  const ScaleCase& c = GetParam();
  PadScene s({.scaling = true}, c.startScale);
  Pinch(s, kPadCentre, c.from, c.to);
  const engine::Vec3 scale = s.Object("Pad").transform()->localScale();
  // The tolerance allows for float rounding over the 20 steps of the gesture.
  EXPECT_NEAR(scale.x, c.expected, 1e-4);
  EXPECT_NEAR(scale.y, c.expected, 1e-4);
  EXPECT_EQ(scale.z, 1) << "z is left alone";
  EXPECT_EQ(s.Notes("Log"), "") << "scaling calls no list";
}

// Scale changes by 0.001 per pixel of distance: 200 px wider gives 1 + 0.2 = 1.2. The limits cut
// off the rest: 7.9 + 0.4 would be 8.3 and stops at 8, 1.1 - 0.4 would be 0.7 and stops at 1.
// Fingers 500 px apart are 250 px from the centre, still on the unscaled pad.
INSTANTIATE_TEST_SUITE_P(Table, PinchScaling,
                         testing::Values(ScaleCase{"spread_200_grows_by_0_2", 1, 200, 400, 1.2f},
                                         ScaleCase{"pinch_200_shrinks_by_0_2", 1.5f, 400, 200, 1.3f},
                                         ScaleCase{"never_above_8", 7.9f, 100, 500, 8},
                                         ScaleCase{"never_below_1", 1.1f, 500, 100, 1},
                                         ScaleCase{"still_fingers_keep_it", 2, 300, 300, 2}),
                         [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST(PinchScaling, FingersNotBothOnTheObjectDoNotScaleIt) {
  PadScene s({.scaling = true});
  // Finger 1 lands 400 px right of the centre: outside the 600 px pad.
  engine::Input& input = s.scene->input();
  input.FingerDown(0, kPadCentre);
  input.FingerDown(1, kPadCentre + Vec2{400, 0});
  s.Frame();
  EXPECT_FALSE(s.pad->isTwoFingerInArea);
  // The distance grows from 400 to 600 px, which would add 0.2 to the scale if these fingers were
  // measured.
  for (int i = 1; i <= 10; ++i) {
    input.FingerMove(1, kPadCentre + Vec2{400.f + 20 * i, 0});
    s.Frame();
  }
  EXPECT_FALSE(s.pad->isPinching);
  EXPECT_EQ(s.scaleX(), 1);
  input.FingerUp(0);
  input.FingerUp(1);
  s.Frame();
}

TEST(PinchScaling, IsPinchingLastsWhileTwoFingersAreMeasured) {
  PadScene s({.scaling = true});
  engine::Input& input = s.scene->input();
  input.FingerDown(0, kPadCentre - Vec2{100, 0});
  input.FingerDown(1, kPadCentre + Vec2{100, 0});
  s.Frame();
  EXPECT_TRUE(s.pad->isTwoFingerInArea);
  // Pinching begins with two fingers down, before either has moved.
  EXPECT_TRUE(s.pad->isPinching);
  input.FingerUp(1);
  s.Frame();
  EXPECT_TRUE(s.pad->isPinching) << "the lifted touch is still listed in the frame it ended";
  s.Frame();
  EXPECT_FALSE(s.pad->isPinching) << "one finger left";
  EXPECT_FALSE(s.pad->isTwoFingerInArea);
  input.FingerUp(0);
  s.Frame();
}

TEST(PinchScaling, OffWhilePinchableIsSwitchedOff) {
  PadScene s({.scaling = true});
  // Set after Start has run, so the component has to look at the flag during play and not just
  // once.
  s.pad->isPinchable = false;
  Pinch(s, kPadCentre, 200, 400);
  EXPECT_EQ(s.scaleX(), 1);
}

// ---- toggle ---------------------------------------------------------------------------------------

struct ToggleCase {
  const char* name;
  float from, to;
  int liftGap;        // frames between lifting finger 0 and finger 1
  const char* notes;  // lists called
};
std::ostream& operator<<(std::ostream& o, const ToggleCase& c) { return o << c.name; }

class PinchToggle : public testing::TestWithParam<ToggleCase> {};

TEST_P(PinchToggle, TheReleaseDecidesOnce) {
  const ToggleCase& c = GetParam();
  PadScene s({.scaling = true, .toggle = true});
  EXPECT_FALSE(s.pad->isScalableByPinch) << "toggle mode switches scaling off";
  // Toggle mode compares the width at the start with the one at release, so the path between them
  // calls nothing.
  Pinch(s, kPadCentre, c.from, c.to, 20, c.liftGap);
  EXPECT_EQ(s.Notes("Log"), c.notes);
  // With scaling still on, going from 150 to 450 would have left 1.3 here.
  EXPECT_EQ(s.scaleX(), 1);

  // Nothing of the gesture is left over: a later tap on the pad decides nothing.
  s.Press(kPadCentre);
  s.Release();
  s.Frames(2);
  // Notes are joined by commas, so a second decision would read "split,split" and fail.
  EXPECT_EQ(s.Notes("Log"), c.notes);
}

INSTANTIATE_TEST_SUITE_P(Table, PinchToggle,
                         testing::Values(ToggleCase{"apart_splits", 150, 450, 0, "split"},
                                         ToggleCase{"together_merges", 450, 150, 0, "merge"},
                                         ToggleCase{"no_movement_decides_nothing", 300, 300, 0, ""},
                                         ToggleCase{"apart_then_fingers_lifted_one_by_one", 150, 450, 5, "split"},
                                         ToggleCase{"together_then_fingers_lifted_one_by_one", 450, 150, 5, "merge"}),
                         [](const testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.name); });

// The decision does not wait for the release when a finger slides off: the list is called in that
// very frame, with both fingers still down.
TEST(PinchToggle, AFingerLeavingTheObjectDecidesAtOnce) {
  PadScene s({.toggle = true});
  engine::Input& input = s.scene->input();
  input.FingerDown(0, kPadCentre - Vec2{100, 0});
  input.FingerDown(1, kPadCentre + Vec2{100, 0});
  s.Frame();
  // Apart until the fingers cross the pad's edges (300 px from the centre) between 290 and 320.
  for (float x = 110; x <= 410; x += 30) {
    input.FingerMove(0, kPadCentre - Vec2{x, 0});
    input.FingerMove(1, kPadCentre + Vec2{x, 0});
    s.Frame();
    // The steps are 110, 140 and on to 290, 320 and 410, so none falls exactly on the edge at 300.
    // The frames after 320 also check that the decision is not repeated.
    EXPECT_EQ(s.Notes("Log"), x < 300 ? "" : "split") << "fingers " << x << " px from the centre";
  }
  input.FingerUp(0);
  input.FingerUp(1);
  s.Frames(2);
  EXPECT_EQ(s.Notes("Log"), "split") << "released off the pad: no second decision";
}

// ---- global ---------------------------------------------------------------------------------------

struct GlobalCase {
  const char* name;
  float from, to;
  const char* notes;
  const char* downLine;
  const char* upLine;
};
std::ostream& operator<<(std::ostream& o, const GlobalCase& c) { return o << c.name; }

class PinchGlobal : public testing::TestWithParam<GlobalCase> {};

// Lines of the log from the first that starts with "DOWN", for checking their order.
std::vector<std::string> PinchLog() {
  // Keeps the pinch lines in the order they were logged and drops all others. The log is shared
  // through static calls, so the exact comparisons below need it to hold no pinch lines from an
  // earlier scene.
  std::vector<std::string> out;
  for (const std::string& l : engine::Debug::Lines())
    if (l.starts_with("DOWN") || l.starts_with("UP") || l == "ZOOM EVENT CALLED!") out.push_back(l);
  return out;
}

TEST_P(PinchGlobal, AGestureAnywhereDecidesWhenItEnds) {
  const GlobalCase& c = GetParam();
  PadScene s({.global = true});
  // Far below the pad: global mode does not care where the fingers are.
  Pinch(s, Vec2{540, 300}, c.from, c.to);
  EXPECT_EQ(s.Notes("Log"), c.notes);
  // The start width is logged first, then the end width, then the event. The event line appears
  // even when the widths are equal and no list is called, so it marks the end of a gesture, not a
  // split or merge.
  EXPECT_EQ(PinchLog(), (std::vector<std::string>{c.downLine, c.upLine, "ZOOM EVENT CALLED!"}));
  EXPECT_FALSE(s.pad->FirstTouch);
  // Whole-pixel distances halve without rounding and the last step reaches `to` exactly, so both
  // widths can be compared exactly. They keep their values after the gesture, while FirstTouch is
  // reset for the next one.
  EXPECT_EQ(s.pad->OnTouchDown, c.from);
  EXPECT_EQ(s.pad->OnTouchUp, c.to);
}

INSTANTIATE_TEST_SUITE_P(Table, PinchGlobal,
                         testing::Values(GlobalCase{"wider_splits", 200, 500, "split", "DOWN200", "UP500"},
                                         GlobalCase{"narrower_merges", 500, 200, "merge", "DOWN500", "UP200"},
                                         GlobalCase{"same_width_decides_nothing", 300, 300, "", "DOWN300", "UP300"}),
                         [](const testing::TestParamInfo<GlobalCase>& info) { return std::string(info.param.name); });

TEST(PinchGlobal, OneDecisionPerGestureAlsoWhenFingersLiftOneByOne) {
  PadScene s({.global = true});
  Pinch(s, Vec2{540, 300}, 200, 500, 20, 6);
  Pinch(s, Vec2{540, 300}, 500, 250, 20, 6);
  EXPECT_EQ(s.Notes("Log"), "split,merge");
  const std::vector<std::string> log = PinchLog();
  // The count also catches an extra event with equal widths, which would call no list and so stay
  // out of the notes.
  EXPECT_EQ(std::count(log.begin(), log.end(), "ZOOM EVENT CALLED!"), 2);
}

TEST(PinchGlobal, OneFingerIsNoGesture) {
  PadScene s({.global = true});
  s.Press({540, 300});
  s.MoveTo({900, 300});
  s.Release();
  EXPECT_EQ(s.Notes("Log"), "");
  EXPECT_TRUE(PinchLog().empty());
}

// ---- mode conflicts -------------------------------------------------------------------------------

TEST(PinchModes, ToggleAndGlobalTogetherWarnAndRecogniseNothing) {
  PadScene s({.scaling = true, .toggle = true, .global = true});
  const auto& lines = engine::Debug::Lines();
  // The whole line has to match, so rewording the warning in the component means changing it here
  // too.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "'isToggleModeOn' and 'isGlobalPinchModeOn' can't be true at the same time! Please update level."),
            lines.end());
  EXPECT_FALSE(s.pad->isPinchable);
  EXPECT_FALSE(s.pad->isScalableByPinch);
  // Both directions are tried, so a mode that still recognised just one of them would be noticed.
  Pinch(s, kPadCentre, 150, 450);
  Pinch(s, kPadCentre, 450, 150);
  EXPECT_EQ(s.Notes("Log"), "");
  EXPECT_EQ(s.scaleX(), 1);
  EXPECT_TRUE(PinchLog().empty());
}

// Global mode leaves scaling on, unlike toggle mode. The same 200 px of spreading adds 0.2 to the
// scale while the fingers move and counts as a split when they lift.
TEST(PinchModes, ScalingAndGlobalTogetherDoBoth) {
  PadScene s({.scaling = true, .global = true});
  Pinch(s, kPadCentre, 200, 400);
  EXPECT_NEAR(s.scaleX(), 1.2f, 1e-4);
  EXPECT_EQ(s.Notes("Log"), "split");
}

}  // namespace
