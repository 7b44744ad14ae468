// Screenshots of a fixture frame, checked pixel by pixel where a drawing fault would show.
#include <filesystem>
#include <fstream>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "platform/sdl/frontend.h"
#include "platform/sdl/rgba_image.h"
#include "support/draw_items.h"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::Vec2;

constexpr char kFixturePictures[] = R"({
  "red_box": { "shape": "rect", "fill": "#ff0000" },
  "green_box": { "shape": "rect", "fill": "#00ff00" },
  "blue_box": { "shape": "rect", "fill": "#0000ff" },
  "smile": { "emoji": "😀" }
})";

class RenderPngTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    assets_ = new std::filesystem::path(std::filesystem::path(::testing::TempDir()) / ("render_png_assets_" + std::to_string(::getpid())));
    std::filesystem::create_directories(*assets_);
    std::ofstream(*assets_ / "pictures.json") << kFixturePictures;
  }
  static void TearDownTestSuite() { delete assets_; }

  static DrawItem Picture(const std::string& name, Vec2 lo, Vec2 hi, Color color = Color::White()) {
    return PictureItem(name, lo, hi, color);
  }
  static DrawItem Rotated(DrawItem item, float degrees) { return TurnedItem(item, degrees); }

  static DrawItem Label(const std::string& text, Vec2 lo, Vec2 hi, float size) {
    DrawItem item = Picture("", lo, hi);
    item.kind = DrawItem::Kind::Text;
    item.text = text;
    item.fontSize = size;
    return item;
  }

  // Renders and reads back the PNG; pixels are then looked up in reference coordinates (y up).
  void Render(const engine::DrawList& list) {
    const std::string png = (std::filesystem::path(::testing::TempDir()) / ("render_png_fixture_" + std::to_string(::getpid()) + ".png")).string();
    std::string error;
    ASSERT_TRUE(sdl::RenderToPng(list, assets_->string(), png, &error)) << error;
    SDL_Surface* surface = IMG_Load(png.c_str());
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    image_ = sdl::RgbaImage::FromSurface(surface);
    SDL_FreeSurface(surface);
    ASSERT_EQ(image_.width(), 1080);
    ASSERT_EQ(image_.height(), 1920);
  }

  sdl::Rgba At(float x, float y) const { return image_.at(static_cast<int>(x), 1919 - static_cast<int>(y)); }

  bool IsBackground(sdl::Rgba p) const {
    return std::abs(p.r - background_.r) <= 2 && std::abs(p.g - background_.g) <= 2 && std::abs(p.b - background_.b) <= 2;
  }

  // Pixels in a reference rectangle that differ from the background.
  int Ink(Vec2 lo, Vec2 hi) const {
    int count = 0;
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
      for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) count += IsBackground(At(x, y)) ? 0 : 1;
    return count;
  }

  static std::filesystem::path* assets_;
  sdl::RgbaImage image_;
  sdl::Rgba background_ = sdl::ToRgba(engine::DrawList().clearColor);
};

std::filesystem::path* RenderPngTest::assets_ = nullptr;

