// The canvas scaler (a window of any shape around the reference rectangle) and anchored
// rectangles that follow the canvas when the window changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/engine/widgets.h"
#include "support/test_scene.h"

using namespace engine;

namespace {

// Slack, in reference units, for the checks that the reference rectangle lies inside the safe
// area; dividing by a scale such as 1170 / 1080 leaves float rounding on edges that should be
// exactly 0 or 1080.
constexpr float kEps = 0.01f;

struct FitCase {
  const char* name;
  ScreenShape shape;
  Vec2 canvas;  // expected canvas size in reference units
};

TEST(ScreenGeometryTest, TheReferenceRectangleFitsTheSafeAreaAndTheCanvasFillsTheWindow) {
  // The scale is the smaller of free width / 1080 and free height / 1920. For 1170 x 2532 that is
  // min(1.0833, 1.3188), so the canvas is 2532 / 1.0833 = 2337.23 high. Insets of 150 and 90 on
  // 1080 x 1920 leave 1920 - 2 * 150 = 1620, a scale of 0.84375 and a canvas of 1280 x 2275.56.
  // With 141 and 102 on the tall window the width still decides, so the canvas is the same as
  // without insets.
  const FitCase cases[] = {
      {"9:16", {1080, 1920, {}}, {1080, 1920}},
      {"9:16 small", {540, 960, {}}, {1080, 1920}},
      {"19.5:9", {1170, 2532, {}}, {1080, 2337.23f}},
      {"20:9", {1080, 2400, {}}, {1080, 2400}},
      {"3:4", {1536, 2048, {}}, {1440, 1920}},
      {"landscape", {1920, 1080, {}}, {3413.33f, 1920}},
      // A notch of 150 and a home bar of 90: 150 kept at both ends, the rest is canvas.
      {"9:16 with insets", {1080, 1920, {150, 90, 0, 0}}, {1080 * 1920 / 1620.f, 1920 * 1920 / 1620.f}},
      {"19.5:9 with insets", {1170, 2532, {141, 102, 0, 0}}, {1080, 2337.23f}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenGeometry g = ScreenGeometry::Fit(c.shape);
    // The looser 0.05 allows for expected sizes that are written with two decimals.
    EXPECT_NEAR(g.canvasSize.x, c.canvas.x, 0.05f);
    EXPECT_NEAR(g.canvasSize.y, c.canvas.y, 0.05f);
    // The window is exactly the view: no bars.
    EXPECT_NEAR((g.viewMax.x - g.viewMin.x) * g.scale, c.shape.width, 0.01f);
    EXPECT_NEAR((g.viewMax.y - g.viewMin.y) * g.scale, c.shape.height, 0.01f);
    // The reference rectangle lies inside the safe area, centred on it.
    EXPECT_LE(g.safeMin().x, kEps);
    EXPECT_LE(g.safeMin().y, kEps);
    EXPECT_GE(g.safeMax().x, 1080 - kEps);
    EXPECT_GE(g.safeMax().y, 1920 - kEps);
    // The middle stays at 960 even when the top and bottom insets differ, because the larger one
    // is kept free at both ends.
    EXPECT_NEAR((g.safeMin().y + g.safeMax().y) / 2, 960, 0.01f);
    // Insets are stored in reference units, so they need the scale to become window pixels again:
    // at 0.84375 a notch of 150 pixels is about 177.78 units.
    EXPECT_NEAR(g.insets.top * g.scale, c.shape.insets.top, 0.01f);
    // Window points and screen points convert both ways.
    const Vec2 corner = g.ToWindow({0, 1920});
    EXPECT_NEAR(g.ToScreen(corner).x, 0, 0.01f);
    EXPECT_NEAR(g.ToScreen(corner).y, 1920, 0.01f);
    // Window y grows downwards and screen y upwards, so the window's origin is the top edge of the
    // view.
    EXPECT_NEAR(g.ToScreen({0, 0}).y, g.viewMax.y, 0.01f);
  }
}

// The fallback is always the plain 1080 x 1920 canvas without insets. Insets of 1000 and 1000 add
// up to more than the height of 1920, and negative ones are dropped rather than enlarging the safe
// area.
TEST(ScreenGeometryTest, ImpossibleShapesFallBackInsteadOfBreakingTheLayout) {
  struct Case {
    const char* name;
    ScreenShape shape;
    Vec2 canvas;
  } cases[] = {
      {"no area", {0, 0, {}}, {1080, 1920}},
      {"not a number", {std::nanf(""), 900, {}}, {1080, 1920}},
      {"insets eat the window", {1080, 1920, {1000, 1000, 0, 0}}, {1080, 1920}},
      {"negative insets", {1080, 1920, {-50, -50, 0, 0}}, {1080, 1920}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenGeometry g = ScreenGeometry::Fit(c.shape);
    // Window size is view size times scale, so a scale of zero or NaN would leave no usable canvas
    // size.
    EXPECT_GT(g.scale, 0);
    EXPECT_NEAR(g.canvasSize.x, c.canvas.x, 0.05f);
    EXPECT_NEAR(g.canvasSize.y, c.canvas.y, 0.05f);
    EXPECT_EQ(g.insets, SafeInsets{});
  }
}

// --- Anchors -----------------------------------------------------------------------------------

constexpr char kScreenTemplate[] = R"({
  "name": "Canvas", "rect": [1080, 1920],
  "components": [ { "type": "Canvas", "renderMode": "ScreenSpaceOverlay" } ],
  "children": [
    { "name": "Backdrop", "anchors": [0, 0, 1, 1], "rect": [20, 20], "components": [ { "type": "Image" } ] },
    { "name": "Safe", "anchors": [0, 0, 1, 1], "rect": [0, 0], "safeArea": true,
      "children": [
        { "name": "Top", "anchors": [0.5, 1, 0.5, 1], "rect": [1080, 180], "pivot": [0.5, 1],
          "children": [ { "name": "Label", "rect": [300, 100], "pos": [0, -100] } ] },
        { "name": "Bottom", "anchors": [0.5, 0, 0.5, 0], "rect": [1040, 150], "pivot": [0.5, 0], "pos": [0, 8] },
        { "name": "Middle", "anchors": [0.5, 0, 0.5, 1], "rect": [1080, -350], "pos": [0, -5],
          "children": [ { "name": "Area", "rect": [1080, 1300], "pos": [0, -135] } ] } ] },
    { "name": "Corner", "anchors": [1, 1, 1, 1], "rect": [100, 100], "pos": [-60, -60] },
    { "name": "Centred", "rect": [900, 700], "pos": [0, 40] }
  ]
})";

struct Box {
  float left, bottom, right, top;
};

// Reads two opposite corners, 0 as bottom left and 2 as top right, so the result describes the
// object only while it is not rotated.
Box BoxOf(const GameObject& o) {
  Vec2 c[4];
  ScreenCorners(o, c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// SetUp parses the screen template without picture names, so its Image is not checked against a
// catalogue. A test then calls Make() to build the canvas, changes the screen or an object, runs a
// frame and compares boxes in reference units.
class AnchorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<LoadProblem> problems;
    tmpl_ = Template::Parse(kScreenTemplate, "screen.json", ts.registry, nullptr, problems);
    for (const LoadProblem& p : problems) ADD_FAILURE() << p.ToString();
    // A fatal failure in SetUp keeps the test body from running, so Make() does not get a null
    // template.
    ASSERT_NE(tmpl_, nullptr);
  }
  GameObject* Make() {
    GameObject* canvas = ts.scene->Instantiate(tmpl_);
    ts.Frame();
    return canvas;
  }
  // Valid only after Make(), and for a name that is in the scene, since the found pointer is
  // dereferenced at once.
  GameObject& Get(const char* name) { return *ts.scene->Find(name); }
  void ExpectBox(const char* name, Box want) {
    SCOPED_TRACE(name);
    const Box b = BoxOf(Get(name));
    EXPECT_NEAR(b.left, want.left, 0.05f);
    EXPECT_NEAR(b.bottom, want.bottom, 0.05f);
    EXPECT_NEAR(b.right, want.right, 0.05f);
    EXPECT_NEAR(b.top, want.top, 0.05f);
  }
  testing_support::TestScene ts;
  std::shared_ptr<const Template> tmpl_;
};

// Positions count from the parent's pivot, and stretched sizes are added to the anchored span.
// Backdrop is 1080 + 20 wide around 540, so -10 to 1090. Label's centre is Top's pivot at 1920
// minus 100, so 1820 and 1770 to 1870. Middle is 1920 - 350 = 1570 high around 955, and Area, 135
// lower, is centred on 820, so 170 to 1470.
TEST_F(AnchorTest, OnTheReferenceScreenAnchoredObjectsSitWhereTheirPlainCountsWould) {
  Make();
  ExpectBox("Backdrop", {-10, -10, 1090, 1930});
  ExpectBox("Top", {0, 1740, 1080, 1920});
  ExpectBox("Label", {390, 1770, 690, 1870});
  ExpectBox("Bottom", {20, 8, 1060, 158});
  ExpectBox("Area", {0, 170, 1080, 1470});
  ExpectBox("Corner", {970, 1810, 1070, 1910});
  ExpectBox("Centred", {90, 650, 990, 1350});
}

TEST_F(AnchorTest, EveryShapeMovesTheEdgesAndKeepsTheMiddleWhereItWas) {
  struct Case {
    const char* name;
    ScreenShape shape;
  } cases[] = {
      {"19.5:9", {1170, 2532, {}}},
      {"3:4", {1536, 2048, {}}},
      {"landscape", {1920, 1080, {}}},
      {"notch and home bar", {1170, 2532, {141, 102, 0, 0}}},
  };
  // One canvas goes through all the shapes, so an error left by one resize would carry into the
  // next case.
  Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ts.scene->SetScreen(c.shape);
    ts.Frame();
    const ScreenGeometry& g = ts.scene->screen();
    const Vec2 lo = g.viewMin, hi = g.viewMax, safeLo = g.safeMin(), safeHi = g.safeMax();
    // Backdrop hangs on the canvas and reaches under the notch, while Top and Bottom hang on Safe
    // and stop at its edges.
    ExpectBox("Backdrop", {lo.x - 10, lo.y - 10, hi.x + 10, hi.y + 10});
    ExpectBox("Top", {0, safeHi.y - 180, 1080, safeHi.y});
    ExpectBox("Bottom", {20, safeLo.y + 8, 1060, safeLo.y + 158});
    // The height is the safe height minus 350 and the centre sits 5 below the middle, which gives
    // 175 - 5 = 170 at the bottom and 175 + 5 = 180 at the top. Its centre stays at 955 in each
    // shape, and that keeps Area in place.
    ExpectBox("Middle", {0, safeLo.y + 170, 1080, safeHi.y - 180});
    // The game area and plain objects keep their screen place: levels never see the shape.
    ExpectBox("Area", {0, 170, 1080, 1470});
    ExpectBox("Centred", {90, 650, 990, 1350});
    ExpectBox("Corner", {hi.x - 110, hi.y - 110, hi.x - 10, hi.y - 10});
  }
  // And back: nothing drifts after a round of shapes.
  ts.scene->SetScreen({1080, 1920, {}});
  ts.Frame();
  ExpectBox("Top", {0, 1740, 1080, 1920});
  ExpectBox("Backdrop", {-10, -10, 1090, 1930});
}

