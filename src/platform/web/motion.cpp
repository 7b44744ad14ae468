/*
 * Brings motion readings to one sign convention and picks a device orientation: a turned screen's
 * angle decides first, and gravity is consulted only when the angle maps to Portrait. Nothing is
 * stored here, so the caller passes in the previous orientation.
 */
#include "platform/web/motion.h"

#include <cmath>

namespace web {

using engine::DeviceOrientation;

std::array<float, 3> SensorReading(double x, double y, double z, bool appleAxes) {
  const double sign = appleAxes ? -1.0 : 1.0;
  return {static_cast<float>(x * sign), static_cast<float>(y * sign), static_cast<float>(z * sign)};
}

DeviceOrientation OrientationFromScreenAngle(int angle) {
  // C++ remainders keep the sign, hence the added turn: -90 gives -90 + 360 = 270, and 450 gives
  // 90.
  switch (((angle % 360) + 360) % 360) {
    case 90: return DeviceOrientation::LandscapeLeft;
    case 180: return DeviceOrientation::PortraitUpsideDown;
    case 270: return DeviceOrientation::LandscapeRight;
    default: return DeviceOrientation::Portrait;
  }
}

DeviceOrientation DeviceOrientationFor(int screenAngle, bool hasGravity, engine::Vec3 g, DeviceOrientation previous) {
  const DeviceOrientation screen = OrientationFromScreenAngle(screenAngle);
  if (screen != DeviceOrientation::Portrait || !hasGravity) return screen;
  if (std::fabs(g.z) >= OrientationRule::kFlat) return previous;
  if (std::fabs(g.x) > std::fabs(g.y) + OrientationRule::kMargin) {
    if (g.x <= -OrientationRule::kTurned) return DeviceOrientation::LandscapeLeft;
    if (g.x >= OrientationRule::kTurned) return DeviceOrientation::LandscapeRight;
  }
  return DeviceOrientation::Portrait;
}

}  // namespace web
