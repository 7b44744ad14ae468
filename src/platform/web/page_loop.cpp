#include "platform/web/page_loop.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/engine/log.h"
#include "platform/sdl/help_overlay.h"
#include "platform/web/motion.h"

namespace web {

namespace {

EM_BOOL OnDeviceMotion(int, const EmscriptenDeviceMotionEvent* e, void* loop) {
  // A browser without a sensor may still send events, with null readings that arrive here as
  // exactly 0 on every axis; a real accelerometer never reads that (not even in free fall).
  // (supportedFields would say so, but this emscripten leaves it unset.)
  if (e->accelerationIncludingGravityX == 0 && e->accelerationIncludingGravityY == 0 &&
      e->accelerationIncludingGravityZ == 0)
    return 0;
  static const bool apple = UsesAppleMotionAxes();
  static_cast<PageLoop*>(loop)->Motion(SensorReading(e->accelerationIncludingGravityX,
                                                     e->accelerationIncludingGravityY,
                                                     e->accelerationIncludingGravityZ, apple));
  return 0;
}

void RunFrame(void* loop) { static_cast<PageLoop*>(loop)->Frame(); }

// The canvas's size on the page in CSS pixels: the page's style sizes it to the whole viewport,
// and SDL gives it that many CSS pixels times devicePixelRatio to draw on.
void CanvasSize(int* width, int* height) {
  double w = 0, h = 0;
  emscripten_get_element_css_size("#canvas", &w, &h);
  *width = std::max(1, static_cast<int>(std::lround(w)));
  *height = std::max(1, static_cast<int>(std::lround(h)));
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    engine::Debug::LogWarning(std::string("No WebGL renderer (") + SDL_GetError() + "), drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  return renderer;
}

}  // namespace

PageLoop::PageLoop(std::string assetDir, std::shared_ptr<const engine::PictureCatalogue> pictures,
                   sdl::FrameHooks hooks, std::function<void(bool online)> onlineChanged)
    : assetDir_(std::move(assetDir)),
      pictures_(std::move(pictures)),
      hooks_(std::move(hooks)),
      onlineChanged_(std::move(onlineChanged)) {}

PageLoop::~PageLoop() {
  emscripten_set_devicemotion_callback(nullptr, 0, nullptr);
  painter_.reset();  // its textures go before the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool PageLoop::Start() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");    // a touch is a finger, not also a mouse click
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");    // the mouse is finger 0 already
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // linear filtering of scaled pictures
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");  // keys typed elsewhere stay there
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine::Debug::LogError(std::string("SDL could not start: ") + SDL_GetError());
    return false;
  }
  int width = 0, height = 0;
  CanvasSize(&width, &height);
  window_ = SDL_CreateWindow("Lateral", 0, 0, width, height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  renderer_ = window_ ? CreateRenderer(window_) : nullptr;
  if (!renderer_) {
    engine::Debug::LogError(std::string("No canvas to draw on: ") + SDL_GetError());
    return false;
  }
  mapper_ = std::make_unique<sdl::InputMapper>(hooks_.input ? *hooks_.input : spareInput_);
  painter_ = std::make_unique<sdl::DrawListRenderer>(renderer_, assetDir_, pictures_);
  help_ = sdl::HelpOverlayItems();
  FitCanvas();

  BrowserEvents events;
  events.onlineChanged = [this](bool online) {
    if (onlineChanged_) onlineChanged_(online);
  };
  events.visibilityChanged = [this](bool hidden) { Hide(hidden); };
  events.pageClosing = [this] {
    if (hooks_.onQuit) hooks_.onQuit();
  };
  events.viewportChanged = [this] {
    FitCanvas();
    safeArea_ = ReadSafeAreaInsets();
  };
  ListenToPage(std::move(events));
  emscripten_set_devicemotion_callback(this, 0, OnDeviceMotion);

  lastMs_ = emscripten_get_now();
  emscripten_set_main_loop_arg(RunFrame, this, 0, 0);  // 0 frames per second: requestAnimationFrame
  return true;
}

void PageLoop::FitCanvas() {
  // SDL follows the page's resize events itself; turning the phone may come without one, so each
  // frame looks again (the safe area only when the size changed or the page said so).
  if (!window_) return;
  int width = 0, height = 0;
  CanvasSize(&width, &height);
  int currentWidth = 0, currentHeight = 0;
  SDL_GetWindowSize(window_, &currentWidth, &currentHeight);
  if (currentWidth != width || currentHeight != height) SDL_SetWindowSize(window_, width, height);
  if (width == fittedWidth_ && height == fittedHeight_) return;
  fittedWidth_ = width;
  fittedHeight_ = height;
  mapper_->SetWindowSize(width, height);
  safeArea_ = ReadSafeAreaInsets();
}

void PageLoop::Motion(const std::array<float, 3>& reading) {
  SDL_Event e{};
  e.type = SDL_SENSORUPDATE;
  e.sensor.data[0] = reading[0];
  e.sensor.data[1] = reading[1];
  e.sensor.data[2] = reading[2];
  mapper_->Handle(e);
  hasMotion_ = true;
  gravity_ = engine::Vec3{reading[0], reading[1], reading[2]} / -SDL_STANDARD_GRAVITY;
}

void PageLoop::Hide(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  if (hooks_.onBackground) hooks_.onBackground(hidden);
  if (!hidden) lastMs_ = emscripten_get_now();  // the time away is not a frame
}

void PageLoop::Frame() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) mapper_->Handle(event);  // a tab has no quit: closing is pagehide
  if (hidden_) return;
  FitCanvas();

