// Fills, preserved aspect and line strips, checked by covered area and by points in and out.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/quad_geometry.h"

namespace {

using engine::FillMethod;
using engine::Vec2;

// Checks fills, aspect fitting and line strips by what the geometry covers or measures. The fill
// table feeds one test, which builds triangles from each spec, sums their area and probes single
// points: area alone would accept the right amount in the wrong place, and a few points alone
// would miss a small gap or excess. Fills lie in a unit square with y up. Cross gives both helpers
// twice a triangle's signed area, positive when b lies counter-clockwise of a.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Each triangle's area is taken as positive, so winding does not matter and nothing cancels.
// Overlapping triangles count twice and so show up as too much area. Writing the bound as i + 2
// keeps an empty list from wrapping the unsigned size.
float Area(const std::vector<Vec2>& triangles) {
  float area = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    area += std::fabs(Cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i])) / 2;
  return area;
}

// A point is inside when it lies on the same side of all three edges, whichever way the triangle
// winds. Zero counts as neither side, so points on an edge are covered; keep outside probes clear
// of the boundary.
bool Covers(const std::vector<Vec2>& triangles, Vec2 p) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(negative && positive)) return true;
  }
  return false;
}

// The expected area is a fraction of the unit square. Either point list may be empty, as for a
// full fill, which has no outside.
struct FillCase {
  std::string name;
  sdl::FillSpec fill;
  float area;
  std::vector<Vec2> inside, outside;
};

// The values are positional, so their order must follow the fields of FillSpec.
sdl::FillSpec Fill(FillMethod method, float amount, int origin, bool clockwise = true) {
  return {true, method, amount, origin, clockwise};
}

