// The two clocks: game time (scaled by timeScale) and real time (unscaled). Nothing in the engine
// reads a wall clock; the front end's main loop or the headless runner passes each frame's length.
#pragma once

namespace engine {

struct Time {
  static constexpr double kFixedDeltaTime = 0.02;  // physics step, game time

  double time = 0;               // game time since start
  double unscaledTime = 0;       // real time since start
  double deltaTime = 0;          // game time of this frame
  double unscaledDeltaTime = 0;  // real time of this frame
  double timeScale = 1;
  double fixedTime = 0;          // game time of the current/last physics step
  long frameCount = 0;
  bool inFixedStep = false;      // true while FixedUpdate and contact events run
};

}  // namespace engine
