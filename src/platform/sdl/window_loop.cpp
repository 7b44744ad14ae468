// The desktop frame loop: events -> input, one game frame of real time, draw, present, pace.
// This is the only place in the game that reads a clock.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/engine/log.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/frontend.h"
#include "platform/sdl/help_overlay.h"
#include "platform/sdl/input_mapper.h"

namespace sdl {
namespace {

constexpr double kMaxFrameSeconds = 0.1;  // a long stall (debugger, drag of the window) counts as this
constexpr int kDefaultFrameRate = 300;   // when the game does not say
constexpr int kPlatformFrameRate = 60;   // when it asks for 0 or less: a phone's own rate
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Tells the game once per change whether it is hidden, whichever of SDL's events says so.
class BackgroundState {
 public:
  explicit BackgroundState(std::function<void(bool)> notify) : notify_(std::move(notify)) {}
  bool hidden() const { return hidden_; }
  void Set(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (notify_) notify_(hidden);
  }
  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_APP_WILLENTERBACKGROUND: Set(true); break;
      case SDL_APP_DIDENTERFOREGROUND: Set(false); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) Set(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
          Set(false);
        break;
      default: break;
    }
  }

 private:
  std::function<void(bool)> notify_;
  bool hidden_ = false;
};

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    engine::Debug::LogWarning(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  return renderer;
}

std::vector<SDL_Sensor*> OpenAccelerometers(bool* started) {
  std::vector<SDL_Sensor*> sensors;
  *started = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
  if (!*started) return sensors;
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
      if (SDL_Sensor* sensor = SDL_SensorOpen(i)) sensors.push_back(sensor);
  return sensors;
}

}  // namespace

int RunWindow(const WindowOptions& options, const std::string& assetDir, FrameHooks hooks) {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");          // we pace ourselves to the game's frame rate
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");    // the mouse is finger 0 already
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // linear filtering of scaled pictures
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    engine::Debug::LogError(std::string("SDL could not start: ") + SDL_GetError());
    return 1;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(options.width, 1), std::max(options.height, 1), flags);
  SDL_Renderer* renderer = window ? CreateRenderer(window) : nullptr;
  if (!renderer) {
    engine::Debug::LogError(std::string("No window to draw in: ") + SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(kSubsystems);
    return 1;
  }
  bool sensorsStarted = false;
  std::vector<SDL_Sensor*> sensors = OpenAccelerometers(&sensorsStarted);

  engine::Input spareInput;  // used when the game gave none, so that events still go somewhere
  InputMapper mapper(hooks.input ? *hooks.input : spareInput);
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  mapper.SetWindowSize(windowWidth, windowHeight);
  BackgroundState background(hooks.onBackground);
  bool screenKeptAwake = false;

  {
    DrawListRenderer painter(renderer, assetDir, options.pictures);
    const std::vector<engine::DrawItem> help = HelpOverlayItems();
    engine::DrawList list;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running) {
      const Uint64 frameStart = SDL_GetPerformanceCounter();
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        background.Handle(event);
        if (event.type == SDL_APP_TERMINATING) running = false;
        switch (mapper.Handle(event)) {
          case InputMapper::Command::Quit:
            running = false;
            break;
          case InputMapper::Command::ToggleFullscreen: {
            const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
          }
          case InputMapper::Command::None:
            break;
        }
      }
      if (!running) break;
      if (background.hidden()) {
        // Like a phone app in the background: no frames until it comes back.
        SDL_WaitEventTimeout(nullptr, 100);
        last = SDL_GetPerformanceCounter();
        continue;
      }

      const Uint64 now = SDL_GetPerformanceCounter();
      const double dt = std::min(static_cast<double>(now - last) / frequency, kMaxFrameSeconds);
      last = now;
      mapper.BeginFrame();
      if (hooks.screen) {
        // The layout follows the window live (a resize, full screen, a turn of the phone).
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        hooks.screen({static_cast<float>(w), static_cast<float>(h), options.safeArea});
      }
      if (hooks.frame) hooks.frame(dt);

      const bool keepAwake = hooks.neverSleep && hooks.neverSleep();
      if (keepAwake != screenKeptAwake) {
        keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        screenKeptAwake = keepAwake;
      }

      list.items.clear();
      list.clearColor = engine::DrawList().clearColor;
      if (hooks.draw) hooks.draw(list);
      int outputWidth = 0, outputHeight = 0;
      SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
      const Letterbox box(outputWidth, outputHeight, list.viewMin, list.viewMax);
      mapper.SetView(list.viewMin, list.viewMax);
      painter.Draw(list, box);
      if (mapper.helpVisible()) painter.DrawItems(help, box);
      SDL_RenderPresent(renderer);
      painter.EndFrame();
      if (options.exitAfterFirstFrame) {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first frame drawn at %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(since).count()));
        std::fflush(stdout);
        running = false;
        continue;
      }

      // Pace to the frame rate the game asks for.
      int fps = hooks.targetFrameRate ? hooks.targetFrameRate() : kDefaultFrameRate;
      if (fps <= 0) fps = kPlatformFrameRate;
      const Uint64 due = frameStart + static_cast<Uint64>(frequency / fps);
      const Uint64 after = SDL_GetPerformanceCounter();
      if (after < due) {
        const auto ms = static_cast<Uint32>(static_cast<double>(due - after) * 1000.0 / frequency);
        if (ms > 0) SDL_Delay(ms);
      }
    }
    if (hooks.onQuit) hooks.onQuit();
  }  // the painter's textures go before the renderer

  if (screenKeptAwake) SDL_EnableScreenSaver();
  for (SDL_Sensor* sensor : sensors) SDL_SensorClose(sensor);
  if (sensorsStarted) SDL_QuitSubSystem(SDL_INIT_SENSOR);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(kSubsystems);
  return 0;
}

}  // namespace sdl