TEST_F(AnchorTest, ACodeMoveOfAnAnchoredObjectSurvivesAResizeAndACopyKeepsItsPlace) {
  Make();
  GameObject& top = Get("Top");
  top.transform()->SetLocalPosition(top.transform()->localPosition() + Vec3{0, -30, 0});  // slid down by code
  // Copied while the screen still has the reference shape, so the later resize has to move the
  // copy by its own anchors.
  GameObject* copy = ts.scene->Instantiate(&Get("Corner"), &Get("Canvas"));
  ts.Frame();
  ts.scene->SetScreen({1080, 2400, {}});
  ts.Frame();
  // At 1080 x 2400 the scale is 1 and the view is centred on 960, so the top is 960 + 1200 = 2160.
  // Top then spans 1950 to 2130, still 30 below the edge.
  const float top2400 = ts.scene->screen().viewMax.y;
  ExpectBox("Top", {0, top2400 - 210, 1080, top2400 - 30});
  const Box c = BoxOf(*copy), corner = BoxOf(Get("Corner"));
  EXPECT_NEAR(c.left, corner.left, 0.05f);
  EXPECT_NEAR(c.top, corner.top, 0.05f);
}

TEST_F(AnchorTest, TheDrawListCarriesTheViewAndConfettiRainsOverTheWholeWindow) {
  GameObject* canvas = Make();
  ts.scene->SetScreen({1170, 2532, {}});
  GameObject* rain = ts.scene->CreateObject("Rain", canvas);
  auto* burst = rain->AddComponent<ConfettiBurst>();
  burst->count = 400;
  ts.scene->InitializeComponent(burst);
  DrawList list;
  BuildDrawList(*ts.scene, list);
  EXPECT_EQ(list.viewMin, ts.scene->screen().viewMin);
  EXPECT_EQ(list.viewMax, ts.scene->screen().viewMax);
  // The window width is in pixels, unlike the view corners, which are in reference units.
  EXPECT_EQ(list.windowWidth, 1170);
  float lowest = 1e9f;
  for (const ConfettiBurst::Piece& p : burst->pieces()) lowest = std::min(lowest, p.pos.y);
  // The view's top is near 960 + 2337.23 / 2 = 2128.6, so pieces started just above the reference
  // height of 1920 would appear in mid-window.
  EXPECT_GT(lowest, list.viewMax.y) << "pieces start above the window's top, not inside it";
}