TEST_F(RenderPngTest, FixtureFrameShowsEachItemWhereAndHowItShould) {
  engine::DrawList list;
  // Row 1, at the bottom of the screen.
  list.items.push_back(Picture("red_box", {40, 40}, {240, 240}));
  list.items.push_back(Picture("smile", {300, 40}, {500, 240}));
  list.items.push_back(Rotated(Picture("green_box", {560, 40}, {760, 240}), 45));
  list.items.push_back(Picture("red_box", {840, 40}, {1040, 240}, {1, 1, 1, 0.5f}));
  // Row 2: fills at a quarter.
  DrawItem horizontal = Picture("blue_box", {40, 400}, {440, 600});
  horizontal.imageType = engine::ImageType::Filled;
  horizontal.fillMethod = engine::FillMethod::Horizontal;
  horizontal.fillAmount = 0.25f;
  list.items.push_back(horizontal);
  DrawItem radial = Picture("blue_box", {540, 400}, {740, 600});
  radial.imageType = engine::ImageType::Filled;
  radial.fillMethod = engine::FillMethod::Radial360;
  radial.fillOrigin = 0;
  radial.fillClockwise = true;
  radial.fillAmount = 0.25f;
  list.items.push_back(radial);
  // Row 3: a line.
  DrawItem line;
  line.kind = DrawItem::Kind::Line;
  line.points = {{40, 800}, {1040, 800}};
  line.startWidth = line.endWidth = 20;
  line.color = line.endColor = {0, 0, 0, 1};
  list.items.push_back(line);
  // Row 4: Chinese text; row 5: an invisible box.
  list.items.push_back(Label("关卡 12", {40, 1000}, {1040, 1200}, 100));
  list.items.push_back(Picture("red_box", {40, 1300}, {240, 1500}, {1, 1, 1, 0}));
  Render(list);

  // An opaque red shape is red in the middle, and y is not flipped: it sits at the bottom.
  EXPECT_EQ(At(140, 140), (sdl::Rgba{255, 0, 0, 255}));
  EXPECT_TRUE(IsBackground(image_.at(140, 140))) << "the bottom item appears at the top of the image";

  // The emoji has colour where it is drawn.
  const sdl::Rgba face = At(400, 140);
  EXPECT_FALSE(IsBackground(face));
  EXPECT_GT(std::max({face.r, face.g, face.b}) - std::min({face.r, face.g, face.b}), 60) << "emoji drawn without colour";

  // A square turned by 45 degrees covers its centre and its diamond, not the corners of its box.
  EXPECT_EQ(At(660, 140), (sdl::Rgba{0, 255, 0, 255}));
  EXPECT_EQ(At(660 + 130, 140), (sdl::Rgba{0, 255, 0, 255}));
  EXPECT_TRUE(IsBackground(At(660 + 90, 140 + 90)));

  // Half-faded red lies between red and the background.
  const sdl::Rgba faded = At(940, 140);
  EXPECT_NEAR(faded.r, (255 + background_.r) / 2, 3);
  EXPECT_NEAR(faded.g, background_.g / 2, 3);

  // A quarter horizontal fill from the left: filled at 10%, background at 60%.
  EXPECT_EQ(At(80, 500), (sdl::Rgba{0, 0, 255, 255}));
  EXPECT_TRUE(IsBackground(At(280, 500)));
  // A quarter radial fill from the bottom, clockwise: the lower-left quarter only.
  EXPECT_EQ(At(640 - 50, 500 - 50), (sdl::Rgba{0, 0, 255, 255}));
  EXPECT_TRUE(IsBackground(At(640 + 50, 500 - 50)));
  EXPECT_TRUE(IsBackground(At(640 + 50, 500 + 50)));
  EXPECT_TRUE(IsBackground(At(640 - 50, 500 + 50)));

  // The line is drawn with its width and no wider.
  EXPECT_EQ(At(540, 800), (sdl::Rgba{0, 0, 0, 255}));
  EXPECT_TRUE(IsBackground(At(540, 830)));

  // The Chinese label has ink.
  EXPECT_GT(Ink({40, 1000}, {1040, 1200}), 2000);

  // The invisible box leaves the background.
  EXPECT_TRUE(IsBackground(At(140, 1400)));
}

}  // namespace

namespace {

// A turning picture far larger than the screen (a sun's rays, a spinning background) is cut at the
// screen's edges: it draws where it covers the screen and nothing reads outside its texture.
TEST_F(RenderPngTest, RotatedPictureReachingPastEveryEdgeIsCutToTheScreen) {
  engine::DrawList list;
  list.items.push_back(Rotated(Picture("red_box", {-900, -900}, {1980, 2820}), 33));
  list.items.push_back(Rotated(Picture("smile", {700, 1500}, {1600, 2400}), 80));
  Render(list);
  const sdl::Rgba centre = At(540, 960);
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.g, 40);
  EXPECT_GT(Ink({0, 0}, {1080, 40}), 1080 * 40 * 9 / 10) << "the bottom edge is covered";
}

TEST_F(RenderPngTest, ClippedItemsStayInsideTheRoundedRectangleAndWhatFollowsIsNotCut) {
  engine::DrawList list;
  list.clips.push_back({{100, 100}, {500, 600}, 50});
  DrawItem clipped = Picture("red_box", {0, 0}, {1080, 1920});
  clipped.clip = 0;
  list.items.push_back(clipped);
  list.items.push_back(Picture("green_box", {900, 1700}, {1000, 1800}));  // after the run, not clipped
  Render(list);
  const struct {
    const char* where;
    Vec2 at;
    bool red;
  } cases[] = {
      {"centre", {300, 350}, true},
      {"inside near a straight edge", {102, 350}, true},
      {"inside the bottom-left arc", {120, 120}, true},
      {"cut corner bottom-left", {104, 104}, false},
      {"cut corner top-right", {496, 596}, false},
      {"cut corner top-left", {104, 596}, false},
      {"cut corner bottom-right", {496, 104}, false},
      {"left of the rectangle", {90, 350}, false},
      {"above the rectangle", {300, 610}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const sdl::Rgba p = At(c.at.x, c.at.y);
    if (c.red) {
      EXPECT_GT(p.r, 240);
      EXPECT_LT(p.g, 15);
    } else {
      EXPECT_TRUE(IsBackground(p)) << int(p.r) << "," << int(p.g) << "," << int(p.b);
    }
  }
  EXPECT_GT(At(950, 1750).g, 240) << "an item after the clipped run is drawn where it is";
}

}  // namespace
