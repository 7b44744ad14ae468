// When the window's next frame runs. While something moves (or the picture just changed) frames
// follow the display's refresh, never faster than the game asks; when all is still the window
// sleeps until input or the game's next timer, and wakes now and then anyway, because a
// component's own Update may be counting time without showing it.
// Times are seconds on one steady clock; nothing here reads a clock.
#pragma once

namespace sdl {

class FramePacer {
 public:
  // Longest sleep while all is still: what a timer kept in a component's Update may be late by.
  static constexpr double kIdleWakeSeconds = 0.1;

  struct Wait {
    double seconds = 0;
    bool endsOnInput = false;  // idle: an event ends the wait at once
  };

  // Frames per second to run at: the game's wish, no faster than the display (0 or less: either
  // one unknown).
  static double Interval(int gameFramesPerSecond, int displayRefresh);

  // After a frame that ended at `now`. `busy`: something moves or the picture changed, so the
  // next frame is due one `interval` after this one was; else the game's next timer is
  // `wakeAfter` seconds away.
  Wait After(double now, double interval, bool busy, double wakeAfter);

 private:
  double due_ = -1;  // when the frame after this one is due; < 0 while idle
};

}  // namespace sdl
