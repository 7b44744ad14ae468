// Tap, drag and hold through the real input path: finger events become pointer events in the
// event system, which the components turn into their callback lists.
//
// Sections: fixture / drag frame table / gestures on a draggable / drag offset / taps / hold
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "interaction/clickable_object.h"
#include "interaction/draggable_object.h"
#include "interaction/hold_touch.h"
#include "interaction_test_scene.h"

namespace {

using engine::Vec2;
using interaction_test::InteractionScene;
using interaction_test::OnCanvas;

// ---- fixture --------------------------------------------------------------------------------------

// Box: a 200 x 200 draggable at the screen's centre (540, 960) whose lists write into Log.
const std::string kDraggableFixture = OnCanvas(R"(
  { "name": "Box", "rect": [200, 200],
    "components": [ { "type": "Image" },
      { "type": "DraggableObject", "HasTarget": true, "isClickable": true,
        "FunctionOnPointerDown": [ { "target": "Log", "call": "EventProbe.Note", "arg": "down" } ],
        "FunctionOnBeginDrag": [ { "target": "Log", "call": "EventProbe.Note", "arg": "begin" } ],
        "FunctionOnDrag": [ { "target": "Log", "call": "EventProbe.Note", "arg": "move" } ],
        "FunctionOnClick": [ { "target": "Log", "call": "EventProbe.Note", "arg": "click" } ],
        "FunctionOnPointerUp": [ { "target": "Log", "call": "EventProbe.Note", "arg": "end" } ] } ] },
  { "name": "Log", "components": [ { "type": "EventProbe" } ] }
)");

constexpr Vec2 kCentre{540, 960};

// Runs of "move" folded into one, so that expectations do not depend on the number of frames.
std::string Folded(const std::string& notes) {
  std::string out, last;
  size_t start = 0;
  while (start <= notes.size() && !notes.empty()) {
    const size_t comma = notes.find(',', start);
    const std::string item = notes.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!(item == "move" && last == "move")) out += (out.empty() ? "" : ",") + item;
    last = item;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

// ---- drag frame table -----------------------------------------------------------------------------
// Replays the frame-by-frame table of draggable_object.h: what each frame calls, and isDragging as
// each list sees it.

TEST(DraggableObjectFrames, PressMoveReleaseFollowTheTable) {
  InteractionScene s;
  ASSERT_TRUE(s.Load(kDraggableFixture));
  auto& drag = s.Get<lateral::DraggableObject>("Box");
  std::vector<std::string> calls;
  auto record = [&](const char* name) {
    return [&calls, &drag, name] { calls.push_back(std::string(name) + (drag.isDragging ? "+" : "-")); };
  };
  drag.FunctionOnPointerDown.AddListener(record("down"));
  drag.FunctionOnBeginDrag.AddListener(record("begin"));
  drag.FunctionOnDrag.AddListener(record("move"));
  drag.FunctionOnClick.AddListener(record("click"));
  drag.FunctionOnPointerUp.AddListener(record("end"));
  s.Frame();

  struct Row {
    const char* step;
    std::vector<std::string> calls;  // "+": isDragging was set when the list ran, "-": it was not
    bool draggingAfter;
  };
  const Row table[] = {
      {"press", {"down-"}, false},
      {"move 6 px", {}, false},           // under the drag threshold: still a possible tap
      {"move 16 px", {"begin+", "move+"}, true},
      {"move 40 px", {"move+"}, true},
      {"release", {"end-"}, false},       // no click: the release came while dragging
  };
  for (const Row& row : table) {
    calls.clear();
    const std::string step = row.step;
    if (step == "press") s.Press(kCentre);
    else if (step == "release") s.Release();
    else s.MoveTo(kCentre + Vec2{static_cast<float>(std::stoi(step.substr(5))), 0});
    EXPECT_EQ(calls, row.calls) << row.step;
    EXPECT_EQ(drag.isDragging, row.draggingAfter) << row.step;
    EXPECT_EQ(drag.IsDragging(), drag.isDragging) << row.step;
  }
}

// ---- gestures on a draggable ----------------------------------------------------------------------

struct Gesture {
  const char* name;
  bool isClickable, isDraggable, HasTarget;
  std::vector<Vec2> moves;  // finger positions after the press, relative to the press point
  const char* notes;        // what the lists wrote, runs of "move" folded
  Vec2 boxMoved;            // how far the box went on screen
};
std::ostream& operator<<(std::ostream& o, const Gesture& g) { return o << g.name; }

class DraggableGestures : public testing::TestWithParam<Gesture> {};

TEST_P(DraggableGestures, CallTheirListsAndMoveTheObject) {
  const Gesture& g = GetParam();
  InteractionScene s;
  ASSERT_TRUE(s.Load(kDraggableFixture));
  auto& drag = s.Get<lateral::DraggableObject>("Box");
  drag.isClickable = g.isClickable;
  drag.isDraggable = g.isDraggable;
  drag.HasTarget = g.HasTarget;
  s.Frame();
  const Vec2 before = s.ScreenCentre("Box");

  s.Press(kCentre);
  for (Vec2 m : g.moves) s.MoveTo(kCentre + m);
  s.Release();
  s.Frame();

  EXPECT_EQ(Folded(s.Notes("Log")), g.notes);
  const Vec2 moved = s.ScreenCentre("Box") - before;
  EXPECT_NEAR(moved.x, g.boxMoved.x, 1e-3);
  EXPECT_NEAR(moved.y, g.boxMoved.y, 1e-3);
  EXPECT_FALSE(drag.isDragging);
}

// The drag begins at the first step (10 px away): the box follows from there, 190 x 75 px.
const std::vector<Vec2> kDragPath{{10, 5}, {60, 20}, {120, 40}, {200, 80}};

INSTANTIATE_TEST_SUITE_P(
    Table, DraggableGestures,
    testing::Values(
        Gesture{"tap_clickable", true, true, true, {}, "down,click", {}},
        Gesture{"tap_not_clickable", false, true, true, {}, "down", {}},
        Gesture{"wobble_under_threshold_is_a_tap", true, true, true, {{4, 3}, {-3, 2}}, "down,click", {}},
        Gesture{"drag_is_no_tap", true, true, true, kDragPath, "down,begin,move,end", {190, 75}},
        Gesture{"drag_without_target_calls_no_end_list", true, true, false, kDragPath, "down,begin,move", {190, 75}},
        Gesture{"not_draggable_begins_suppresses_tap_and_ends", true, false, true, kDragPath, "down,begin,end", {}},
        Gesture{"not_draggable_not_clickable", false, false, true, kDragPath, "down,begin,end", {}}),
    [](const testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

// ---- drag offset ----------------------------------------------------------------------------------

TEST(DraggableObjectOffset, GrabbedOffCentreTheObjectKeepsItsDistanceToTheFinger) {
  InteractionScene s;
  ASSERT_TRUE(s.Load(kDraggableFixture));
  s.Frame();
  // The drag begins on the first move of 10 px or more, with the finger 30 px right of the centre.
  const Vec2 grab = kCentre + Vec2{30, 0};
  s.Press(grab + Vec2{0, -12});
  const Vec2 path[] = {{0, 0}, {80, 40}, {-150, 300}, {310, -220}};
  for (Vec2 step : path) {
    s.MoveTo(grab + step);
    const Vec2 finger = grab + step;
    const Vec2 box = s.ScreenCentre("Box");
    EXPECT_NEAR(finger.x - box.x, 30, 1e-3) << "finger at " << finger.x << ", " << finger.y;
    EXPECT_NEAR(finger.y - box.y, 0, 1e-3) << "finger at " << finger.x << ", " << finger.y;
  }
  s.Release();
  const auto& drag = s.Get<lateral::DraggableObject>("Box");
  // The offset is local position minus the pointer, taken when the drag began.
  EXPECT_NEAR(drag.offsetX, 0 - grab.x, 1e-3);
  EXPECT_NEAR(drag.offsetY, 0 - grab.y, 1e-3);
  EXPECT_EQ(s.Object("Box").transform()->localPosition().z, 0);
}

// ---- taps -----------------------------------------------------------------------------------------

TEST(ClickableObjectTaps, OnlyTapsOnTheObjectWhileClickableCount) {
  InteractionScene s;
  ASSERT_TRUE(s.Load(OnCanvas(R"(
    { "name": "Button", "rect": [300, 200],
      "components": [ { "type": "Image" },
        { "type": "ClickableObject",
          "FunctionOnClick": [ { "target": "Log", "call": "EventProbe.Note", "arg": "tap" } ] } ] },
    { "name": "Log", "components": [ { "type": "EventProbe" } ] }
  )")));
  auto& clickable = s.Get<lateral::ClickableObject>("Button");
  s.Frame();
  auto tap = [&](Vec2 at) {
    s.Press(at);
    s.Release();
  };

  tap(kCentre);
  EXPECT_EQ(s.Notes("Log"), "tap");

  clickable.isClickable = false;  // a level switches it off after use
  tap(kCentre);
  EXPECT_EQ(s.Notes("Log"), "tap");

  clickable.isClickable = true;
  tap(kCentre + Vec2{100, -60});
  EXPECT_EQ(s.Notes("Log"), "tap,tap");

  // Pressed on the object and released elsewhere: no tap.
  s.Press(kCentre);
  s.MoveTo(kCentre + Vec2{400, 0});
  s.Release();
  // Pressed elsewhere and released on the object: no tap either.
  s.Press(kCentre + Vec2{400, 0});
  s.MoveTo(kCentre);
  s.Release();
  EXPECT_EQ(s.Notes("Log"), "tap,tap");
}

// ---- hold -----------------------------------------------------------------------------------------

TEST(HoldTouchFrames, IsTouchedFromPressToRelease) {
  InteractionScene s;
  ASSERT_TRUE(s.Load(OnCanvas(R"(
    { "name": "Lever", "rect": [200, 300], "components": [ { "type": "Image" }, { "type": "HoldTouch" } ] }
  )")));
  const auto& hold = s.Get<lateral::HoldTouch>("Lever");
  s.Frame();
  EXPECT_FALSE(hold.isTouched);

  s.Press(kCentre);
  EXPECT_TRUE(hold.isTouched) << "set in the frame of the press";
  s.Frames(30);
  EXPECT_TRUE(hold.isTouched) << "held";
  s.MoveTo(kCentre + Vec2{500, 0});
  EXPECT_TRUE(hold.isTouched) << "the finger slid off but is still down";
  s.Release();
  EXPECT_FALSE(hold.isTouched) << "cleared in the frame of the release";

  // A tap elsewhere does not touch it.
  s.Press(kCentre + Vec2{0, 600});
  EXPECT_FALSE(hold.isTouched);
  s.Release();
}

TEST(HoldTouchFrames, ADragHandlerAboveTakesTheFingerOverAndClearsIt) {
  InteractionScene s;
  ASSERT_TRUE(s.Load(OnCanvas(R"(
    { "name": "Card", "rect": [400, 400],
      "components": [ { "type": "Image" }, { "type": "DraggableObject" } ],
      "children": [
        { "name": "Knob", "rect": [100, 100], "components": [ { "type": "Image" }, { "type": "HoldTouch" } ] } ] }
  )")));
  const auto& hold = s.Get<lateral::HoldTouch>("Knob");
  s.Frame();
  s.Press(kCentre);
  EXPECT_TRUE(hold.isTouched);
  s.MoveTo(kCentre + Vec2{0, 50});
  EXPECT_FALSE(hold.isTouched) << "the card's drag took the finger";
  s.Release();
  EXPECT_FALSE(hold.isTouched);
}

}  // namespace
