// What a frame draws: order, colour and alpha, fills, text size, lines, and what is left out.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"
#include "support/test_scene.h"

using namespace engine;

namespace {

// Tests make small object trees by hand, call Build and compare the resulting items. Build refills
// the same `list` each time, so a reference into list.items is good only until the next Build.
class DrawListTest : public ::testing::Test {
 protected:
  Scene& scene() { return *ts.scene; }
  // Makes a root object, so creation order and sortingOrder can be set against each other.
  GameObject* MakeCanvas(const char* name, int sortingOrder, RenderMode mode = RenderMode::ScreenSpaceOverlay) {
    GameObject* o = scene().CreateObject(name);
    auto* c = o->AddComponent<Canvas>();
    c->renderMode = mode;
    c->sortingOrder = sortingOrder;
    return o;
  }
  // A 100 x 100 rectangle with an image, at `pos` from its parent.
  Image* MakeImage(const char* name, GameObject* parent, Vec3 pos = {}, const char* sprite = "box") {
    GameObject* o = scene().CreateObject(name, parent);
    o->transform()->SetLocalPosition(pos);
    o->transform()->SetSize({100, 100});
    auto* image = o->AddComponent<Image>();
    image->sprite.name = sprite;
    return image;
  }
  // Objects made by hand are woken here, and one frame runs before the list is built, so changes
  // made since the last Build are in it. Tests call this again after each change.
  const DrawList& Build() {
    for (GameObject* r : scene().roots()) scene().AwakeTree(r);
    ts.Frame();
    BuildDrawList(scene(), list);
    return list;
  }
  // The items are in drawing order, so the last name is the one on top.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const DrawItem& item : list.items) names.push_back(item.source->name());
    return names;
  }
  testing_support::TestScene ts;
  DrawList list;
};

using NameList = std::vector<std::string>;

// `front` is created first but has the higher sortingOrder, so the image on `back` has to come out
// first. Inside a canvas the walk goes depth first: a child's whole subtree is drawn before its
// next sibling.
TEST_F(DrawListTest, ParentsFirstLaterSiblingsOnTopCanvasesBySortingOrder) {
  GameObject* front = MakeCanvas("front", 5);
  GameObject* back = MakeCanvas("back", 0);
  Image* panel = MakeImage("panel", front);
  MakeImage("first", panel->gameObject());
  MakeImage("second", panel->gameObject());
  MakeImage("grandchild", panel->gameObject()->GetChild(0));
  MakeImage("behind", back);
  Build();
  EXPECT_EQ(Names(), (NameList{"behind", "panel", "first", "grandchild", "second"}));

  // Moving a sibling to the end puts it on top.
  panel->gameObject()->GetChild(0)->SetAsLastSibling();
  // The subtree moves with its parent, so grandchild still follows first, and both now come after
  // second.
  Build();
  EXPECT_EQ(Names(), (NameList{"behind", "panel", "second", "first", "grandchild"}));
}

TEST_F(DrawListTest, InactiveOrDisabledDrawsNothing) {
  GameObject* canvas = MakeCanvas("canvas", 0);
  Image* hiddenParent = MakeImage("hiddenParent", canvas);
  MakeImage("childOfHidden", hiddenParent->gameObject());
  Image* disabled = MakeImage("disabled", canvas);
  MakeImage("shown", canvas);
  Build();
  // All four are drawn at the start, so one missing later is due to the change and not to the
  // setup.
  ASSERT_EQ(list.items.size(), 4u);
  // Deactivating an object takes its children out of the list as well, while disabling the image
  // component stops that image alone.
  hiddenParent->gameObject()->SetActive(false);
  disabled->SetEnabled(false);
  Build();
  EXPECT_EQ(Names(), (NameList{"shown"}));
  canvas->SetActive(false);
  Build();
  EXPECT_TRUE(list.items.empty());
}

// The two group alphas belong to nested canvas groups with the image below them. `groupDisabled`
// turns off the inner group only.
struct AlphaCase {
  const char* name;
  float outerGroup, innerGroup, imageAlpha;
  bool groupDisabled;
  float expected;  // < 0: nothing drawn
};
// GoogleTest finds this function by argument-dependent lookup and shows the case's name in its
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const AlphaCase& c, std::ostream* os) { *os << c.name; }

class DrawAlphaTest : public DrawListTest, public ::testing::WithParamInterface<AlphaCase> {};

