// The desktop frame loop: events -> input, one game frame of real time, draw (when the picture
// changed), present, pace (frame_pacer.h). This is the only place in the game that reads a clock.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <SDL.h>
#include <sys/resource.h>

#include "platform/engine/log.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/frontend.h"
#include "platform/sdl/help_overlay.h"
#include "platform/sdl/input_mapper.h"
#include "platform/sdl/screen_preparer.h"

namespace sdl {
namespace {

constexpr double kMaxFrameSeconds = 0.1;  // a long stall (debugger, drag of the window) counts as this
constexpr int kDefaultFrameRate = 300;   // when the game does not say
constexpr double kPrepareSeconds = 0.003;  // of a frame, at most, for preparing screens to come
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
  // `shownOnce`: the first frame is on screen. Before it, the window's own hiding and showing
  // (X11 makes the window anew for an OpenGL renderer) is its setting up, not the player leaving.
  void Handle(const SDL_Event& e, bool shownOnce) {
    if (e.type == SDL_WINDOWEVENT && !shownOnce) return;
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

// Returns null only when the software renderer fails too. The first error is logged before the
// second attempt, which could overwrite it.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    engine::Debug::LogWarning(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  return renderer;
}

int DisplayRefresh(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

// Events after which the last frame must be drawn again although the game's picture is the same.
bool NeedsRedraw(const SDL_Event& e) {
  if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return true;
  if (e.type != SDL_WINDOWEVENT) return false;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return true;
    default:
      return false;
  }
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);  // every thread of the process (a GL driver's too)
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// What a --run-for window did after its first second (start-up left out), printed at the end.
struct RunStats {
  double wall = 0, cpu = 0;
  // `rasterised` counts what frames had to make; `prepared` what was made ahead for screens to
  // come (the next level, panels not opened yet), once each.
  long framesRun = 0, framesDrawn = 0, rasterised = 0, prepared = 0;
  RunStats Since(const RunStats& start) const {
    return {wall - start.wall, cpu - start.cpu, framesRun - start.framesRun, framesDrawn - start.framesDrawn,
            rasterised - start.rasterised, prepared - start.prepared};
  }
  void Print() const {
    std::printf("window run: %.2f s after the first second: %ld frames run, %ld drawn, %ld pictures and labels "
                "rasterised, %ld prepared ahead, %.3f s CPU (%.1f%% of a core)\n",
                wall, framesRun, framesDrawn, rasterised, prepared, cpu, wall > 0 ? 100 * cpu / wall : 0.0);
    std::fflush(stdout);
  }
};

void Sleep(const FramePacer::Wait& wait) {
  const auto ms = static_cast<int>(wait.seconds * 1000.0);
  if (ms <= 0) return;
  if (wait.endsOnInput) SDL_WaitEventTimeout(nullptr, ms);  // the event stays queued for the next frame
  else SDL_Delay(static_cast<Uint32>(ms));
}

// `started` is separate from the list because a machine without an accelerometer still has a
// running sensor subsystem to quit. The sensors are opened because SDL sends sensor events only
// for open ones; the caller must close them.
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
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");          // presents follow the display (the pacer covers renderers without)
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");    // the mouse is finger 0 already
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // linear filtering of scaled pictures
  // Software drawing hands its frames to the window as they are (X shared memory), not through a
  // second, OpenGL renderer: on a machine without a GPU that renderer alone costs a core.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
    std::shared_ptr<const engine::PictureCatalogue> pictures = hooks.start ? hooks.start() : nullptr;
    DrawListRenderer painter(renderer, assetDir, pictures);
    if (!options.rasterCacheFolder.empty()) painter.UseRasterFolder(options.rasterCacheFolder);
    const std::vector<engine::DrawItem> help = HelpOverlayItems();
    engine::DrawList list, shown;  // this frame's, and the one on screen
    bool redraw = true;            // the screen needs drawing whatever the list says
    bool helpShown = false;
    FramePacer pacer;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto seconds = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    Uint64 last = SDL_GetPerformanceCounter();
    const double loopStart = seconds();
    RunStats stats, afterFirstSecond;
    bool firstSecondOver = false;
    bool firstFrameTold = false;
    ScreenPreparer preparer;
    bool running = true;
    while (running) {
      bool hadEvents = false;
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        hadEvents = true;
        if (NeedsRedraw(event)) {
          redraw = true;
          painter.DropLayer();  // a target's pixels may be gone with the device
        }
        background.Handle(event, stats.framesDrawn > 0);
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
        redraw = true;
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
      ++stats.framesRun;

      const bool keepAwake = hooks.neverSleep && hooks.neverSleep();
      if (keepAwake != screenKeptAwake) {
        keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        screenKeptAwake = keepAwake;
      }

      list.items.clear();
      list.clearColor = engine::DrawList().clearColor;
      if (hooks.draw) hooks.draw(list);
      // The window shows the part of the screen plane the layout asks for (screen.h).
      mapper.SetView(list.viewMin, list.viewMax);
      int outputWidth = 0, outputHeight = 0;
      SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
      const Letterbox box(outputWidth, outputHeight, list.viewMin, list.viewMax);
      // An unchanged picture is not drawn again: what is on screen stays. A changed one copies
      // what leads it unchanged from the painter's layer and draws the rest.
      const bool changed = redraw || mapper.helpVisible() != helpShown || !(list == shown);
      if (changed) {
        painter.DrawReusingLayer(list, shown, box);
        helpShown = mapper.helpVisible();
        if (helpShown) painter.DrawItems(help, box);
        SDL_RenderPresent(renderer);
        painter.EndFrame();
        ++stats.framesDrawn;
        std::swap(list, shown);
        redraw = painter.settling();
      }
      if (options.exitAfterFirstFrame) {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first frame drawn at %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(since).count()));
        std::fflush(stdout);
        running = false;
        continue;
      }
      if (stats.framesDrawn > 0 && !firstFrameTold) {
        firstFrameTold = true;
        if (hooks.firstFrameShown) hooks.firstFrameShown();
      }

      // The screens to come (the next level behind the success panel, the panels not opened
      // yet) are rasterised a little each frame, so that their first frame costs what any does.
      const bool preparing = preparer.Step(painter, box, hooks.upcoming ? hooks.upcoming() : nullptr,
                                           hooks.panels ? hooks.panels() : nullptr, changed, seconds,
                                           kPrepareSeconds);

      if (options.runSeconds > 0) {
        stats.wall = seconds() - loopStart;
        stats.cpu = CpuSeconds();
        stats.prepared = painter.preparedRasterised();
        stats.rasterised = painter.rasterised() - stats.prepared;
        if (!firstSecondOver && stats.wall >= 1) {
          firstSecondOver = true;
          afterFirstSecond = stats;
        }
        if (stats.wall >= options.runSeconds) {
          stats.Since(afterFirstSecond).Print();
          running = false;
          continue;
        }
      }

      // The game's frame rate, as a phone gives it: no faster than the display, and no frames
      // at all while nothing moves, nothing is timed and nothing comes in.
      const int fps = hooks.targetFrameRate ? hooks.targetFrameRate() : kDefaultFrameRate;
      const engine::FrameDemand demand = hooks.frameDemand ? hooks.frameDemand() : engine::FrameDemand{true};
      const bool busy = changed || hadEvents || demand.everyFrame || preparing;
      Sleep(pacer.After(seconds(), FramePacer::Interval(fps, DisplayRefresh(window)), busy, demand.wakeAfter));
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
