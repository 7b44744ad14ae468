/*
 * Puts a full-screen cover into the scene and reports taps on it and on its close button to the
 * caller. Show stores the two callbacks and builds the objects if there are none; later showings
 * reuse those objects and only switch them on, and Hide switches them off. The listeners reach the
 * callbacks through one shared struct, so replacing its contents redirects buttons that already
 * exist. SetSecondsLeft and ShowCloseButton write to the same text, so the countdown has to end
 * before the close button is shown.
 */
#include "platform/services/ad_overlay.h"

#include "platform/engine/game_object.h"
#include "platform/engine/localised_text.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"
#include "platform/services/overlay_widgets.h"

namespace services {

namespace {
constexpr engine::Color kScreen{0.03f, 0.03f, 0.05f, 0.96f};
constexpr engine::Color kLight{0.95f, 0.95f, 0.97f, 1};

void ShowCountdown(engine::Text& text, int seconds) {
  engine::ShowLocalised(text, "ui.video.countdown", "Reward in {n} s", {{"n", std::to_string(seconds)}});
}
}  // namespace

SceneAdOverlay::SceneAdOverlay(engine::Scene& scene) : scene_(scene) {}

// Leaves the objects to the scene (which may already be gone); the buttons' listeners only hold
// the shared callbacks, emptied here.
SceneAdOverlay::~SceneAdOverlay() { *callbacks_ = {}; }

void SceneAdOverlay::Build() {
  engine::GameObject* root = MakeOverlayCanvas(scene_, "AdOverlayCanvas", kSortingOrder);
  root_ = root;

  // The dark screen catches every touch, so nothing of the game behind it reacts.
  engine::Image* screen = MakeFullScreenImage(root, "AdOverlayScreen", kScreen);
  auto* catcher = screen->gameObject()->AddComponent<TouchCatcher>();
  // The listeners sit in scene objects that can outlast this overlay, so they hold a weak pointer:
  // once the overlay is gone, lock() gives null and a tap does nothing.
  std::weak_ptr<Callbacks> weak = callbacks_;
  catcher->onClick = [weak] {
    if (auto c = weak.lock(); c && c->onClick) c->onClick();
  };
  scene_.InitializeComponent(catcher);

  engine::Text* title = MakeText(root, "AdOverlayTitle", {0, 560}, {960, 120}, "", 64, kLight);
  title->bold = true;
  engine::ShowLocalised(*title, "ui.video.adTitle", "Rewarded video");
  engine::Text* countdown = MakeText(root, "AdOverlayCountdown", {0, 0}, {960, 200}, "", 96, kLight);
  ShowCountdown(*countdown, 5);
  countdown_ = countdown;

  // The label is looked up once, at build time, and later showings keep that string.
  const std::string closeLabel = engine::Localised(scene_.services().texts, "ui.video.close", "Close");
  engine::Button* close = MakeButton(root, "buttonCloseVideo", {380, 820}, {240, 120}, closeLabel, kLight, [weak] {
    if (auto c = weak.lock(); c && c->onClose) c->onClose();
  });
  closeButton_ = close->gameObject();
  close->gameObject()->SetActive(false);
}

void SceneAdOverlay::Show(std::function<void()> onClick, std::function<void()> onClose) {
  *callbacks_ = {std::move(onClick), std::move(onClose)};
  if (!root_) Build();
  // An earlier showing may have left the close button active, so a new one starts by hiding it
  // again.
  if (engine::GameObject* close = closeButton_.get()) close->SetActive(false);
  root_->SetActive(true);
}

void SceneAdOverlay::SetSecondsLeft(int seconds) {
  if (engine::Text* t = countdown_.get()) ShowCountdown(*t, seconds);
}

void SceneAdOverlay::ShowCloseButton() {
  if (engine::Text* t = countdown_.get()) engine::ShowLocalised(*t, "ui.video.rewardReceived", "Reward received");
  if (engine::GameObject* close = closeButton_.get()) close->SetActive(true);
}

void SceneAdOverlay::Hide() {
  if (engine::GameObject* root = root_.get()) root->SetActive(false);
}

bool SceneAdOverlay::visible() const {
  engine::GameObject* root = root_.get();
  return root && root->activeSelf();
}

}  // namespace services
