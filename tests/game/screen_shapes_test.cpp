// The playing screen and every panel on phones, tablets and desktops of every shape: the bars at
// the safe area's edges, the game area where levels expect it, no button or text inside a
// safe-area inset or out of the window, panels whole, and in pictures no black bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/spine_harness.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/engine/widgets.h"
#include "platform/sdl/rgba_image.h"
#include "support/screenshot_image.h"

namespace {

using engine::GameObject;
using engine::ScreenShape;
using engine::Vec2;
using spine_test::SpineGame;

// Slack for positions worked out in floats: Inside widens both limits by it, so a right edge at
// 1080.4 still counts as inside a limit of 1080, and one at 1080.6 does not.
constexpr float kTolerance = 0.5f;  // screen units

struct Shape {
  const char* name;
  ScreenShape shape;
};

// Each name also becomes a test's name once its punctuation is replaced by underscores, so two
// entries must still differ after that.
const Shape kShapes[] = {
    {"9:16 1080x1920", {1080, 1920, {}}},
    {"19.5:9 1170x2532", {1170, 2532, {}}},
    {"20:9 1080x2400", {1080, 2400, {}}},
    {"3:4 1536x2048", {1536, 2048, {}}},
    {"landscape 1920x1080", {1920, 1080, {}}},
    {"19.5:9 with notch and home bar", {1170, 2532, {141, 102, 0, 0}}},
    {"9:16 with a deep notch", {1080, 1920, {160, 60, 0, 0}}},
    {"3:4 with rounded corners", {1536, 2048, {48, 40, 0, 0}}},
};

// Everything that opens over the playing screen.
const char* const kPanels[] = {"panelHint",  "PanelSkip",     "panelVideoWatch", "panelEvidence",
                               "panelFinish", "panelMap",     "panelSettings",   "panelWheel",
                               "getGiftPanel", "panelNoConnection", "panelFailedLoadAds", "videoLampShowcase"};

// An upright rectangle in screen units with y growing upwards, so bottom is the smaller y.
struct Box {
  float left, bottom, right, top;
};

// Takes the smallest upright box around the object's four corners, so a turned or mirrored object
// is measured by its full extent. It grows from the first corner, because starting from zeros
// would pull the origin into every box.
Box BoxOf(const GameObject& o) {
  Vec2 c[4];
  engine::ScreenCorners(o, c);
  Box b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const Vec2& p : c) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y);
    b.top = std::max(b.top, p.y);
  }
  return b;
}

// True when the box lies within lo..hi, edges included. To check that something covers the window,
// the tests swap the roles: the window is the box and the covering object gives the limits.
bool Inside(const Box& b, Vec2 lo, Vec2 hi) {
  return b.left >= lo.x - kTolerance && b.bottom >= lo.y - kTolerance && b.right <= hi.x + kTolerance &&
         b.top <= hi.y + kTolerance;
}

std::string Describe(const Box& b) {
  return "[" + std::to_string(b.left) + ", " + std::to_string(b.bottom) + " .. " + std::to_string(b.right) + ", " +
         std::to_string(b.top) + "]";
}

// Visits a parent before its children and skips the whole subtree of an inactive object. An
// inactive root means no visits at all, so a panel has to be switched on before its contents can
// be checked.
void ForEachActive(GameObject& root, const std::function<void(GameObject&)>& fn) {
  if (!root.activeSelf()) return;
  fn(root);
  for (GameObject* child : root.children()) ForEachActive(*child, fn);
}

// A button counts whatever it holds; a text with an empty string does not, so its box may lie
// anywhere.
bool IsButtonOrText(const GameObject& o) {
  if (o.GetComponent<engine::Button>()) return true;
  const engine::Text* text = o.GetComponent<engine::Text>();
  return text && !text->text.empty();
}

class ScreenShapesTest : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    // The shape is set before the start, so the game starts on the screen under test; the frames
    // then run before any box is read.
    game_.host().SetScreen(GetParam().shape);
    game_.Start();
    game_.Frames(2);
  }
  const engine::ScreenGeometry& screen() { return game_.host().scene().screen(); }
  // Buttons and texts under `root` all inside the safe area; pictures (but `root`'s own, a
  // backdrop) inside the window.
  void ExpectClearOfTheInsets(GameObject& root) {
    ForEachActive(root, [&](GameObject& o) {
      const Box b = BoxOf(o);
      // This comes first so that a button which also has an image is held to the safe area, the
      // tighter limit, and not just to the window.
      if (IsButtonOrText(o)) {
        EXPECT_TRUE(Inside(b, screen().safeMin(), screen().safeMax())) << o.path() << " at " << Describe(b);
      } else if (&o != &root && o.GetComponent<engine::Image>()) {
        EXPECT_TRUE(Inside(b, screen().viewMin, screen().viewMax)) << o.path() << " at " << Describe(b);
      }
    });
  }
  SpineGame game_;
};