TEST(AnchorTemplateTest, BrokenAnchorsAreReportedWithTheObjectAndField) {
  struct Case {
    const char* object;
    const char* message;
  } cases[] = {
      {R"({ "name": "A", "anchors": [0, 0, 1], "rect": [1, 1] })", "expected [minX, minY, maxX, maxY]"},
      {R"({ "name": "A", "anchors": [1, 0, 0, 1], "rect": [1, 1] })", "each min not above its max"},
      {R"({ "name": "A", "anchors": [0, 0, 1.5, 1], "rect": [1, 1] })", "each from 0 to 1"},
      {R"({ "name": "A", "anchors": [0, 0, 1, 1] })", "needs a \"rect\""},
      {R"({ "name": "A", "safeArea": true, "rect": [1, 1] })", "needs \"anchors\""},
      {R"({ "name": "A", "anchors": [0, 0, 1, 1], "rect": [1, 1], "safeArea": 1 })", "expected true or false"},
  };
  // An empty registry is enough, because these objects have no components. Each text holds one
  // mistake, and a template with a mistake is not returned.
  Registry registry;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    std::vector<LoadProblem> problems;
    EXPECT_EQ(Template::Parse(c.object, "bad.json", registry, nullptr, problems), nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].objectPath, "A");
    EXPECT_NE(problems[0].ToString().find(c.message), std::string::npos) << problems[0].ToString();
  }
}

}  // namespace
