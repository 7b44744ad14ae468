// The window's pacing: frames at the display's refresh while something moves, sleeps until input
// or the next timer while all is still, and no frames lost to a present that waited already.
#include <gtest/gtest.h>

#include <limits>

#include "platform/sdl/frame_pacer.h"

namespace {

using sdl::FramePacer;

TEST(FramePacer, RateIsTheGamesWishCappedByTheDisplay) {
  struct Case {
    int game, display;
    double fps;
  };
  const Case cases[] = {{300, 60, 60}, {30, 60, 30}, {300, 144, 144}, {0, 90, 90}, {-1, 0, 60}, {300, 0, 60}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FramePacer::Interval(c.game, c.display), 1.0 / c.fps) << c.game << " " << c.display;
}

TEST(FramePacer, BusyFramesKeepInStepAndIdleOnesWaitForTheTimer) {
  constexpr double kFrame = 1.0 / 60;
  FramePacer pacer;
  // Busy frames that take 4 ms: each waits out the rest of its interval, input or not.
  FramePacer::Wait w = pacer.After(1.000, kFrame, true, 0);
  EXPECT_NEAR(w.seconds, kFrame, 1e-9);
  EXPECT_FALSE(w.endsOnInput);
  w = pacer.After(1.000 + kFrame + 0.004, kFrame, true, 0);
  EXPECT_NEAR(w.seconds, kFrame - 0.004, 1e-9);
  // A frame whose present waited for the display past its due time does not wait again.
  w = pacer.After(1.000 + 3 * kFrame + 0.001, kFrame, true, 0);
  EXPECT_NEAR(w.seconds, 0, 1e-9);
  // Nothing moves: sleep to the timer, or the longest idle sleep, and wake on input.
  w = pacer.After(2.0, kFrame, false, 0.05);
  EXPECT_NEAR(w.seconds, 0.05, 1e-9);
  EXPECT_TRUE(w.endsOnInput);
  w = pacer.After(2.1, kFrame, false, std::numeric_limits<double>::infinity());
  EXPECT_NEAR(w.seconds, FramePacer::kIdleWakeSeconds, 1e-9);
  // Busy again after a sleep: the steps start from now, not from before the sleep.
  w = pacer.After(5.0, kFrame, true, 0);
  EXPECT_NEAR(w.seconds, kFrame, 1e-9);
}

}  // namespace