// The drawn alpha is the image's own times that of each enabled group above it: 0.5 * 0.5 * 0.8 =
// 0.2 for BothHalf. With the inner group disabled its 0.1 is skipped, which leaves 0.5 * 1 = 0.5.
// When the product is 0 there is no item at all, not an invisible one.
TEST_P(DrawAlphaTest, GroupAlphasMultiplyDownTheChain) {
  const AlphaCase& c = GetParam();
  GameObject* canvas = MakeCanvas("canvas", 0);
  GameObject* outer = scene().CreateObject("outer", canvas);
  outer->AddComponent<CanvasGroup>()->alpha = c.outerGroup;
  GameObject* inner = scene().CreateObject("inner", outer);
  auto* group = inner->AddComponent<CanvasGroup>();
  group->alpha = c.innerGroup;
  group->SetEnabled(!c.groupDisabled);
  Image* image = MakeImage("image", inner);
  image->color = {0.2f, 0.4f, 0.6f, c.imageAlpha};
  Build();
  if (c.expected < 0) {
    EXPECT_TRUE(list.items.empty());
    return;
  }
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_NEAR(list.items[0].color.a, c.expected, 1e-6);
  EXPECT_NEAR(list.items[0].color.r, 0.2f, 1e-6);  // fades touch alpha only
}

