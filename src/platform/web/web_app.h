// The game in a browser page: the same GameHost as the desktop window, with the browser's services
// (haptics, dialogs and links, a save synced to IndexedDB, online/offline from the page) and a
// frame loop the browser drives: one game frame per display frame (requestAnimationFrame),
// nothing blocking, no frames while the page is hidden.
//
// Per frame: SDL's events (touches as fingers, the mouse and keys as on the desktop) go through
// the desktop's input mapper, the last devicemotion reading is its sensor, the orientation comes
// from the screen or gravity (motion.h), then one game frame of real time and the desktop's
// painter on the canvas.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/game_host.h"
#include "platform/engine/draw_list.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/input_mapper.h"
#include "platform/web/browser.h"

namespace web {

class SyncedStore;

struct WebOptions {
  std::optional<int> level;  // ?level=N: start there, as --level does
  std::string language;      // ?lang=CODE, else the browser's first language
  std::string storePath;     // inside the IDBFS folder
  std::string assetDir;      // in the packaged file system
};

class WebApp {
 public:
  static constexpr double kMaxFrameSeconds = 0.1;  // a stall (tab switch, slow device) counts as this
  static constexpr int kCostFrames = 120;          // frames the cost figures are taken over

  explicit WebApp(const WebOptions& options);
  ~WebApp();
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  // Opens the canvas and starts the game; false when SDL cannot draw (the reason is logged).
  bool Open();
  // One display frame (requestAnimationFrame).
  void Frame();

  GameHost& host() { return *host_; }
  const sdl::Letterbox& letterbox() const { return mapper_->letterbox(); }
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
  void SaveNow();

  std::unique_ptr<GameHost> host_;
  std::unique_ptr<SyncedStore> syncedStore_;
  std::unique_ptr<engine::HapticService> haptics_;
  std::unique_ptr<engine::DialogService> dialogs_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<sdl::InputMapper> mapper_;
  std::unique_ptr<sdl::DrawListRenderer> painter_;
  std::vector<engine::DrawItem> help_;
  engine::DrawList list_;
  SafeAreaInsets safeArea_;
  bool hidden_ = false;
  bool hasMotion_ = false;
  engine::Vec3 gravity_ = engine::Input::kRestAcceleration;
  engine::DeviceOrientation orientation_ = engine::DeviceOrientation::Portrait;
  double lastMs_ = 0;
  long long frames_ = 0;
  std::vector<double> costMs_;
};

}  // namespace web
