/*
 * Creates positioned and sized scene objects and puts widgets on them. The canvas comes first,
 * since the other builders create children of a given parent and take the scene from it. Fields
 * are filled in before the component goes to InitializeComponent, so it starts with its final
 * colour, text or sorting order. The returned pointers let the caller adjust the widget further.
 */
#include "platform/services/overlay_widgets.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace services {

namespace {
engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject* o = parent->scene().CreateObject(name, parent);
  o->transform()->SetLocalPosition(position);
  o->transform()->SetSize(size);
  return o;
}
}  // namespace

engine::GameObject* MakeOverlayCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  engine::GameObject* root = scene.CreateObject(name);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = sortingOrder;
  scene.InitializeComponent(canvas);
  return root;
}

engine::Image* MakeImage(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                         engine::Vec2 size, engine::Color color) {
  engine::GameObject* o = MakeRect(parent, name, position, size);
  auto* image = o->AddComponent<engine::Image>();
  image->color = color;
  image->preserveAspect = false;
  o->scene().InitializeComponent(image);
  return image;
}

engine::Image* MakeFullScreenImage(engine::GameObject* parent, const std::string& name, engine::Color color) {
  // Position and size are zero because the anchors set next stretch the image from one corner of
  // its parent to the other. It covers the window only when that parent does, as a root canvas
  // would.
  engine::Image* image = MakeImage(parent, name, {0, 0}, {0, 0}, color);
  image->transform()->SetAnchors({0, 0}, {1, 1});  // the whole window, whatever its shape
  return image;
}

engine::Text* MakeText(engine::GameObject* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                       const std::string& text, float fontSize, engine::Color color) {
  engine::GameObject* o = MakeRect(parent, name, position, size);
  auto* label = o->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  o->scene().InitializeComponent(label);
  return label;
}

// The Image and the Button share one object, and the label is a child of the same size at the
// button's origin, which keeps the text inside it. The child's name is derived: "buttonCloseVideo"
// gets "buttonCloseVideoLabel". The label's ink is fixed and dark, so `color` has to be light for
// the text to be readable.
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                           const std::string& label, engine::Color color, std::function<void()> onClick) {
  engine::Image* image = MakeImage(parent, name, position, size, color);
  engine::GameObject* o = image->gameObject();
  auto* button = o->AddComponent<engine::Button>();
  button->onClick.AddListener(std::move(onClick));
  o->scene().InitializeComponent(button);
  engine::Text* text = MakeText(o, name + "Label", {0, 0}, size, label, 48, engine::Color{0.1f, 0.1f, 0.12f, 1});
  text->bold = true;
  return button;
}

}  // namespace services