// The lambda makes each case's name the last part of its test's name, so the names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DrawAlphaTest,
                         ::testing::Values(AlphaCase{"Opaque", 1, 1, 1, false, 1},
                                           AlphaCase{"BothHalf", 0.5f, 0.5f, 0.8f, false, 0.2f},
                                           AlphaCase{"DisabledGroupIgnored", 0.5f, 0.1f, 1, true, 0.5f},
                                           AlphaCase{"OuterGroupHidesAll", 0, 1, 1, false, -1},
                                           AlphaCase{"ClearImage", 1, 1, 0, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawListTest, ImagesWithoutPictureAreRectsAndFillsTravelWithTheItem) {
  GameObject* canvas = MakeCanvas("canvas", 0);
  MakeImage("plain", canvas, {}, "");
  Image* clock = MakeImage("clock", canvas, {}, "ring");
  clock->type = ImageType::Filled;
  clock->fillMethod = FillMethod::Radial360;
  clock->fillAmount = 0.25f;
  clock->fillOrigin = 2;
  clock->fillClockwise = false;
  clock->preserveAspect = false;
  // A fill amount of 0 leaves nothing to show, so this image must get no item.
  Image* empty = MakeImage("emptyFill", canvas, {}, "ring");
  empty->type = ImageType::Filled;
  empty->fillAmount = 0;
  Build();
  // Asserting the names first also settles the indexes used below: plain is item 0 and clock is
  // item 1.
  ASSERT_EQ(Names(), (NameList{"plain", "clock"}));
  EXPECT_EQ(list.items[0].kind, DrawItem::Kind::Rect);
  const DrawItem& fill = list.items[1];
  EXPECT_EQ(fill.kind, DrawItem::Kind::Picture);
  EXPECT_EQ(fill.picture, "ring");
  EXPECT_EQ(fill.imageType, ImageType::Filled);
  EXPECT_EQ(fill.fillMethod, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.25f);
  EXPECT_EQ(fill.fillOrigin, 2);
  EXPECT_FALSE(fill.fillClockwise);
  EXPECT_FALSE(fill.preserveAspect);
}

// The canvas centre is at (540, 960) on screen and y grows upwards. The placed image has its
// centre at (640, 910) and reaches 50 to each side, so it spans 590 to 690 across and 860 to 960
// in height.
TEST_F(DrawListTest, ItemsSitWhereTheRectangleIsOnScreenAndFlatOnesAreLeftOut) {
  GameObject* canvas = MakeCanvas("canvas", 0, RenderMode::ScreenSpaceCamera);
  MakeImage("placed", canvas, {100, -50, 0});
  Image* closed = MakeImage("closedPanel", canvas);
  closed->transform()->SetLocalScale({0, 0, 0});
  Image* squashed = MakeImage("squashed", canvas);
  // A scale of 0 on one axis is enough to leave no area, so this image is dropped just like the
  // one scaled to 0 on all three.
  squashed->transform()->SetLocalScale({1, 0, 1});
  Build();
  ASSERT_EQ(Names(), (NameList{"placed"}));
  const DrawItem& item = list.items[0];
  // Corners 0 and 2 lie opposite each other, here the lower left and the upper right, so the two
  // together fix the whole rectangle.
  EXPECT_NEAR(item.corners[0].x, 540 + 50, 1e-2);
  EXPECT_NEAR(item.corners[0].y, 960 - 100, 1e-2);
  EXPECT_NEAR(item.corners[2].x, 540 + 150, 1e-2);
  EXPECT_NEAR(item.corners[2].y, 960, 1e-2);
}

struct TextCase {
  const char* name;
  RenderMode mode;
  Vec3 parentScale, textScale;
  float expectedSize;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class DrawTextTest : public DrawListTest, public ::testing::WithParamInterface<TextCase> {};

// The item carries the final size: the component's 40 times the scales of the label and its
// parent. A panel scaled by 2 gives 80 and a label scaled by 0.5 gives 20, while at scale 1 both
// canvas modes keep 40.
TEST_P(DrawTextTest, FontSizeIsScaledAsSeenOnScreen) {
  const TextCase& c = GetParam();
  GameObject* canvas = MakeCanvas("canvas", 0, c.mode);
  GameObject* panel = scene().CreateObject("panel", canvas);
  panel->transform()->SetLocalScale(c.parentScale);
  GameObject* label = scene().CreateObject("label", panel);
  label->transform()->SetSize({400, 100});
  label->transform()->SetLocalScale(c.textScale);
  auto* text = label->AddComponent<Text>();
  text->text = "关卡 7";
  text->fontSize = 40;
  text->bold = true;
  text->alignment = TextAlign::UpperLeft;
  Build();
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& item = list.items[0];
  EXPECT_EQ(item.kind, DrawItem::Kind::Text);
  EXPECT_EQ(item.text, "关卡 7");
  EXPECT_NEAR(item.fontSize, c.expectedSize, 1e-3);
  EXPECT_TRUE(item.bold);
  EXPECT_EQ(item.alignment, TextAlign::UpperLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTextTest,
    ::testing::Values(TextCase{"Overlay", RenderMode::ScreenSpaceOverlay, {1, 1, 1}, {1, 1, 1}, 40},
                      TextCase{"Camera", RenderMode::ScreenSpaceCamera, {1, 1, 1}, {1, 1, 1}, 40},
                      TextCase{"CameraScaledParent", RenderMode::ScreenSpaceCamera, {2, 2, 1}, {1, 1, 1}, 80},
                      TextCase{"OverlayShrunk", RenderMode::ScreenSpaceOverlay, {1, 1, 1}, {0.5f, 0.5f, 1}, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawListTest, LinesMapWorldPointsThroughTheCameraAndWidthsToPixels) {
  // The camera stands off the origin so that leaving out its position would show. The world point
  // (1, 0, 0) has to land on the screen's centre, and a point one unit further right and up lies
  // pixelsPerUnit pixels away on each axis.
  scene().camera().position = {1, 0, -10};
  GameObject* rope = scene().CreateObject("rope");
  auto* line = rope->AddComponent<LineRenderer>();
  line->SetPositions({{1, 0, 0}, {2, 1, 0}, {2, -1, 0}});
  line->startWidth = line->endWidth = 0.1f;
  line->startColor = {1, 0, 0, 1};
  line->endColor = {0, 0, 1, 1};
  // A single point makes no segment, so this line must leave no item.
  GameObject* single = scene().CreateObject("single");
  single->AddComponent<LineRenderer>()->SetPositions({{0, 0, 0}});
  Build();
  ASSERT_EQ(Names(), (NameList{"rope"}));
  const DrawItem& item = list.items[0];
  EXPECT_EQ(item.kind, DrawItem::Kind::Line);
  const float ppu = scene().camera().pixelsPerUnit();
  ASSERT_EQ(item.points.size(), 3u);
  EXPECT_NEAR(item.points[0].x, 540, 1e-3);
  EXPECT_NEAR(item.points[0].y, 960, 1e-3);
  EXPECT_NEAR(item.points[1].x, 540 + ppu, 1e-3);
  EXPECT_NEAR(item.points[1].y, 960 + ppu, 1e-3);
  EXPECT_NEAR(item.points[2].y, 960 - ppu, 1e-3);
  EXPECT_NEAR(item.startWidth, 0.1f * ppu, 1e-3);
  // The item's `color` holds the colour at the start of the line, and `endColor` the one at its
  // end.
  EXPECT_EQ(item.color, Color(1, 0, 0, 1));
  EXPECT_EQ(item.endColor, Color(0, 0, 1, 1));

  // Local points follow the object.
  line->useWorldSpace = false;
  // Read as local, the first point (1, 0, 0) becomes (1, 2, 0) in the world, two units above the
  // camera. The checks after this Build read list.items afresh, because `item` refers to the
  // earlier list.
  rope->transform()->SetLocalPosition({0, 2, 0});
  Build();
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_NEAR(list.items[0].points[0].y, 960 + 2 * ppu, 1e-3);
}

TEST_F(DrawListTest, ConfettiPiecesDrawAsRectsOverTheScreen) {
  GameObject* canvas = MakeCanvas("canvas", 0);
  GameObject* confetti = scene().CreateObject("confetti", canvas);
  // The object is inactive before the burst is added, so `count` is already 25 when
  // SetActive(true) brings it to life.
  confetti->SetActive(false);
  auto* burst = confetti->AddComponent<ConfettiBurst>();
  burst->count = 25;
  Build();
  EXPECT_TRUE(list.items.empty());
  confetti->SetActive(true);
  Build();
  ASSERT_EQ(list.items.size(), 25u);
  for (size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    EXPECT_EQ(item.kind, DrawItem::Kind::Rect);
    // The midpoint of two opposite corners is the rectangle's centre however the piece is turned,
    // so it can be compared with the piece's position. Item i belongs to piece i.
    const Vec2 centre = (item.corners[0] + item.corners[2]) / 2;
    EXPECT_NEAR(centre.x, burst->pieces()[i].pos.x, 1e-3);
    EXPECT_NEAR(centre.y, burst->pieces()[i].pos.y, 1e-3);
  }
}

}  // namespace