// Origin depends on the method: 0 is left for horizontal but bottom for vertical and radial 360.
// For the eighth from the bottom, the sweep turns 45 degrees about the centre and reaches the
// lower left corner, leaving a triangle with legs of 0.5 and area 0.5 * 0.5 / 2 = 0.125.
const FillCase kFills[] = {
    {"simple image: all of it", {}, 1, {{0.01f, 0.01f}, {0.99f, 0.99f}}, {}},
    {"horizontal from the left", Fill(FillMethod::Horizontal, 0.25f, 0), 0.25f, {{0.1f, 0.5f}}, {{0.3f, 0.5f}}},
    {"horizontal from the right", Fill(FillMethod::Horizontal, 0.25f, 1), 0.25f, {{0.9f, 0.5f}}, {{0.7f, 0.5f}}},
    {"vertical from the bottom", Fill(FillMethod::Vertical, 0.4f, 0), 0.4f, {{0.5f, 0.3f}}, {{0.5f, 0.5f}}},
    {"vertical from the top", Fill(FillMethod::Vertical, 0.4f, 1), 0.4f, {{0.5f, 0.7f}}, {{0.5f, 0.5f}}},
    {"nothing at zero", Fill(FillMethod::Radial360, 0, 0), 0, {}, {{0.5f, 0.2f}}},
    {"radial 360, quarter from the bottom, clockwise: lower left", Fill(FillMethod::Radial360, 0.25f, 0), 0.25f,
     {{0.3f, 0.2f}}, {{0.7f, 0.2f}, {0.7f, 0.8f}, {0.3f, 0.8f}}},
    {"radial 360, quarter from the bottom, counter-clockwise: lower right", Fill(FillMethod::Radial360, 0.25f, 0, false),
     0.25f, {{0.7f, 0.2f}}, {{0.3f, 0.2f}, {0.7f, 0.8f}}},
    {"radial 360, half from the right, clockwise: bottom half", Fill(FillMethod::Radial360, 0.5f, 1), 0.5f,
     {{0.5f, 0.2f}}, {{0.5f, 0.8f}}},
    {"radial 360, three quarters from the top, clockwise: all but upper left", Fill(FillMethod::Radial360, 0.75f, 2),
     0.75f, {{0.8f, 0.8f}, {0.8f, 0.2f}, {0.2f, 0.2f}}, {{0.2f, 0.8f}}},
    {"radial 360, an eighth from the bottom: up to the corner", Fill(FillMethod::Radial360, 0.125f, 0), 0.125f,
     {{0.35f, 0.1f}}, {{0.1f, 0.35f}}},
    {"radial 360, full", Fill(FillMethod::Radial360, 1, 3), 1, {{0.99f, 0.99f}}, {}},
    {"radial 180 at the bottom, half, clockwise: left half", Fill(FillMethod::Radial180, 0.5f, 0), 0.5f,
     {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
    {"radial 180 at the bottom, half, counter-clockwise: right half", Fill(FillMethod::Radial180, 0.5f, 0, false), 0.5f,
     {{0.75f, 0.5f}}, {{0.25f, 0.5f}}},
    {"radial 180 at the left, half, clockwise: top half", Fill(FillMethod::Radial180, 0.5f, 1), 0.5f,
     {{0.5f, 0.75f}}, {{0.5f, 0.25f}}},
    {"radial 90 at the bottom left, half, clockwise: above the diagonal", Fill(FillMethod::Radial90, 0.5f, 0), 0.5f,
     {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
    {"radial 90 at the top right, full", Fill(FillMethod::Radial90, 1, 2), 1, {{0.01f, 0.01f}}, {}},
    {"amount above 1 counts as full", Fill(FillMethod::Horizontal, 3, 0), 1, {{0.99f, 0.5f}}, {}},
};

TEST(FillTrianglesTest, CoverWhatTheFillShows) {
  for (const FillCase& c : kFills) {
    SCOPED_TRACE(c.name);
    const std::vector<Vec2> triangles = sdl::FillTriangles(c.fill);
    EXPECT_NEAR(Area(triangles), c.area, 1e-4f);
    for (Vec2 p : c.inside) EXPECT_TRUE(Covers(triangles, p)) << p.x << "," << p.y << " should be filled";
    for (Vec2 p : c.outside) EXPECT_FALSE(Covers(triangles, p)) << p.x << "," << p.y << " should be empty";
  }
}

TEST(FitAspectTest, KeepsTheCentredPartWithThePicturesProportions) {
  // Wide rectangle, square picture: full height, centred width.
  sdl::Frame wide{{100, 100}, {200, 0}, {0, 100}};
  // The picture needs a width of 100 out of 200; half of the spare 100 moves the origin from 100
  // to 150.
  sdl::Frame fitted = sdl::FitAspect(wide, 1);
  EXPECT_NEAR(fitted.origin.x, 150, 1e-4f);
  EXPECT_NEAR(fitted.width(), 100, 1e-4f);
  EXPECT_NEAR(fitted.height(), 100, 1e-4f);
  // Tall rectangle, 2:1 picture: full width, centred height.
  sdl::Frame tall{{0, 0}, {100, 0}, {0, 200}};
  // Width 100 at 2:1 gives height 50, and (200 - 50) / 2 = 75 is left below.
  fitted = sdl::FitAspect(tall, 2);
  EXPECT_NEAR(fitted.origin.y, 75, 1e-4f);
  EXPECT_NEAR(fitted.height(), 50, 1e-4f);
  // Rotated rectangles keep their direction.
  sdl::Frame turned{{0, 0}, {0, 200}, {-100, 0}};
  // The frame's right edge vector points up the y axis here, so its 200 length shrinks to 100 and
  // the centring shift of 50 lands in y.
  fitted = sdl::FitAspect(turned, 1);
  EXPECT_NEAR(fitted.right.x, 0, 1e-4f);
  EXPECT_NEAR(fitted.right.y, 100, 1e-4f);
  EXPECT_NEAR(fitted.origin.y, 50, 1e-4f);
  // No aspect: unchanged.
  fitted = sdl::FitAspect(wide, 0);
  EXPECT_EQ(fitted.right, wide.right);
}

TEST(LineStripTest, WidthsRunFromStartToEndAndCornersAreMitred) {
  const sdl::LineStrip straight = sdl::BuildLineStrip({{0, 0}, {50, 0}, {100, 0}}, 10, 20);
  // Each point yields two vertices, one per side of the line. The two segments take two triangles
  // each, hence 12 indices.
  ASSERT_EQ(straight.positions.size(), 6u);
  EXPECT_EQ(straight.indices.size(), 12u);
  EXPECT_NEAR(Vec2::Distance(straight.positions[0], straight.positions[1]), 10, 1e-4f);
  // The middle point is halfway along, so its width is halfway from 10 to 20.
  EXPECT_NEAR(Vec2::Distance(straight.positions[2], straight.positions[3]), 15, 1e-4f);
  EXPECT_NEAR(Vec2::Distance(straight.positions[4], straight.positions[5]), 20, 1e-4f);
  EXPECT_FLOAT_EQ(straight.along[4], 1);

  // A right angle: the corner's vertices sit on the mitre, half-width * sqrt(2) from the point.
  const sdl::LineStrip corner = sdl::BuildLineStrip({{0, 0}, {100, 0}, {100, 100}}, 10, 10);
  ASSERT_EQ(corner.positions.size(), 6u);
  EXPECT_NEAR(Vec2::Distance(corner.positions[2], {100, 0}), 5 * std::sqrt(2.f), 1e-3f);

  // Turning straight back does not throw a vertex far away.
  const sdl::LineStrip back = sdl::BuildLineStrip({{0, 0}, {100, 0}, {0, 0.001f}}, 10, 10);
  // An unlimited mitre grows without bound as the turn nears 180 degrees. The line's ends are
  // about 50 from (50, 0), so 80 leaves room for the half-width and a bounded corner only.
  for (Vec2 p : back.positions) EXPECT_LT(Vec2::Distance(p, {50, 0}), 80);

  // Repeated points are skipped; fewer than two distinct points draw nothing.
  EXPECT_EQ(sdl::BuildLineStrip({{0, 0}, {0, 0}, {10, 0}}, 2, 2).positions.size(), 4u);
  EXPECT_TRUE(sdl::BuildLineStrip({{5, 5}, {5, 5}}, 2, 2).indices.empty());
}

}  // namespace
