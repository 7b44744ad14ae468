// Geometry of what a draw item covers, before any graphics call: the item's rectangle as a frame
// (it may be rotated or sheared), the part a preserved aspect leaves, the part a fill shows, and
// polylines as triangle strips. Fills are returned as triangles in the rectangle's own 0..1
// coordinates (u to the right, v up), which are also the picture's texture coordinates (v flipped).
#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/widgets.h"

namespace sdl {

// P(u, v) = origin + right * u + up * v, for u, v in 0..1.
struct Frame {
  engine::Vec2 origin, right, up;
  engine::Vec2 At(float u, float v) const { return origin + right * u + up * v; }
  float width() const { return right.Length(); }
  float height() const { return up.Length(); }
};

// From corners in draw-list order: bottom-left, top-left, top-right, bottom-right.
Frame FrameFromCorners(const engine::Vec2 corners[4]);

// The centred part of `frame` with width:height = `aspect` (aspect <= 0 leaves it as it is).
Frame FitAspect(const Frame& frame, float aspect);

struct FillSpec {
  bool filled = false;  // false: the whole rectangle
  engine::FillMethod method = engine::FillMethod::Radial360;
  float amount = 1;
  int origin = 0;
  bool clockwise = true;
};

// Triangles (three points each, in u, v) covering what the fill shows. Radial fills are fans around
// their centre: Radial360 the middle (origin 0 bottom, 1 right, 2 top, 3 left), Radial180 the middle
// of an edge (0 bottom, 1 left, 2 top, 3 right), Radial90 a corner (0 bottom-left, 1 top-left,
// 2 top-right, 3 bottom-right). Horizontal fills grow from the left (origin 0) or right (1),
// vertical ones from the bottom (0) or top (1).
std::vector<engine::Vec2> FillTriangles(const FillSpec& fill);

// When what the fill shows is a rectangle (no fill, horizontal, vertical, or a full radial one):
// true, with its u0, v0, u1, v1. Lets the renderer draw it as a plain copy.
bool FillRect(const FillSpec& fill, float uv[4]);

// A polyline as a strip of triangles: two vertices per point (left, right of the direction of
// travel), `along` the fraction of the length at each vertex (for widths and colours), `indices`
// three per triangle. Widths go linearly from start to end along the length; joins are mitred,
// with the mitre limited so sharp turns do not spike.
struct LineStrip {
  std::vector<engine::Vec2> positions;
  std::vector<float> along;
  std::vector<int> indices;
};
LineStrip BuildLineStrip(const std::vector<engine::Vec2>& points, float startWidth, float endWidth);

}  // namespace sdl
