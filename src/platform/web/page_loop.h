// The frame loop in a browser page: one game frame per display frame (requestAnimationFrame),
// nothing blocking, no frames while the page is hidden. The same FrameHooks as the desktop
// window (frontend.h): the game is driven the same way, only the clock and the events differ.
//
// Per frame: SDL's events (touches as fingers, the mouse and keys as on the desktop) go through
// the desktop's input mapper, the last devicemotion reading is its sensor, the orientation comes
// from the screen or gravity (motion.h), then one game frame of real time and the desktop's
// painter on the canvas, which always fills the page (CSS pixels x devicePixelRatio).
//
// The page's events: hidden -> onBackground(true) (the game saves), shown again ->
// onBackground(false); pagehide/beforeunload -> onQuit (save, the tab may be gone next);
// online/offline -> onlineChanged.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/engine/draw_list.h"
#include "platform/engine/pictures.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/frontend.h"
#include "platform/sdl/input_mapper.h"
#include "platform/web/browser.h"

namespace web {

class PageLoop {
 public:
  static constexpr double kMaxFrameSeconds = 0.1;  // a stall (tab switch, slow device) counts as this
  static constexpr int kCostFrames = 120;          // frames the cost figures are taken over

  PageLoop(std::string assetDir, std::shared_ptr<const engine::PictureCatalogue> pictures, sdl::FrameHooks hooks,
           std::function<void(bool online)> onlineChanged);
  ~PageLoop();
  PageLoop(const PageLoop&) = delete;
  PageLoop& operator=(const PageLoop&) = delete;

  // Opens the canvas and hands the frames to the browser; false when SDL cannot draw (logged).
  bool Start();
  // One display frame.
  void Frame();

  const sdl::Letterbox& letterbox() const { return mapper_->letterbox(); }
  // The page's safe area in CSS pixels, read again whenever the page changes size.
  const SafeAreaInsets& safeArea() const { return safeArea_; }
  long long frames() const { return frames_; }
  // Milliseconds one frame took to run and draw, mean and worst over the last kCostFrames.
  double meanFrameMs() const;
  double worstFrameMs() const;

  // Motion from the page (devicemotion), in SDL's sensor convention.
  void Motion(const std::array<float, 3>& reading);

 private:
  void FitCanvas();
  void Hide(bool hidden);

  std::string assetDir_;
  std::shared_ptr<const engine::PictureCatalogue> pictures_;
  sdl::FrameHooks hooks_;
  std::function<void(bool)> onlineChanged_;
  engine::Input spareInput_;  // when the game gave none, so that events still go somewhere
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<sdl::InputMapper> mapper_;
  std::unique_ptr<sdl::DrawListRenderer> painter_;
  std::vector<engine::DrawItem> help_;
  engine::DrawList list_;
  SafeAreaInsets safeArea_;
  int fittedWidth_ = 0, fittedHeight_ = 0;  // the canvas size the input mapper was last given
  bool hidden_ = false;
  bool hasMotion_ = false;
  engine::Vec3 gravity_ = engine::Input::kRestAcceleration;
  engine::DeviceOrientation orientation_ = engine::DeviceOrientation::Portrait;
  double lastMs_ = 0;
  long long frames_ = 0;
  std::vector<double> costMs_;
};

}  // namespace web
