/*
 * Works out which part of a rectangle is visible and turns polylines into triangles, using plain
 * arithmetic with no state between calls. Fills are computed in the unit square: straight ones
 * become a smaller rectangle, radial ones a fan whose rim follows the square's border. FillRect
 * and FillTriangles read a FillSpec by the same rules, so they have to be changed together. Line
 * strips place two vertices at each point and join neighbouring pairs into quads.
 */
#include "platform/sdl/quad_geometry.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

using engine::Vec2;
using engine::FillMethod;

void AddRect(std::vector<Vec2>& out, float u0, float v0, float u1, float v1) {
  out.insert(out.end(), {{u0, v0}, {u0, v1}, {u1, v1}, {u0, v0}, {u1, v1}, {u1, v0}});
}

// Where a ray from `c` (inside or on the edge of the unit square) leaves the square.
Vec2 ExitPoint(Vec2 c, float angle) {
  // The nearest border crossing along the ray wins. From (0.5, 0.5) at angle 0 only the right side
  // counts, so t is 0.5 and the exit is (1, 0.5). Components near zero are skipped to avoid
  // dividing by them.
  const Vec2 d{std::cos(angle), std::sin(angle)};
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
  Vec2 p = c + d * t;
  // Takes off rounding that would land just outside the square.
  return {std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)};
}

// The part of the unit square between two rays from `centre`, as a fan of triangles.
void AddSector(std::vector<Vec2>& out, Vec2 centre, float start, float sweep) {
  constexpr float kTwoPi = 2 * engine::kPi;
  std::vector<std::pair<float, Vec2>> rim;  // (progress along the sweep, point)
  rim.push_back({0.f, ExitPoint(centre, start)});
  const float direction = sweep < 0 ? -1.f : 1.f;
  // Corners inside the sweep must join the rim, or the fan would cut straight across them.
  for (Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    // A corner fill is centred on this corner, and a zero offset has no direction.
    if (Vec2::Distance(corner, centre) < 1e-5f) continue;
    float t = (std::atan2(corner.y - centre.y, corner.x - centre.x) - start) * direction;
    // fmod keeps the sign, so adding a full turn and reducing again brings t into 0..2 pi.
    // Sweeping clockwise from 90 degrees, the corner at 45 has progress 45 and the one at 135 has
    // 315.
    t = std::fmod(std::fmod(t, kTwoPi) + kTwoPi, kTwoPi);
    // The margins leave out corners that coincide with the start or end point, which would only
    // add empty triangles.
    if (t > 1e-6f && t < std::fabs(sweep) - 1e-6f) rim.push_back({t, corner});
  }
  rim.push_back({std::fabs(sweep), ExitPoint(centre, start + sweep)});
  std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i + 1 < rim.size(); ++i) out.insert(out.end(), {centre, rim[i].second, rim[i + 1].second});
}

}  // namespace

Frame FrameFromCorners(const Vec2 corners[4]) {
  return {corners[0], corners[3] - corners[0], corners[1] - corners[0]};
}

Frame FitAspect(const Frame& frame, float aspect) {
  const float w = frame.width(), h = frame.height();
  if (aspect <= 0 || w <= 0 || h <= 0) return frame;
  // Too wide, so the sides are trimmed: 200 x 100 at aspect 1 keeps half the width, starting at u
  // = 0.25. Only the edge vectors are scaled, so a rotated frame stays rotated.
  if (w / h > aspect) {
    const float keep = h * aspect / w;  // fraction of the width kept
    return {frame.At((1 - keep) / 2, 0), frame.right * keep, frame.up};
  }
  const float keep = w / aspect / h;
  return {frame.At(0, (1 - keep) / 2), frame.right, frame.up * keep};
}

