/*
 * Turns a window's size and safe-area insets into the scale, canvas size, pivot and visible range
 * that place the reference screen in that window. Fit first replaces unusable input, then sizes
 * the reference rectangle, then derives the other values from that one scale.
 */
#include "platform/engine/screen.h"

#include <algorithm>

namespace engine {

namespace {

bool Finite(float v) { return std::isfinite(v); }

// Negative, infinite and NaN insets each become 0; the other edges keep their values.
SafeInsets Sanitised(SafeInsets in) {
  auto clean = [](float v) { return Finite(v) && v > 0 ? v : 0.f; };
  return {clean(in.top), clean(in.bottom), clean(in.left), clean(in.right)};
}

}  // namespace

ScreenGeometry ScreenGeometry::Fit(const ScreenShape& requested) {
  ScreenGeometry g;
  ScreenShape shape = requested;
  if (!Finite(shape.width) || !Finite(shape.height) || shape.width < 1 || shape.height < 1) shape = ScreenShape{};
  shape.insets = Sanitised(shape.insets);
  const float keepX = 2 * std::max(shape.insets.left, shape.insets.right);
  const float keepY = 2 * std::max(shape.insets.top, shape.insets.bottom);
  // Insets that leave less than a tenth of the window are not believed.
  if (shape.width - keepX < shape.width / 10 || shape.height - keepY < shape.height / 10) shape.insets = {};
  const SafeInsets& in = shape.insets;
  // Measured again because the insets may just have been dropped. Either way at least a tenth of
  // each side remains, so the scale is above 0 and can be divided by.
  const float freeX = shape.width - 2 * std::max(in.left, in.right);
  const float freeY = shape.height - 2 * std::max(in.top, in.bottom);
  g.shape = shape;
  g.scale = std::min(freeX / kReferenceWidth, freeY / kReferenceHeight);
  g.canvasSize = {shape.width / g.scale, shape.height / g.scale};
  g.insets = {in.top / g.scale, in.bottom / g.scale, in.left / g.scale, in.right / g.scale};
  // The reference centre goes to the safe area's centre (window units from the bottom-left).
  const float centreX = (in.left + shape.width - in.right) / 2;
  // For a 1080 x 2400 window with a top inset of 120, the scale is min(1080 / 1080, 2160 / 1920) =
  // 1 and centreY is 1140, so the view runs from y = 960 - 1140 = -180 to 2220.
  const float centreY = (in.bottom + shape.height - in.top) / 2;
  g.canvasPivot = {centreX / shape.width, centreY / shape.height};
  g.viewMin = {kReferenceWidth / 2 - centreX / g.scale, kReferenceHeight / 2 - centreY / g.scale};
  g.viewMax = g.viewMin + g.canvasSize;
  return g;
}

}  // namespace engine
