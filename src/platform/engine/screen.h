// The canvas scaler: how the 1080 x 1920 reference screen sits in a window of any shape.
//
// The reference rectangle (1080 x 1920) is shown as large as fits inside the window's safe area
// (the window less a notch, rounded corners or a home indicator), centred on the safe area's
// centre; the window's remaining space is canvas too, so full-screen pictures reach every edge
// and anchored objects (template.h) move to the edges. A tall phone gets a canvas 1080 wide and
// taller than 1920; a wide tablet or a desktop in landscape one 1920 high and wider than 1080.
//
// To keep the reference rectangle clear of both insets of an axis whatever side they are on, the
// larger inset of the axis is kept free on both sides when sizing (the smaller side gains a
// little unused canvas, which anchored objects use).
//
// Screen coordinates (what fingers, the draw list and scenario points use) stay those of the
// reference rectangle: origin at its bottom-left, y up, 1080 x 1920. The window shows the part
// [viewMin, viewMax] of that plane, which reaches below 0 and beyond 1080 x 1920 on a screen
// that is not 9:16.
#pragma once

#include "platform/engine/math.h"

namespace engine {

// Edges a window or page keeps for the system, in the units of its size.
struct SafeInsets {
  float top = 0, bottom = 0, left = 0, right = 0;
  bool operator==(const SafeInsets&) const = default;
};

// What the front end knows of its window: its size (pixels or points: any unit, as long as the
// insets use the same one) and the safe-area insets.
struct ScreenShape {
  float width = 1080, height = 1920;
  SafeInsets insets;
  bool operator==(const ScreenShape&) const = default;
};

struct ScreenGeometry {
  static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

  ScreenShape shape;
  float scale = 1;             // window units per reference unit
  Vec2 canvasSize{kReferenceWidth, kReferenceHeight};  // the whole window, in reference units
  Vec2 canvasPivot{0.5f, 0.5f};  // where the reference rectangle's centre lies in the canvas (0..1)
  SafeInsets insets;           // the safe-area insets in reference units
  Vec2 viewMin{0, 0}, viewMax{kReferenceWidth, kReferenceHeight};  // the window, in screen coordinates

  // The geometry for a window; a degenerate shape (no area, insets leaving nothing) falls back to
  // the window without insets, and a window with no area to the reference screen.
  static ScreenGeometry Fit(const ScreenShape& shape);

  // The safe area in screen coordinates.
  Vec2 safeMin() const { return {viewMin.x + insets.left, viewMin.y + insets.bottom}; }
  Vec2 safeMax() const { return {viewMax.x - insets.right, viewMax.y - insets.top}; }
  // Screen coordinates <-> window coordinates (origin top-left, y down, in the shape's units).
  Vec2 ToWindow(Vec2 screen) const { return {(screen.x - viewMin.x) * scale, (viewMax.y - screen.y) * scale}; }
  Vec2 ToScreen(Vec2 window) const { return {viewMin.x + window.x / scale, viewMax.y - window.y / scale}; }
};

}  // namespace engine
