// Draw-list items built by hand, for painter tests: an upright picture over a screen rectangle,
// and the same item turned about its centre.
#pragma once

#include <cmath>
#include <string>

#include "platform/engine/draw_list.h"

inline engine::DrawItem PictureItem(const std::string& name, engine::Vec2 lo, engine::Vec2 hi,
                                    engine::Color color = engine::Color::White()) {
  engine::DrawItem item;
  item.kind = engine::DrawItem::Kind::Picture;
  item.picture = name;
  item.preserveAspect = false;
  item.color = color;
  item.corners[0] = {lo.x, lo.y};
  item.corners[1] = {lo.x, hi.y};
  item.corners[2] = {hi.x, hi.y};
  item.corners[3] = {hi.x, lo.y};
  return item;
}

inline engine::DrawItem TurnedItem(engine::DrawItem item, float degrees) {
  const engine::Vec2 centre = (item.corners[0] + item.corners[2]) * 0.5f;
  const float c = std::cos(degrees * engine::kDeg2Rad), s = std::sin(degrees * engine::kDeg2Rad);
  for (engine::Vec2& p : item.corners) {
    const engine::Vec2 d = p - centre;
    p = centre + engine::Vec2{c * d.x - s * d.y, s * d.x + c * d.y};
  }
  return item;
}
