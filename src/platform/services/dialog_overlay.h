// An in-game dialog, for when the system cannot show a message box (no message system on the
// desktop, or a font that cannot draw the text): a dark screen above everything, a panel with
// the title and message, and up to three buttons in a row. Tapping outside the panel closes it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object_ref.h"

namespace engine {
class Scene;
}

namespace services {

class InGameDialog {
 public:
  virtual ~InGameDialog() = default;
  // onChoice receives the index of the button pressed, or -1 when closed without one.
  virtual void Show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                    std::function<void(int)> onChoice) = 0;
  virtual bool visible() const = 0;
};

class SceneDialog : public InGameDialog {
 public:
  static constexpr int kSortingOrder = 31000;  // above the game and the video stand-in

  explicit SceneDialog(engine::Scene& scene);
  ~SceneDialog() override;
  void Show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
            std::function<void(int)> onChoice) override;
  bool visible() const override;
  engine::GameObject* root() const { return root_.get(); }

 private:
  struct Pending {
    std::function<void(int)> onChoice;
  };
  void Choose(int index);

  engine::Scene& scene_;
  std::shared_ptr<Pending> pending_ = std::make_shared<Pending>();
  engine::ObjectRef root_;
};

}  // namespace services
