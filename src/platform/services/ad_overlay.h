// What the rewarded-video stand-in shows while a "video" plays: a dark screen above everything
// that catches every touch, a countdown, and after it the close button `buttonCloseVideo`.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/object_ref.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace services {

class AdOverlay {
 public:
  virtual ~AdOverlay() = default;
  // Covers the screen. onClick: the player tapped the video; onClose: the close button was pressed.
  virtual void Show(std::function<void()> onClick, std::function<void()> onClose) = 0;
  virtual void SetSecondsLeft(int seconds) = 0;
  virtual void ShowCloseButton() = 0;
  virtual void Hide() = 0;
  virtual bool visible() const = 0;
};

// The overlay made of engine widgets in the game's scene, built on first use. It must not outlive
// the scene; the scene may outlive it (its buttons then do nothing).
class SceneAdOverlay : public AdOverlay {
 public:
  static constexpr int kSortingOrder = 30000;  // above every canvas of the game

  explicit SceneAdOverlay(engine::Scene& scene);
  ~SceneAdOverlay() override;

  void Show(std::function<void()> onClick, std::function<void()> onClose) override;
  void SetSecondsLeft(int seconds) override;
  void ShowCloseButton() override;
  void Hide() override;
  bool visible() const override;

  // The overlay's root object (null before the first Show), for tests and scenarios.
  engine::GameObject* root() const { return root_.get(); }

 private:
  struct Callbacks {
    std::function<void()> onClick, onClose;
  };
  void Build();

  engine::Scene& scene_;
  std::shared_ptr<Callbacks> callbacks_ = std::make_shared<Callbacks>();
  engine::ObjectRef root_, closeButton_;
  engine::Ref<engine::Text> countdown_;
};

}  // namespace services
