#include "platform/sdl/frame_pacer.h"

#include <algorithm>

namespace sdl {
namespace {

constexpr int kUnknownRefresh = 60;  // a phone's and most monitors' rate

}  // namespace

double FramePacer::Interval(int gameFramesPerSecond, int displayRefresh) {
  const int display = displayRefresh > 0 ? displayRefresh : kUnknownRefresh;
  const int game = gameFramesPerSecond > 0 ? gameFramesPerSecond : display;
  return 1.0 / std::min(game, display);
}

FramePacer::Wait FramePacer::After(double now, double interval, bool busy, double wakeAfter) {
  if (!busy) {
    due_ = -1;
    return {std::clamp(wakeAfter, 0.0, kIdleWakeSeconds), true};
  }
  // Steps of one interval from the last due time, so that a present that waited for the display
  // already counts; a frame that ran late starts the steps again from now.
  double next = due_ < 0 ? now + interval : due_ + interval;
  if (next < now) next = now;
  due_ = next;
  return {next - now, false};
}

}  // namespace sdl
