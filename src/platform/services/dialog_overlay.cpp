/*
 * Builds a dialog from scene widgets and answers through a callback. Show closes and destroys the
 * previous dialog, stores the new callback in the shared Pending, then creates the widgets; a
 * button press or a tap outside leads to Choose, which hides the dialog and delivers the index.
 * Choose takes the callback out of Pending before running it, so one showing answers at most once.
 */
#include "platform/services/dialog_overlay.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"
#include "platform/services/overlay_widgets.h"

namespace services {

namespace {
constexpr engine::Color kScreen{0, 0, 0, 0.6f};
constexpr engine::Color kPanel{0.97f, 0.97f, 0.98f, 1};
constexpr engine::Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr engine::Color kButton{0.85f, 0.88f, 0.95f, 1};
constexpr size_t kMaxButtons = 3;
}  // namespace

SceneDialog::SceneDialog(engine::Scene& scene) : scene_(scene) {}

SceneDialog::~SceneDialog() { pending_->onChoice = nullptr; }

// The dialog is rebuilt for every showing: its buttons differ, and it is rare.
void SceneDialog::Show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                       std::function<void(int)> onChoice) {
  if (engine::GameObject* old = root_.get()) {
    Choose(-1);  // a dialog still open is closed first, without a choice
    scene_.Destroy(old);
  }
  // Stored only after the old dialog is closed, or the new callback would receive the old one's
  // -1.
  pending_->onChoice = std::move(onChoice);
  std::weak_ptr<Pending> weak = pending_;
  // The raw this is used only while Pending exists. The dialog owns Pending, so widgets that
  // outlast the dialog do nothing.
  auto choose = [this, weak](int index) {
    if (weak.lock()) Choose(index);
  };

  engine::GameObject* root = MakeOverlayCanvas(scene_, "DialogCanvas", kSortingOrder);
  root_ = root;
  engine::Image* screen = MakeFullScreenImage(root, "DialogScreen", kScreen);
  auto* outside = screen->gameObject()->AddComponent<TouchCatcher>();
  outside->onClick = [choose] { choose(-1); };
  scene_.InitializeComponent(outside);

  engine::GameObject* panel = MakeImage(root, "DialogPanel", {0, 0}, {960, 640}, kPanel)->gameObject();
  MakeText(panel, "DialogTitle", {0, 220}, {880, 110}, title, 60, kInk)->bold = true;
  MakeText(panel, "DialogMessage", {0, 50}, {880, 220}, message, 44, kInk);

  const size_t count = std::min(buttons.size(), kMaxButtons);
  const float width = 280, gap = 20;
  // Three buttons take 3 * 280 + 2 * 20 = 880, with centres at -300, 0 and 300; two take 580, at
  // -150 and 150. The test on count keeps count - 1 from wrapping round when there are no buttons.
  const float rowWidth = static_cast<float>(count) * width + static_cast<float>(count ? count - 1 : 0) * gap;
  for (size_t i = 0; i < count; ++i) {
    const float x = -rowWidth / 2 + width / 2 + static_cast<float>(i) * (width + gap);
    const int index = static_cast<int>(i);
    MakeButton(panel, "DialogButton" + std::to_string(i), {x, -220}, {width, 120}, buttons[i], kButton,
               [choose, index] { choose(index); });
  }
}

void SceneDialog::Choose(int index) {
  // The callback runs last, so a dialog it opens keeps its own callback and is not hidden by the
  // rest of this method.
  auto onChoice = std::move(pending_->onChoice);
  pending_->onChoice = nullptr;
  if (engine::GameObject* root = root_.get()) root->SetActive(false);
  if (onChoice) onChoice(index);
}

bool SceneDialog::visible() const {
  engine::GameObject* root = root_.get();
  return root && root->activeSelf();
}

}  // namespace services