std::vector<Vec2> FillTriangles(const FillSpec& fill) {
  std::vector<Vec2> out;
  if (!fill.filled) {
    AddRect(out, 0, 0, 1, 1);
    return out;
  }
  const float a = std::clamp(fill.amount, 0.f, 1.f);
  // An amount of zero shows nothing, which callers get as an empty list.
  if (a <= 0) return out;
  const float deg = engine::kDeg2Rad;
  // Angles grow counter-clockwise because v points up, so a clockwise fill sweeps negatively.
  const float turn = fill.clockwise ? -1.f : 1.f;
  // Wraps into 0..3 even for negative input: -1 becomes 3 and 5 becomes 1. It indexes the tables
  // below.
  const int origin = ((fill.origin % 4) + 4) % 4;
  switch (fill.method) {
    case FillMethod::Horizontal:
      if (origin % 2 == 0) AddRect(out, 0, 0, a, 1);
      else AddRect(out, 1 - a, 0, 1, 1);
      break;
    case FillMethod::Vertical:
      if (origin % 2 == 0) AddRect(out, 0, 0, 1, a);
      else AddRect(out, 0, 1 - a, 1, 1);
      break;
    case FillMethod::Radial360: {
      if (a >= 1) { AddRect(out, 0, 0, 1, 1); break; }
      static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
      // From the top, clockwise, an amount of 0.25 starts at 90 degrees and sweeps -90, which
      // covers the top-right quarter.
      AddSector(out, {0.5f, 0.5f}, kStart[origin] * deg, turn * a * 360 * deg);
      break;
    }
    case FillMethod::Radial180: {
      static constexpr Vec2 kCentre[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
      static constexpr float kInward[4] = {90, 0, -90, 180};
      // Backs off a quarter turn from the inward direction so a full sweep spans the half plane:
      // bottom, clockwise, starts at 180 (left) and ends at 0 (right).
      const float start = kInward[origin] - turn * 90;
      AddSector(out, kCentre[origin], start * deg, turn * a * 180 * deg);
      break;
    }
    case FillMethod::Radial90: {
      static constexpr Vec2 kCentre[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom-left, top-left, top-right, bottom-right
      static constexpr float kInward[4] = {45, -45, -135, 135};
      // The same idea with half a right angle: bottom-left, clockwise, starts at 90 along the left
      // edge and ends at 0 along the bottom.
      const float start = kInward[origin] - turn * 45;
      AddSector(out, kCentre[origin], start * deg, turn * a * 90 * deg);
      break;
    }
  }
  return out;
}

bool FillRect(const FillSpec& fill, float uv[4]) {
  uv[0] = 0; uv[1] = 0; uv[2] = 1; uv[3] = 1;
  if (!fill.filled) return true;
  const float a = std::clamp(fill.amount, 0.f, 1.f);
  const bool fromStart = ((fill.origin % 4) + 4) % 4 % 2 == 0;
  switch (fill.method) {
    case FillMethod::Horizontal:
      // An amount of zero gives a rectangle of no width and still returns true.
      if (fromStart) uv[2] = a; else uv[0] = 1 - a;
      return true;
    case FillMethod::Vertical:
      if (fromStart) uv[3] = a; else uv[1] = 1 - a;
      return true;
    default:
      // For a partial radial fill the result is false and uv still holds the whole square, so it
      // does not describe the fill.
      return a >= 1;
  }
}

LineStrip BuildLineStrip(const std::vector<Vec2>& input, float startWidth, float endWidth) {
  LineStrip strip;
  std::vector<Vec2> points;
  // Points closer than 1e-4 to the last one kept are dropped, since a segment without length has
  // no direction to take a normal from.
  for (Vec2 p : input)
    if (points.empty() || Vec2::Distance(points.back(), p) > 1e-4f) points.push_back(p);
  if (points.size() < 2) return strip;

  std::vector<float> length(points.size(), 0.f);
  for (size_t i = 1; i < points.size(); ++i) length[i] = length[i - 1] + Vec2::Distance(points[i - 1], points[i]);
  const float total = length.back();

  auto normalOf = [&](size_t a, size_t b) {
    const Vec2 d = (points[b] - points[a]).Normalized();
    // A quarter turn to the left of travel: heading (1, 0) gives (0, 1).
    return Vec2{-d.y, d.x};
  };
  for (size_t i = 0; i < points.size(); ++i) {
    const float t = total > 0 ? length[i] / total : 0.f;
    const float half = engine::Lerp(startWidth, endWidth, t) * 0.5f;
    Vec2 offset;
    if (i == 0) {
      offset = normalOf(0, 1) * half;
    } else if (i + 1 == points.size()) {
      offset = normalOf(i - 1, i) * half;
    } else {
      const Vec2 n0 = normalOf(i - 1, i), n1 = normalOf(i, i + 1);
      Vec2 mitre = (n0 + n1).Normalized();
      if (mitre.Length() < 0.5f) mitre = n0;  // the line turns straight back
      // Dividing by the cosine keeps the strip's width constant through a bend: at a right angle
      // it is 0.707, so the offset grows to 1.41 half widths. The floor of 0.25 caps it at 4.
      offset = mitre * (half / std::max(Vec2::Dot(mitre, n0), 0.25f));
    }
    strip.positions.push_back(points[i] + offset);
    strip.positions.push_back(points[i] - offset);
    strip.along.push_back(t);
    strip.along.push_back(t);
  }
  // Segment i spans vertices 2i to 2i + 3 as two triangles, so 3 points give 6 vertices and 12
  // indices.
  for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i)
    strip.indices.insert(strip.indices.end(), {2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 1, 2 * i + 3, 2 * i + 2});
  return strip;
}

}  // namespace sdl
