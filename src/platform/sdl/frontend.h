// The desktop front end: a window of any shape that runs the game's frame loop, screenshots
// without a display, and sound through SDL_mixer. This is all the app's main needs from SDL.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/draw_list.h"
#include "platform/engine/frame_demand.h"
#include "platform/engine/pictures.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/services.h"

namespace sdl {

struct WindowOptions {
  int width = 540, height = 960;  // window size in screen points
  bool fullscreen = false;
  // Edges kept clear of buttons and texts, in screen points (the desktop has none; for trying
  // out a phone's notch and home indicator).
  engine::SafeInsets safeArea;
  std::string title = "Lateral";
  // Close after the first frame is on screen, printing "first frame drawn at MICROSECONDS" (since
  // the epoch, wall clock) on stdout: start-up is measured from outside against that moment.
  bool exitAfterFirstFrame = false;
  // Close after this many seconds (0: when the player closes the window), printing one line of
  // what the window did after its first second (see RunStats in window_loop.cpp).
  int runSeconds = 0;
  // Where large rasters are kept between runs (empty: made afresh each run).
  std::string rasterCacheFolder;
};

struct FrameHooks {
  // Once the window and its renderer are there, before the first frame: the game starts, and
  // hands over the picture catalogue it read (null: the painter reads it from the assets).
  std::function<std::shared_ptr<const engine::PictureCatalogue>()> start;
  std::function<void(double dt)> frame;                 // advance the game by one frame of dt real seconds
  std::function<void(engine::DrawList&)> draw;          // fill this frame's draw list
  engine::Input* input = nullptr;                       // where fingers, acceleration and orientation go
  std::function<void(const engine::ScreenShape&)> screen;  // before each frame: the window's shape
  std::function<void()> onQuit;                         // the game saves here
  std::function<void(bool toBackground)> onBackground;  // window minimised/hidden, or back again
  std::function<int()> targetFrameRate;                 // frames per second the game asks for
  std::function<engine::FrameDemand()> frameDemand;     // after a frame: does the next one have to come soon
  std::function<const engine::DrawList*()> upcoming;    // a screen about to show, to prepare (or null)
  std::function<const engine::DrawList*()> panels;      // the panels not opened yet, to prepare (or null)
  std::function<bool()> neverSleep;                     // keep the screen awake
  std::function<void()> firstFrameShown;                // once, after the first frame is presented
};

// Opens the window and runs frames until the window is closed. Returns 0 after a normal close, 1
// when SDL could not start (the reason goes to the log). The keys the desktop offers in place of
// touches and sensors are listed in input_mapper.h (H shows them in the window).
int RunWindow(const WindowOptions& options, const std::string& assetDir, FrameHooks hooks);

// Draws `list` at the window size it was laid out for (list.windowWidth x windowHeight; 1080 x
// 1920 by default) with the software renderer (no window or display needed) and writes
// it as a PNG. False with the reason in `error` when the pictures, fonts or file fail.
bool RenderToPng(const engine::DrawList& list, const std::string& assetDir, const std::string& pngPath,
                 std::string* error);

// Sound through SDL_mixer, clips by name from <assetDir>/sounds.json. Without an audio device it
// still records what was asked for and plays nothing.
std::unique_ptr<engine::AudioService> CreateMixerAudio(const std::string& assetDir);

}  // namespace sdl