  const double start = emscripten_get_now();
  const int fps = hooks_.targetFrameRate ? hooks_.targetFrameRate() : 0;
  // A game asking for fewer frames than the display shows skips display frames (2 ms early is on time).
  if (fps > 0 && frames_ > 0 && start - lastMs_ < 1000.0 / fps - 2.0) return;
  const double dt = std::min((start - lastMs_) / 1000.0, kMaxFrameSeconds);
  lastMs_ = start;

  mapper_->BeginFrame();
  if (hooks_.screen && fittedWidth_ > 0 && fittedHeight_ > 0) {
    // The layout follows the page: its size and the safe area (a notch, rounded corners), in CSS pixels.
    const engine::SafeInsets insets{static_cast<float>(safeArea_.top), static_cast<float>(safeArea_.bottom),
                                    static_cast<float>(safeArea_.left), static_cast<float>(safeArea_.right)};
    hooks_.screen({static_cast<float>(fittedWidth_), static_cast<float>(fittedHeight_), insets});
  }
  orientation_ = DeviceOrientationFor(ScreenAngle(), hasMotion_, gravity_, orientation_);
  engine::Input& input = hooks_.input ? *hooks_.input : spareInput_;
  if (!mapper_->landscape()) input.SetOrientation(orientation_);  // R on a keyboard wins
  if (hooks_.frame) hooks_.frame(dt);

  list_.items.clear();
  list_.clearColor = engine::DrawList().clearColor;
  if (hooks_.draw) hooks_.draw(list_);
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const sdl::Letterbox box(outputWidth, outputHeight, list_.viewMin, list_.viewMax);
  mapper_->SetView(list_.viewMin, list_.viewMax);
  painter_->Draw(list_, box);
  if (mapper_->helpVisible()) painter_->DrawItems(help_, box);
  SDL_RenderPresent(renderer_);
  painter_->EndFrame();

  costMs_.push_back(emscripten_get_now() - start);
  if (costMs_.size() > static_cast<size_t>(kCostFrames)) costMs_.erase(costMs_.begin());
  if (frames_++ == 0) MarkFirstFrame();
}

double PageLoop::meanFrameMs() const {
  return costMs_.empty() ? 0 : std::accumulate(costMs_.begin(), costMs_.end(), 0.0) / costMs_.size();
}

double PageLoop::worstFrameMs() const {
  return costMs_.empty() ? 0 : *std::max_element(costMs_.begin(), costMs_.end());
}

}  // namespace web
