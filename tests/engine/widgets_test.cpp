// Buttons (clicks and tint), canvas placement in both modes, the confetti burst, and widget
// classes as templates name them.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/template.h"
#include "platform/engine/widgets.h"
#include "support/test_scene.h"

using namespace engine;

namespace {

// Drives the widgets through a live scene: a test builds objects, wakes their tree, feeds finger
// events or moves the camera, runs frames, then reads clicks, tints, screen corners or pieces. The
// fixtures own a TestScene, and the raw pointers they keep or return point into it. Button tests
// run a frame after each finger event, since the checks read what that frame leaves behind. The
// template test stands apart, building its scene from JSON with its own registry.
constexpr Color kRed{1, 0, 0, 1};

// Holds one 200 by 200 button in the middle of the screen. It covers x 440 to 640 and y 860 to
// 1060, so kCentre hits it and the point {900, 1700} used below misses.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = scene().CreateObject("Canvas");
    // Set before the tree wakes; a canvas left alone is in camera mode, as the placement test
    // asserts.
    canvas->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
    GameObject* o = scene().CreateObject("button", canvas);
    o->transform()->SetSize({200, 200});
    image = o->AddComponent<Image>();
    image->color = kRed;  // the game's own colour: the tint must never replace it
    button = o->AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    scene().AwakeTree(canvas);
    ts.Frame();
  }
  Scene& scene() { return *ts.scene; }
  Input& input() { return scene().input(); }
  // Press and release each get a frame of their own, so the button meets the finger held down
  // before it meets it lifted.
  void Tap() {
    input().FingerDown(0, kCentre);
    ts.Frame();
    input().FingerUp(0);
    ts.Frame();
  }
  static constexpr Vec2 kCentre{540, 960};
  testing_support::TestScene ts;
  GameObject* canvas = nullptr;
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

struct ClickCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing; whatever they
  // change must arrive through the two arguments.
  void (*setup)(Button&, GameObject& canvas);
  int clicks;
};
// GoogleTest finds this by argument type and prints the case name in failures; without it the
// struct would show as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ButtonClickTest : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, ClicksOnlyWhileInteractable) {
  GetParam().setup(*button, *canvas);
  // Lets the scene run once in the changed state before the finger comes down.
  ts.Frame();
  Tap();
  EXPECT_EQ(clicks, GetParam().clicks);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    States, ButtonClickTest,
    ::testing::Values(ClickCase{"Interactable", [](Button&, GameObject&) {}, 1},
                      ClickCase{"NotInteractable", [](Button& b, GameObject&) { b.interactable = false; }, 0},
                      ClickCase{"GroupNotInteractable",
                                [](Button&, GameObject& c) { c.AddComponent<CanvasGroup>()->interactable = false; }, 0},
                      ClickCase{"GroupSwitchedOff",
                                [](Button&, GameObject& c) {
                                  // A switched-off group has no say: its interactable flag is
                                  // false, yet the tap is expected to count.
                                  auto* g = c.AddComponent<CanvasGroup>();
                                  g->interactable = false;
                                  g->SetEnabled(false);
                                },
                                1},
                      ClickCase{"ComponentDisabled", [](Button& b, GameObject&) { b.SetEnabled(false); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, InteractableAgainClicksAgain) {
  button->interactable = false;
  Tap();
  button->interactable = true;
  Tap();
  // Two taps, one click: the tap made while the button was not interactable is dropped, not saved
  // for later.
  EXPECT_EQ(clicks, 1);
}

// The press survives sliding off: the tint turns normal outside, and returns to pressed when the
// same finger comes back without a new touch.
TEST_F(ButtonTest, TintFollowsThePressAndLeavesTheColourAlone) {
  // Frame by frame; the tint is what the frame leaves for drawing.
  input().FingerDown(0, kCentre);
  ts.Frame();
  EXPECT_EQ(image->tint, button->pressedColor);
  input().FingerMove(0, {900, 1700});  // slides off while held
  ts.Frame();
  EXPECT_EQ(image->tint, button->normalColor);
  input().FingerMove(0, kCentre);      // and back
  ts.Frame();
  EXPECT_EQ(image->tint, button->pressedColor);
  input().FingerUp(0);
  ts.Frame();
  EXPECT_EQ(image->tint, button->normalColor);
  // Leaving and returning still ends in one click, because what counts is where the finger is
  // lifted.
  EXPECT_EQ(clicks, 1);

  button->interactable = false;
  ts.Frame();
  EXPECT_EQ(image->tint, button->disabledColor);
  button->interactable = true;
  ts.Frame();
  EXPECT_EQ(image->tint, button->normalColor);

  // Pressed, then the button is switched off: the graphic gets its plain look back.
  input().FingerDown(0, kCentre);
  ts.Frame();
  button->SetEnabled(false);
  // No frame runs after SetEnabled(false), so the tint has to be reset by the call itself, even
  // with the finger still down.
  EXPECT_EQ(image->tint, Color::White());
  EXPECT_EQ(image->color, kRed);
}

TEST_F(ButtonTest, ReleasedOffTheButtonIsNoClick) {
  input().FingerDown(0, kCentre);
  ts.Frame();
  input().FingerMove(0, {900, 1700});
  ts.Frame();
  input().FingerUp(0);
  ts.Frame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TintDrawsMultipliedIntoTheColour) {
  button->interactable = false;
  ts.Frame();
  DrawList list;
  BuildDrawList(scene(), list);
  // The canvas adds no item of its own, so item 0 is the image; the assert also guards the index
  // below.
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].color, kRed * button->disabledColor);
}

