// Small builders for the service overlays (rewarded video, fallback dialog): each creates an
// object, adds and sets up one widget, and initialises it as a run-time component.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/widgets.h"

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace services {

// Takes clicks on a full-screen blocker (the touches stop there either way).
class TouchCatcher : public engine::Component {
 public:
  std::function<void()> onClick;
  uint32_t pointerEvents() const override { return engine::kPointerClick; }
  void OnPointerClick(const engine::PointerEventData&) override {
    if (onClick) onClick();
  }
};

// A root canvas in overlay mode (its children's units are screen pixels, origin at the centre).
engine::GameObject* MakeOverlayCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
// A rectangle of `color` at `position` (from the parent's origin), size in pixels.
engine::Image* MakeImage(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                         engine::Vec2 size, engine::Color color);
// A rectangle of `color` over the whole window, whatever its shape (anchored to the canvas).
engine::Image* MakeFullScreenImage(engine::GameObject* parent, const std::string& name, engine::Color color);
engine::Text* MakeText(engine::GameObject* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                       const std::string& text, float fontSize, engine::Color color);
// A button: a coloured rectangle with a centred label; onClick runs when it is pressed.
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                           const std::string& label, engine::Color color, std::function<void()> onClick);

}  // namespace services
