// Whether the game needs frames, for a front end that wants to sleep when nothing happens (a
// phone's battery, a laptop's fan). Any front end asks after each frame:
//
//   const FrameDemand demand = NextFrameDemand(scene);
//   if (demand.everyFrame || screenChanged) draw again at the display's next refresh
//   else sleep until input or `demand.wakeAfter` seconds, whichever comes first
//
// Something is moving or timed when a tween runs, a sequence waits for the next frame or a
// condition, a body of the physics moves or touches another, or a finger is down. Waits of
// seconds and delayed calls are timers: the front end sleeps until the first one is due.
// Components' own Update code is not seen here: a front end also keeps frames coming while the
// picture changes from one frame to the next, and wakes now and then even when all is still.
#pragma once

#include <limits>

namespace engine {

class Scene;

struct FrameDemand {
  bool everyFrame = false;  // something moves: a frame at every refresh
  double wakeAfter = std::numeric_limits<double>::infinity();  // else: real seconds to the next timer
};

FrameDemand NextFrameDemand(Scene& scene);

}  // namespace engine