TEST_P(ScreenShapesTest, TheBarsHangFromTheSafeEdgesAndTheGameAreaStaysWhereLevelsExpectIt) {
  const Vec2 safeLo = screen().safeMin(), safeHi = screen().safeMax();
  const Box top = BoxOf(*game_.Find("TopBar")), bottom = BoxOf(*game_.Find("BottomBar"));
  EXPECT_NEAR(top.top, safeHi.y, kTolerance);
  EXPECT_NEAR(bottom.bottom, safeLo.y + 8, kTolerance);
  const Box area = BoxOf(*game_.Find("gameArea"));
  // The same four numbers hold for every shape, since these are screen units and not the window's
  // pixels.
  EXPECT_NEAR(area.left, 0, kTolerance);
  EXPECT_NEAR(area.right, 1080, kTolerance);
  EXPECT_NEAR(area.bottom, 170, kTolerance);
  EXPECT_NEAR(area.top, 1470, kTolerance);
  // The question card and the game area sit between the bars, with as much room above as below.
  const Box question = BoxOf(*game_.Find("QuestionCard"));
  EXPECT_GE(question.bottom, area.top - kTolerance);
  // Above is the gap from the question card up to the top bar, below the gap from the game area
  // down to the bottom bar. Spare height must be split evenly: a gap of 30 above needs about 42
  // below.
  const float above = (top.bottom - question.top), below = area.bottom - bottom.top;
  EXPECT_GE(above, 0);
  EXPECT_NEAR(below - above, 12, 1.f) << "the room is shared as on the reference screen (0 above, 12 below)";
  // The background reaches every edge of the window.
  const Box background = BoxOf(*game_.Find("Background"));
  EXPECT_TRUE(Inside({screen().viewMin.x, screen().viewMin.y, screen().viewMax.x, screen().viewMax.y},
                     {background.left, background.bottom}, {background.right, background.top}));
}

TEST_P(ScreenShapesTest, NoButtonOrTextOfThePlayingScreenOrAPanelLiesInTheSafeAreaInsets) {
  ExpectClearOfTheInsets(*game_.Find("SafeArea"));
  for (const char* name : kPanels) {
    SCOPED_TRACE(name);
    GameObject* panel = game_.Find(name);
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    // Boxes are read only after this wait, as a panel still growing would be measured smaller than
    // it ends up.
    game_.Run(0.5);  // some grow in when shown
    // A panel without anchors skips the cover check, but its contents are still checked against
    // the insets.
    if (panel->transform()->hasAnchors()) {
      // A panel's backdrop covers the whole window, as the background does.
      const Box b = BoxOf(*panel);
      EXPECT_TRUE(Inside({screen().viewMin.x, screen().viewMin.y, screen().viewMax.x, screen().viewMax.y},
                         {b.left, b.bottom}, {b.right, b.top}))
          << Describe(b);
    }
    ExpectClearOfTheInsets(*panel);
    // Switched off again so that the next panel is measured without this one open.
    panel->SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, so "3:4
                           // 1536x2048" becomes "3_4_1536x2048". The cast matters because isalnum
                           // is undefined for negative char values.
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// --- Pictures ------------------------------------------------------------------------------------

sdl::RgbaImage Screenshot(SpineGame& game, const std::string& tag) {
  return ScreenshotImage(game.host(), "screen_shape_" + tag);
}

// Allows up to 3 in each channel, so a nearly black bar is caught as well.
bool Black(sdl::Rgba p) { return p.r <= 3 && p.g <= 3 && p.b <= 3; }

int Brightness(sdl::Rgba p) { return p.r + p.g + p.b; }

// Small pictures of the real screen: a bar would show as black rows or columns at the edges.
TEST(ScreenShapePictures, SmallScreenshotsOfEveryShapeHaveNoBlackEdgesAndBackdropsReachTheCorners) {
  // About a tenth of the full-size shapes above: 1170x2532 becomes 117x253.
  const struct {
    const char* name;
    int width, height;
  } cases[] = {{"19.5:9", 117, 253}, {"3:4", 154, 205}, {"landscape", 192, 108}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SpineGame game;
    game.host().SetScreen({static_cast<float>(c.width), static_cast<float>(c.height), {}});
    game.Start();
    game.Frames(2);
    const sdl::RgbaImage plain = Screenshot(game, c.name);
    ASSERT_EQ(plain.width(), c.width);
    ASSERT_EQ(plain.height(), c.height);
    // Walks the outermost rows and columns. Each corner pixel is read twice, which doesn't matter
    // because the expected count is zero.
    int blackEdge = 0;
    for (int x = 0; x < c.width; ++x) blackEdge += Black(plain.at(x, 0)) + Black(plain.at(x, c.height - 1));
    for (int y = 0; y < c.height; ++y) blackEdge += Black(plain.at(0, y)) + Black(plain.at(c.width - 1, y));
    EXPECT_EQ(blackEdge, 0) << "black pixels on the picture's edges";

    // The same game is pictured again with the panel open, so each corner can be compared with
    // itself. A corner the backdrop misses keeps its brightness and fails the strict less-than.
    game.Find("panelSettings")->SetActive(true);
    game.Frames(2);
    const sdl::RgbaImage dimmed = Screenshot(game, std::string(c.name) + "_panel");
    ASSERT_EQ(dimmed.width(), c.width);
    const int corners[4][2] = {{0, 0}, {c.width - 1, 0}, {0, c.height - 1}, {c.width - 1, c.height - 1}};
    for (const auto& at : corners)
      EXPECT_LT(Brightness(dimmed.at(at[0], at[1])), Brightness(plain.at(at[0], at[1])))
          << "the panel's backdrop does not reach the corner " << at[0] << "," << at[1];
  }
}

}  // namespace
