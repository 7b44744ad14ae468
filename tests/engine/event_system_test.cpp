// Pointer events from finger input, frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/event_system.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"
#include "support/test_scene.h"

using namespace engine;

namespace {

// Plays finger input into a test scene frame by frame and checks which pointer events reach a
// component and in what order. The fixture puts one logging box at the screen point (540, 960)
// under an overlay canvas. Each test queues finger changes on the scene's input, runs a frame so
// that they are processed, and compares the log. Enter and exit are left out of the default mask,
// so the expected logs don't hold them, and drags in a row are logged once, whatever the number of
// frames.
struct PointerLog : Component {
  uint32_t mask = kPointerDown | kPointerUp | kPointerClick | kBeginDrag | kDrag | kEndDrag;
  std::vector<std::string> events;
  uint32_t pointerEvents() const override { return mask; }
  void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(const PointerEventData& d) override { events.push_back(d.dragging ? "up(dragging)" : "up"); }
  void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
  void OnPointerEnter(const PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(const PointerEventData&) override { events.push_back("exit"); }
  void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(const PointerEventData&) override {
    if (events.empty() || events.back() != "drag") events.push_back("drag");
  }
  void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
};

class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
    target = MakeBox("target", {540, 960}, canvas);
    log = target->AddComponent<PointerLog>();
    // Waking comes last, when the box and its log are in the tree; objects that a test adds later
    // need their own AwakeTree call.
    scene().AwakeTree(canvas);
  }
  GameObject* MakeBox(const char* name, Vec3 pos, GameObject* parent) {
    GameObject* o = scene().CreateObject(name, parent);
    // Under the canvas, `pos` is a screen point and becomes an offset from the centre: {200, 300}
    // is stored as {-340, -660}. Under another parent it is already local, so {} means centred on
    // that parent.
    o->transform()->SetLocalPosition(pos - (parent == canvas ? Vec3{540, 960, 0} : Vec3{}));
    o->transform()->SetSize({200, 200});
    o->AddComponent<Image>();
    return o;
  }
  Scene& scene() { return *ts.scene; }
  Input& input() { return scene().input(); }
  testing_support::TestScene ts;
  GameObject* canvas = nullptr;
  GameObject* target = nullptr;
  PointerLog* log = nullptr;
};

TEST_F(EventSystemTest, TapIsDownUpClick) {
  input().FingerDown(0, {540, 960});
  ts.Frame();
  input().FingerUp(0);
  ts.Frame();
  EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventSystemTest, DragReleasesBeforeItEnds) {
  input().FingerDown(0, {540, 960});
  ts.Frame();
  // Five moves of 20 take the finger from 560 to 640. The log still expects a single "drag",
  // because OnDrag skips repeats.
  for (int i = 1; i <= 5; ++i) {
    input().FingerMove(0, {540.f + 20 * i, 960});
    ts.Frame();
  }
  input().FingerUp(0);
  ts.Frame();
  // The release still sees the drag in progress, then the drag ends.
  EXPECT_EQ(log->events, (std::vector<std::string>{"down", "begin", "drag", "up(dragging)", "end"}));
}

TEST_F(EventSystemTest, SmallMovementBelowThresholdStaysATap) {
  input().FingerDown(0, {540, 960});
  // The move is (5, 2), about 5.4 long, which is too short to begin a drag, so the click survives.
  input().FingerMove(0, {545, 962});
  ts.Frame();
  input().FingerUp(0);
  ts.Frame();
  EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventSystemTest, ReleaseOutsideTheObjectIsNoClick) {
  log->mask = kPointerDown | kPointerUp | kPointerClick;  // nothing drags
  input().FingerDown(0, {540, 960});
  ts.Frame();
  // The box covers 440..640 by 860..1060, so this point is well outside. The pressed object still
  // gets its "up", but a click also needs the release to be over it.
  input().FingerMove(0, {900, 1700});
  ts.Frame();
  input().FingerUp(0);
  ts.Frame();
  EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstHandlerAbove) {
  GameObject* label = MakeBox("label", {}, target);  // a child drawn on top, without handlers
  scene().AwakeTree(label);
  input().FingerDown(0, {540, 960});
  ts.Frame();
  input().FingerUp(0);
  ts.Frame();
  EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventSystemTest, TopmostObjectCatchesTheTouchAndImagesCanLetItThrough) {
  GameObject* cover = MakeBox("cover", {540, 960}, canvas);  // a later sibling: on top
  scene().AwakeTree(cover);
  EXPECT_EQ(scene().events().Raycast({540, 960}), cover);
  // With raycastTarget off the cover is still drawn, but the ray goes on to the box behind it.
  cover->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(scene().events().Raycast({540, 960}), target);
  cover->SetActive(false);
  EXPECT_EQ(scene().events().Raycast({540, 960}), target);
  // Both boxes start at x = 440, so nothing lies under this point and the result is null.
  EXPECT_EQ(scene().events().Raycast({100, 100}), nullptr);
}

TEST_F(EventSystemTest, TwoFingersAreTrackedSeparately) {
  GameObject* other = MakeBox("other", {200, 300}, canvas);
  auto* otherLog = other->AddComponent<PointerLog>();
  scene().AwakeTree(other);
  input().FingerDown(0, {540, 960});
  input().FingerDown(1, {200, 300});
  ts.Frame();
  EXPECT_EQ(input().touchCount(), 2);
  // The second finger lifts first, so a release matched by order instead of by finger id would go
  // to the wrong box.
  input().FingerUp(1);
  ts.Frame();
  input().FingerUp(0);
  ts.Frame();
  EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_EQ(otherLog->events, (std::vector<std::string>{"down", "up", "click"}));
  // Finger 0 ended in the frame before and is still listed there; one more frame drops it.
  ts.Frame();
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(EventSystemTest, TouchListKeepsEndedTouchForOneFrameWithMovement) {
  // The finger id is 3, yet the touch is read at index 0: GetTouch takes a place in the list, not
  // an id.
  input().FingerDown(3, {100, 100});
  ts.Frame();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
  input().FingerMove(3, {130, 140});
  ts.Frame();
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input().GetTouch(0).deltaPosition, (Vec2{30, 40}));
  // A frame without new input turns Moved into Stationary.
  ts.Frame();
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
  input().FingerUp(3);
  ts.Frame();
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
  ts.Frame();
  EXPECT_EQ(input().touchCount(), 0);
}

}  // namespace
