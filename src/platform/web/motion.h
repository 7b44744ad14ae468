// What the browser says about the phone's motion and turn, in the terms the game reads.
//
// Acceleration: `devicemotion` reports accelerationIncludingGravity in m/s² on axes fixed to the
// device held in portrait (x to the right, y to the top, z out of the screen). On Chrome, Firefox
// and the W3C definition a phone standing upright reads y = +9.81 — the same as SDL's sensors, so
// the value is handed to the input mapper as an SDL sensor event (it divides by -9.81: the game
// reads g with rest (0, -1, 0)). Safari on iPhone and iPad reports the opposite signs; those
// readings are turned round first.
//
// Orientation: the screen's angle (screen.orientation.angle, or window.orientation) when the page
// turns with the phone. A page locked to portrait (the installed app) keeps angle 0 while the
// phone is turned, so then the device orientation comes from gravity, as a phone's own does:
//
//   screen angle   gravity (g, game's axes)              device orientation
//   90             any                                   LandscapeLeft   (top of the phone to the left)
//   270 or -90     any                                   LandscapeRight
//   180            any                                   PortraitUpsideDown
//   0              x <= -kTurned and |x| > |y| + margin  LandscapeLeft
//   0              x >= +kTurned and |x| > |y| + margin  LandscapeRight
//   0              |z| >= kFlat (lying flat)             the previous one (no change)
//   0              otherwise, or no motion data          Portrait
#pragma once

#include <array>

#include "platform/engine/input.h"
#include "platform/engine/math.h"

namespace web {

// SDL's sensor convention (m/s², upright reads +9.81 on y) from a devicemotion reading.
std::array<float, 3> SensorReading(double x, double y, double z, bool appleAxes);

struct OrientationRule {
  static constexpr float kTurned = 0.6f;  // g along x before the phone counts as on its side
  static constexpr float kMargin = 0.2f;  // x must beat y by this much (no flicker at 45 degrees)
  static constexpr float kFlat = 0.8f;    // g along z: lying on a table, keep what it was
};

engine::DeviceOrientation OrientationFromScreenAngle(int angle);
// `gravity` in the game's units (rest (0, -1, 0)); `hasGravity` false when no motion data came.
engine::DeviceOrientation DeviceOrientationFor(int screenAngle, bool hasGravity, engine::Vec3 gravity,
                                               engine::DeviceOrientation previous);

}  // namespace web
