// The window's frame loop on SDL's dummy video driver: frames run with clamped real time, input
// reaches the game, drawing happens every frame and the game is told when it quits.
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/frontend.h"

namespace {

void Push(Uint32 type, SDL_Keycode key = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

TEST(WindowLoopTest, RunsFramesFeedsInputDrawsAndSavesOnQuit) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::Input input;
  std::vector<double> steps;
  std::vector<engine::Vec3> acceleration;
  int draws = 0, quits = 0;
  bool screenSaverOffWhileRunning = false;

  sdl::FrameHooks hooks;
  hooks.input = &input;
  hooks.frame = [&](double dt) {
    steps.push_back(dt);
    acceleration.push_back(input.acceleration());
    if (steps.size() == 2) Push(SDL_KEYDOWN, SDLK_s);  // a shake for the third frame
    if (steps.size() == 4) {
      screenSaverOffWhileRunning = !SDL_IsScreenSaverEnabled();
      Push(SDL_QUIT);
    }
  };
  hooks.draw = [&](engine::DrawList& list) {
    ++draws;
    engine::DrawItem item;
    item.kind = engine::DrawItem::Kind::Rect;
    item.corners[1] = {0, 100};
    item.corners[2] = {100, 100};
    item.corners[3] = {100, 0};
    list.items.push_back(item);
  };
  hooks.onQuit = [&] { ++quits; };
  hooks.targetFrameRate = [] { return 1000; };
  hooks.neverSleep = [] { return true; };

  EXPECT_EQ(sdl::RunWindow({}, LATERAL_ASSET_DIR, hooks), 0);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(draws, 4);
  EXPECT_EQ(quits, 1);
  for (double dt : steps) {
    EXPECT_GE(dt, 0);
    EXPECT_LE(dt, 0.1);
  }
  EXPECT_EQ(acceleration[1], engine::Input::kRestAcceleration);
  EXPECT_EQ(acceleration[2], engine::Input::kRestAcceleration + engine::Vec3(2.5f, 2.5f, 0));
  EXPECT_EQ(acceleration[3], engine::Input::kRestAcceleration);
  EXPECT_TRUE(screenSaverOffWhileRunning);
}

}  // namespace
