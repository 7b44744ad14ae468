#include "platform/sdl/shape_raster.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

using engine::Vec2;

float BoxDistance(Vec2 p, Vec2 centre, Vec2 half, float radius) {
  const float qx = std::fabs(p.x - centre.x) - half.x + radius;
  const float qy = std::fabs(p.y - centre.y) - half.y + radius;
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  const float outside = std::sqrt(ox * ox + oy * oy);  // sizes in pixels: no need for hypot's care
  return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

// Not exact away from the edge, but close to it, which is all antialiasing and outlines need.
float EllipseDistance(Vec2 p, Vec2 centre, Vec2 half) {
  if (half.x <= 0 || half.y <= 0) return 1e9f;
  const float dx = p.x - centre.x, dy = p.y - centre.y;
  const float ux = dx / half.x, uy = dy / half.y, vx = dx / (half.x * half.x), vy = dy / (half.y * half.y);
  const float k0 = std::sqrt(ux * ux + uy * uy);
  const float k1 = std::sqrt(vx * vx + vy * vy);
  if (k1 <= 0) return -std::min(half.x, half.y);
  return k0 * (k0 - 1) / k1;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  const float len2 = Vec2::Dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(Vec2::Dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
  return (ap - ab * t).Length();
}

float PolygonDistance(Vec2 p, const std::vector<Vec2>& points) {
  float best = 1e9f;
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[j], b = points[i];
    best = std::min(best, SegmentDistance(p, a, b));
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? -best : best;
}

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

// The signed distance (pixels, negative inside) of one shape at one raster size.
class ShapeField {
 public:
  ShapeField(const engine::PictureDef& def, int width, int height, float unitScale)
      : half_{width * 0.5f, height * 0.5f} {
    if (def.shape == "polygon" && def.points.size() >= 3) {
      kind_ = Kind::Polygon;
      for (Vec2 q : def.points) points_.push_back({q.x * width, (1 - q.y) * height});
    } else if (def.shape == "ellipse") {
      kind_ = Kind::Ellipse;
    } else {
      kind_ = Kind::Box;
      if (def.shape == "roundrect") radius_ = std::min({def.radius * unitScale, half_.x, half_.y});
    }
  }

  float operator()(Vec2 p) const {
    switch (kind_) {
      case Kind::Polygon: return PolygonDistance(p, points_);
      case Kind::Ellipse: return EllipseDistance(p, half_, half_);
      case Kind::Box: break;
    }
    return BoxDistance(p, half_, half_, radius_);
  }

 private:
  enum class Kind { Box, Ellipse, Polygon } kind_;
  Vec2 half_;
  float radius_ = 0;
  std::vector<Vec2> points_;
};

}  // namespace

RgbaImage RasterizeShape(const engine::PictureDef& def, int width, int height, float unitScale) {
  RgbaImage out(width, height);
  if (out.empty()) return out;
  const ShapeField distance(def, width, height, unitScale);
  const float outline = def.outline.a > 0 ? def.outlineWidth * unitScale : 0.f;
  // Transparent pixels keep the nearest colour so that filtering at the edge does not darken it.
  const Rgba edge = ToRgba(outline > 0 ? def.outline : def.fill);
  const Rgba clear{edge.r, edge.g, edge.b, 0};
  const engine::Color fill = def.fill, line = def.outline;

  // A plain rectangle without outline or corners covers every pixel centre fully: one colour
  // (the same the loop below would give each pixel), without a distance per pixel. Layered
  // pictures are made mostly of these, at full-screen sizes.
  const bool plainRect = (def.shape == "rect" || (def.shape == "roundrect" && def.radius * unitScale <= 0)) &&
                         outline <= 0;
  if (plainRect) {
    const Rgba solid = fill.a > 0 ? ToRgba({fill.r, fill.g, fill.b, fill.a}) : clear;
    std::fill(out.data(), out.data() + static_cast<size_t>(width) * height, solid);
    return out;
  }

  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float d = distance({x + 0.5f, y + 0.5f});
      const float shape = Coverage(d);
      const float inner = outline > 0 ? Coverage(d + outline) : shape;
      // Fill and outline cover disjoint parts of the pixel: add them premultiplied.
      const float fa = fill.a * inner, la = line.a * (shape - inner);
      const float a = fa + la;
      if (a <= 0) {
        out.at(x, y) = clear;
        continue;
      }
      out.at(x, y) = ToRgba({(fill.r * fa + line.r * la) / a, (fill.g * fa + line.g * la) / a,
                             (fill.b * fa + line.b * la) / a, a});
    }
  return out;
}

}  // namespace sdl
