// Pixels of shapes, compositions and resampling, where a rasteriser fault would show.
#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/fonts.h"
#include "platform/sdl/picture_raster.h"
#include "platform/sdl/rgba_image.h"
#include "platform/sdl/shape_raster.h"

namespace {

using sdl::Rgba;
using sdl::RgbaImage;

engine::PictureDef Shape(const std::string& shape, engine::Color fill) {
  engine::PictureDef def;
  def.kind = engine::PictureDef::Kind::Shape;
  def.shape = shape;
  def.fill = fill;
  return def;
}

TEST(RgbaImageTest, SoftEdgesDoNotDarkenOverTransparencyOrWhenShrunk) {
  // Half-transparent white over nothing stays white, half transparent.
  RgbaImage canvas(1, 1);
  RgbaImage soft(1, 1, {255, 255, 255, 128});
  canvas.DrawOver(soft, 0, 0);
  EXPECT_EQ(canvas.at(0, 0), (Rgba{255, 255, 255, 128}));
  // Over opaque black it makes grey.
  RgbaImage black(1, 1, {0, 0, 0, 255});
  black.DrawOver(soft, 0, 0);
  EXPECT_NEAR(black.at(0, 0).r, 128, 1);
  EXPECT_EQ(black.at(0, 0).a, 255);

  // Shrinking white next to transparent black averages coverage, not colour.
  RgbaImage edge(2, 1);
  edge.at(0, 0) = {255, 255, 255, 255};
  const RgbaImage half = edge.Resized(1, 1);
  EXPECT_EQ(half.at(0, 0), (Rgba{255, 255, 255, 128}));
  // Shrinking by a whole factor averages the pixels it covers.
  RgbaImage stripes(4, 1);
  for (int x = 0; x < 4; ++x) stripes.at(x, 0) = x % 2 ? Rgba{0, 0, 255, 255} : Rgba{255, 0, 0, 255};
  const RgbaImage mixed = stripes.Resized(2, 1);
  EXPECT_NEAR(mixed.at(0, 0).r, 128, 1);
  EXPECT_NEAR(mixed.at(0, 0).b, 128, 1);
  // Growing keeps a flat colour flat.
  const RgbaImage grown = RgbaImage(1, 1, {10, 200, 30, 255}).Resized(5, 3);
  EXPECT_EQ(grown.at(4, 2), (Rgba{10, 200, 30, 255}));
}

TEST(RgbaImageTest, TheOpaqueBandIsOpaqueAndLeavesOutOnlyTheEdges) {
  // A rounded card: the band is opaque throughout and holds most of it, not its corners.
  engine::PictureDef card = Shape("roundrect", {0.9f, 0.7f, 0.2f, 1});
  card.radius = 30;
  const RgbaImage rounded = sdl::RasterizeShape(card, 400, 300, 1);
  const SDL_Rect band = rounded.OpaqueBand();
  for (int y = band.y; y < band.y + band.h; ++y)
    for (int x = band.x; x < band.x + band.w; ++x) ASSERT_EQ(rounded.at(x, y).a, 255) << x << ", " << y;
  EXPECT_GE(band.w * band.h, 400 * 300 * 8 / 10);
  EXPECT_GE(band.w, 400 * 9 / 10 - 2);
  const SDL_Point corner{3, 3};
  EXPECT_FALSE(SDL_PointInRect(&corner, &band));
  // A ring has nothing opaque at its centre: no band.
  engine::PictureDef ring = Shape("ellipse", {0, 0, 0, 0});
  ring.outline = {1, 1, 1, 1};
  ring.outlineWidth = 20;
  EXPECT_EQ(sdl::RasterizeShape(ring, 200, 200, 1).OpaqueBand().w, 0);
}

TEST(ShapeRasterTest, FillsInsideAntialiasesTheEdgeAndLeavesTheRestClear) {
  const RgbaImage ellipse = sdl::RasterizeShape(Shape("ellipse", {1, 0, 0, 1}), 100, 100, 1);
  EXPECT_EQ(ellipse.at(50, 50), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(ellipse.at(2, 2).a, 0);
  // Clear pixels keep the fill colour so that filtering does not draw a dark rim.
  EXPECT_EQ(ellipse.at(2, 2).r, 255);
  int partial = 0;
  for (int x = 0; x < 50; ++x) partial += ellipse.at(x, 50).a > 0 && ellipse.at(x, 50).a < 255 ? 1 : 0;
  EXPECT_GE(partial, 1) << "the edge has no soft pixel";
  EXPECT_LE(partial, 2) << "the edge is blurred";

  // A rounded rectangle is clear in its corners and full along its edges.
  engine::PictureDef round = Shape("roundrect", {1, 1, 1, 1});
  round.radius = 20;
  const RgbaImage card = sdl::RasterizeShape(round, 100, 60, 1);
  EXPECT_EQ(card.at(1, 1).a, 0);
  EXPECT_EQ(card.at(50, 0).a, 255);
  EXPECT_EQ(card.at(0, 30).a, 255);
  // The radius is in reference pixels: twice the pixels per unit, twice the corner.
  const RgbaImage big = sdl::RasterizeShape(round, 200, 120, 2);
  EXPECT_EQ(big.at(8, 8).a, 0);

  // Polygon points have y up: a triangle with its base at y = 0 sits on the image's bottom row.
  engine::PictureDef triangle = Shape("polygon", {0, 1, 0, 1});
  triangle.points = {{0, 0}, {1, 0}, {0.5f, 1}};
  const RgbaImage tri = sdl::RasterizeShape(triangle, 100, 100, 1);
  EXPECT_EQ(tri.at(10, 97).a, 255);
  EXPECT_EQ(tri.at(10, 3).a, 0);
  EXPECT_EQ(tri.at(50, 3).a, 255);
}

TEST(ShapeRasterTest, OutlineIsABandInsideTheEdgeScaledWithThePicture) {
  engine::PictureDef box = Shape("rect", {1, 1, 1, 1});
  box.outline = {0, 0, 0, 1};
  box.outlineWidth = 10;
  const RgbaImage one = sdl::RasterizeShape(box, 100, 100, 1);
  EXPECT_EQ(one.at(5, 50), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(one.at(15, 50), (Rgba{255, 255, 255, 255}));
  const RgbaImage two = sdl::RasterizeShape(box, 200, 200, 2);
  EXPECT_EQ(two.at(15, 100), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(two.at(25, 100), (Rgba{255, 255, 255, 255}));
}

TEST(PictureRasterizerTest, LayersComposeInTheirRectanglesWithRotationAndTint) {
  engine::PictureCatalogue catalogue;
  std::string error;
  ASSERT_TRUE(catalogue.LoadFromText(R"({
    "red": { "shape": "rect", "fill": "#ff0000" },
    "green": { "shape": "rect", "fill": "#00ff00" },
    "bar": { "shape": "rect", "fill": "#0000ff" },
    "disc": { "shape": "ellipse", "fill": "#ffffff", "aspect": [1, 1] },
    "combo": { "layers": [
      { "picture": "red" },
      { "picture": "green", "rect": [0.5, 0.5, 1, 1] },
      { "picture": "bar", "rect": [0.45, 0, 0.55, 1], "rotation": 90 },
      { "picture": "disc", "rect": [0, 0, 0.5, 0.25], "tint": "#000000" } ] }
  })", "test.json", &error)) << error;
  sdl::FontSet fonts;
  sdl::PictureRasterizer pictures(catalogue, "/nonexistent", fonts);
  RgbaImage image;
  ASSERT_TRUE(pictures.Rasterize("combo", 100, 100, 1, &image, &error)) << error;
  EXPECT_EQ(image.at(80, 20), (Rgba{0, 255, 0, 255})) << "the top-right layer (y up) is not at the top right";
  EXPECT_EQ(image.at(20, 60), (Rgba{255, 0, 0, 255}));
  // The vertical bar turned a quarter lies across the middle.
  EXPECT_EQ(image.at(10, 50), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(image.at(50, 10).b, 0);
  // The disc keeps its round shape in a 2:1 rectangle (centred, 25 wide) and is tinted black.
  EXPECT_EQ(image.at(25, 88), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(image.at(5, 88), (Rgba{255, 0, 0, 255}));

  EXPECT_FLOAT_EQ(pictures.NaturalAspect("disc"), 1);
  EXPECT_FLOAT_EQ(pictures.NaturalAspect("red"), 0) << "a shape without aspect stretches";
  EXPECT_FLOAT_EQ(pictures.NaturalAspect("combo"), 0) << "layers without aspect stretch";
  EXPECT_FALSE(pictures.Rasterize("missing", 10, 10, 1, &image, &error));
  EXPECT_NE(error.find("'missing'"), std::string::npos);
}

TEST(PictureRasterizerTest, EmojiComeInColourAndBrokenSourcesSayWhich) {
  engine::PictureCatalogue catalogue;
  std::string error;
  ASSERT_TRUE(catalogue.LoadFromText(R"({
    "gift": { "emoji": "🎁" },
    "nothing": { "emoji": "q" },
    "photo": { "file": "pictures/none.png" }
  })", "test.json", &error)) << error;
  sdl::FontSet fonts;
  ASSERT_TRUE(fonts.ok()) << fonts.error();
  sdl::PictureRasterizer pictures(catalogue, "/nonexistent", fonts);
  RgbaImage gift;
  ASSERT_TRUE(pictures.Rasterize("gift", 64, 64, 1, &gift, &error)) << error;
  int coloured = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const Rgba p = gift.at(x, y);
      coloured += p.a > 200 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80 ? 1 : 0;
    }
  EXPECT_GT(coloured, 400) << "the emoji came out monochrome or empty";
  // Trimmed to its visible pixels, so it fills its picture.
  EXPECT_GT(gift.at(32, 1).a + gift.at(1, 32).a + gift.at(32, 62).a + gift.at(62, 32).a, 0);

  RgbaImage image;
  EXPECT_FALSE(pictures.Rasterize("nothing", 16, 16, 1, &image, &error));
  EXPECT_NE(error.find("'nothing'"), std::string::npos) << error;
  EXPECT_FALSE(pictures.Rasterize("photo", 16, 16, 1, &image, &error));
  EXPECT_NE(error.find("pictures/none.png"), std::string::npos) << error;
}

}  // namespace