// --- Canvas placement --------------------------------------------------------------------------

struct CameraCase {
  const char* name;
  Vec3 cameraPosition;
  float orthographicSize;
};
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class CanvasPlacementTest : public ::testing::TestWithParam<CameraCase> {
 protected:
  Scene& scene() { return *ts.scene; }
  testing_support::TestScene ts;
};

// Measures the same two rectangles in camera mode, then in overlay mode, and expects equal pixels
// whatever the camera's position or zoom.
TEST_P(CanvasPlacementTest, BothModesShowAChildAtTheSameScreenCorners) {
  scene().camera().position = GetParam().cameraPosition;
  scene().camera().orthographicSize = GetParam().orthographicSize;
  GameObject* root = scene().CreateObject("Canvas");
  Canvas* canvas = root->AddComponent<Canvas>();
  GameObject* child = scene().CreateObject("child", root);
  child->transform()->SetLocalPosition({100, -200, 0});
  child->transform()->SetSize({300, 150});
  child->transform()->SetPivot({0.2f, 0.7f});
  // A rotated, unevenly scaled grandchild under an off-centre pivot, so that an error in how
  // parent transforms combine would show in its corners.
  GameObject* turned = scene().CreateObject("turned", child);
  turned->transform()->SetLocalPosition({40, 30, 0});
  turned->transform()->SetLocalEulerAngles({0, 0, 30});
  turned->transform()->SetLocalScale({1.5f, 0.5f, 1});
  turned->transform()->SetSize({80, 60});
  scene().AwakeTree(root);
  ts.Frame();

  auto corners = [](const GameObject& o, Vec2 out[4]) { ScreenCorners(o, out); };
  Vec2 cam[4], camTurned[4], over[4], overTurned[4];
  ASSERT_EQ(canvas->renderMode, RenderMode::ScreenSpaceCamera);
  corners(*child, cam);
  corners(*turned, camTurned);
  // In camera mode a child's world position is in camera units, one local unit being a pixel.
  const Vec3 world = child->transform()->position();
  // Turns pixels into world units. For the camera at {3, -2}, the child is expected at x 3 + 100 /
  // ppu and y -2 - 200 / ppu.
  const float ppu = scene().camera().pixelsPerUnit();
  EXPECT_NEAR(world.x, GetParam().cameraPosition.x + 100 / ppu, 1e-4);
  EXPECT_NEAR(world.y, GetParam().cameraPosition.y - 200 / ppu, 1e-4);

  // The corners are read with no frame in between, so the switch must place the canvas at once.
  canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  corners(*child, over);
  corners(*turned, overTurned);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(cam[i].x, over[i].x, 1e-2) << "corner " << i;
    EXPECT_NEAR(cam[i].y, over[i].y, 1e-2) << "corner " << i;
    EXPECT_NEAR(camTurned[i].x, overTurned[i].x, 1e-2) << "turned corner " << i;
    EXPECT_NEAR(camTurned[i].y, overTurned[i].y, 1e-2) << "turned corner " << i;
  }
  // Where that is: the screen centre plus the offset, the pivot 20 % from the left, 70 % up.
  EXPECT_NEAR(over[0].x, 540 + 100 - 60, 1e-3);
  // Corner 0 is bottom left: 0.7 of the height 150 is 105, giving y 655, and 0.2 of the width 300
  // is 60, giving x 580. Corner 2 is the opposite one, at {880, 805}.
  EXPECT_NEAR(over[0].y, 960 - 200 - 105, 1e-3);
  EXPECT_NEAR(over[2].x, 540 + 100 + 240, 1e-3);
  EXPECT_NEAR(over[2].y, 960 - 200 + 45, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CanvasPlacementTest,
                         ::testing::Values(CameraCase{"Default", {0, 0, -10}, 5}, CameraCase{"Moved", {3, -2, -10}, 5},
                                           CameraCase{"Zoomed", {-1, 4, -10}, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasFollowTest, CameraCanvasFollowsTheCameraEveryFrame) {
  testing_support::TestScene ts;
  GameObject* root = ts.scene->CreateObject("Canvas");
  root->AddComponent<Canvas>();
  GameObject* child = ts.scene->CreateObject("child", root);
  child->transform()->SetSize({100, 100});
  ts.scene->AwakeTree(root);
  ts.Frame();
  ts.scene->camera().position = {7, 1, -10};
  // One frame is enough for the canvas to catch up. The 100 by 100 child stays centred, so its
  // first corner is 540 - 50 and 960 - 50.
  ts.Frame();
  Vec2 c[4];
  ScreenCorners(*child, c);
  EXPECT_NEAR(c[0].x, 490, 1e-2);
  EXPECT_NEAR(c[0].y, 910, 1e-2);
}

// --- Confetti ----------------------------------------------------------------------------------

class ConfettiTest : public ::testing::Test {
 protected:
  // Returns a sleeping burst of 40 pieces lasting one second. Pieces are made on activation, so a
  // test can still change its fields before calling SetActive(true).
  ConfettiBurst* MakeBurst(const char* name) {
    GameObject* o = ts.scene->CreateObject(name);
    o->SetActive(false);  // a burst waits hidden in the scene until shown
    auto* b = o->AddComponent<ConfettiBurst>();
    b->count = 40;
    b->duration = 1;
    ts.scene->AwakeTree(o);
    return b;
  }
  testing_support::TestScene ts;
};

TEST_F(ConfettiTest, FallsSpinsAndHidesItselfSoThatItPlaysEachTimeShown) {
  ConfettiBurst* burst = MakeBurst("confetti");
  EXPECT_TRUE(burst->pieces().empty());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    burst->gameObject()->SetActive(true);
    ASSERT_EQ(burst->pieces().size(), 40u);
    // A copy, because the burst moves its own pieces as frames run.
    const std::vector<ConfettiBurst::Piece> start = burst->pieces();
    for (const auto& p : start) EXPECT_GT(p.pos.y, Camera::kReferenceHeight) << "starts above the top";
    ts.Run(0.5);
    ASSERT_TRUE(burst->gameObject()->activeSelf());
    for (size_t i = 0; i < start.size(); ++i) {
      EXPECT_LT(burst->pieces()[i].pos.y, start[i].pos.y);
      // A piece may draw a spin of zero, and then its rotation rightly stays put.
      if (start[i].spin != 0) {
        EXPECT_NE(burst->pieces()[i].rot, start[i].rot);
      }
    }
    // Brings the total to 1.1 seconds, past the duration of 1, so the burst has switched its
    // object off and the next round can show it again.
    ts.Run(0.6);
    EXPECT_FALSE(burst->gameObject()->activeSelf());
  }
}

TEST_F(ConfettiTest, SameSeedSameBurstAndOnlyTheGivenColours) {
  const std::vector<Color> palette{{1, 0, 1, 1}, {0, 1, 1, 1}};
  ConfettiBurst* a = MakeBurst("a");
  ConfettiBurst* b = MakeBurst("b");
  a->colors = b->colors = palette;
  Random::InitState(7);
  a->gameObject()->SetActive(true);
  // The random state is shared, and the first burst has used numbers from it; seeding again gives
  // the second the same sequence.
  Random::InitState(7);
  b->gameObject()->SetActive(true);
  ASSERT_EQ(a->pieces().size(), b->pieces().size());
  for (size_t i = 0; i < a->pieces().size(); ++i) {
    EXPECT_EQ(a->pieces()[i].pos, b->pieces()[i].pos);
    EXPECT_EQ(a->pieces()[i].spin, b->pieces()[i].spin);
    EXPECT_TRUE(a->pieces()[i].color == palette[0] || a->pieces()[i].color == palette[1]);
  }
}

// --- As templates name them --------------------------------------------------------------------

TEST(WidgetTemplateTest, ButtonTargetsAnyGraphicButGraphicItselfCannotBeCreated) {
  Registry registry;
  // Parsing looks component types up in this registry, so they are registered first.
  RegisterEngineTypes(registry);
  std::vector<LoadProblem> problems;
  auto good = Template::Parse(R"({
      "name": "Panel", "rect": [400, 200],
      "components": [ { "type": "Button", "targetGraphic": "Label", "interactable": false } ],
      "children": [ { "name": "Label", "rect": [400, 200],
                      "components": [ { "type": "Text", "text": "OK", "color": [0, 0, 0, 1] } ] } ] })",
                              "panel.json", registry, nullptr, problems);
  ASSERT_TRUE(good) << (problems.empty() ? "" : problems[0].ToString());

  Services services;
  Scene scene(registry, services);
  GameObject* panel = scene.Instantiate(good);
  ASSERT_TRUE(panel);
  auto* button = panel->GetComponent<Button>();
  ASSERT_TRUE(button);
  // The name in the JSON resolves to the child's Text, although the child is listed after the
  // component that refers to it.
  EXPECT_EQ(button->targetGraphic.get(), panel->Find("Label")->GetComponent<Text>());
  EXPECT_EQ(button->targetGraphic->color, Color(0, 0, 0, 1));

  // The list is reused, so it is emptied to make problems[0] belong to the second template.
  problems.clear();
  auto bad = Template::Parse(R"({ "name": "X", "components": [ { "type": "Graphic" } ] })", "x.json", registry,
                             nullptr, problems);
  EXPECT_FALSE(bad);
  ASSERT_FALSE(problems.empty());
  // The message has to quote the type name, so that whoever wrote the template can find the entry.
  EXPECT_NE(problems[0].ToString().find("'Graphic'"), std::string::npos) << problems[0].ToString();
}

}  // namespace
