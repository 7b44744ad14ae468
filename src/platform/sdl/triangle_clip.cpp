/*
 * Cuts a flat triangle list to a rectangle and rebuilds triangles from what is left.
 * ClipTrianglesToRect copies triangles lying wholly inside and sends the others through four
 * ClipPolygon passes, one per side, each working on the polygon the previous pass left. Mix makes
 * the new corner where a polygon edge crosses a side. ExpandIndexed produces the flat form the
 * clipper takes, so indexed meshes go through it first.
 */
#include "platform/sdl/triangle_clip.h"

#include <algorithm>

namespace sdl {

namespace {

SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto lerp = [t](float x, float y) { return x + (y - x) * t; };
  // The cast truncates, so adding 0.5 rounds to nearest: 10 to 21 at t = 0.5 is 15.5 and becomes
  // 16.
  auto lerp8 = [t](Uint8 x, Uint8 y) {
    return static_cast<Uint8>(std::clamp(static_cast<int>(x + (static_cast<float>(y) - x) * t + 0.5f), 0, 255));
  };
  SDL_Vertex v;
  v.position = {lerp(a.position.x, b.position.x), lerp(a.position.y, b.position.y)};
  v.color = {lerp8(a.color.r, b.color.r), lerp8(a.color.g, b.color.g), lerp8(a.color.b, b.color.b),
             lerp8(a.color.a, b.color.a)};
  v.tex_coord = {lerp(a.tex_coord.x, b.tex_coord.x), lerp(a.tex_coord.y, b.tex_coord.y)};
  return v;
}

// One Sutherland-Hodgman step: keeps the part of the polygon where `inside` holds.
template <class Inside, class Cross>
void ClipPolygon(std::vector<SDL_Vertex>& poly, Inside inside, Cross crossing) {
  std::vector<SDL_Vertex> out;
  out.reserve(poly.size() + 2);
  for (size_t i = 0; i < poly.size(); ++i) {
    const SDL_Vertex& a = poly[i];
    // The modulo joins the last corner back to the first, closing the polygon.
    const SDL_Vertex& b = poly[(i + 1) % poly.size()];
    const bool ina = inside(a), inb = inside(b);
    if (ina) out.push_back(a);
    // The crossing is computed only when the ends lie on different sides, so its divisor is not
    // zero. For the left side, a.x = -10 and b.x = 30 give t = -10 / -40 = 0.25, which puts the
    // new corner at x = 0.
    if (ina != inb) out.push_back(Mix(a, b, crossing(a, b)));
  }
  poly.swap(out);
}

}  // namespace

void ClipTrianglesToRect(std::vector<SDL_Vertex>& triangles, float width, float height) {
  auto inRect = [&](const SDL_Vertex& v) {
    return v.position.x >= 0 && v.position.x <= width && v.position.y >= 0 && v.position.y <= height;
  };
  std::vector<SDL_Vertex> result;
  result.reserve(triangles.size());
  std::vector<SDL_Vertex> poly;
  // One or two vertices left over at the end form no triangle and are dropped.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    if (inRect(triangles[i]) && inRect(triangles[i + 1]) && inRect(triangles[i + 2])) {
      result.insert(result.end(), triangles.begin() + i, triangles.begin() + i + 3);
      continue;
    }
    poly.assign(triangles.begin() + i, triangles.begin() + i + 3);
    ClipPolygon(poly, [](const SDL_Vertex& v) { return v.position.x >= 0; },
                [](const SDL_Vertex& a, const SDL_Vertex& b) { return a.position.x / (a.position.x - b.position.x); });
    ClipPolygon(poly, [&](const SDL_Vertex& v) { return v.position.x <= width; },
                [&](const SDL_Vertex& a, const SDL_Vertex& b) {
                  return (a.position.x - width) / (a.position.x - b.position.x);
                });
    ClipPolygon(poly, [](const SDL_Vertex& v) { return v.position.y >= 0; },
                [](const SDL_Vertex& a, const SDL_Vertex& b) { return a.position.y / (a.position.y - b.position.y); });
    ClipPolygon(poly, [&](const SDL_Vertex& v) { return v.position.y <= height; },
                [&](const SDL_Vertex& a, const SDL_Vertex& b) {
                  return (a.position.y - height) / (a.position.y - b.position.y);
                });
    // Fewer than three corners left means nothing is emitted; five corners give the triangles
    // 0-1-2, 0-2-3 and 0-3-4.
    for (size_t k = 1; k + 1 < poly.size(); ++k) {  // the clipped part is convex: a fan
      result.push_back(poly[0]);
      result.push_back(poly[k]);
      result.push_back(poly[k + 1]);
    }
  }
  // Interpolation stays inside the picture, but keep rounding from stepping past its edge.
  for (SDL_Vertex& v : result) {
    // This also covers triangles copied whole, so a caller's coordinates outside 0..1 do not
    // survive.
    v.tex_coord.x = std::clamp(v.tex_coord.x, 0.f, 1.f);
    v.tex_coord.y = std::clamp(v.tex_coord.y, 0.f, 1.f);
  }
  triangles.swap(result);
}

std::vector<SDL_Vertex> ExpandIndexed(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  std::vector<SDL_Vertex> out;
  out.reserve(indices.size());
  for (int i : indices)
    if (i >= 0 && static_cast<size_t>(i) < vertices.size()) out.push_back(vertices[i]);
  return out;
}

}  // namespace sdl
