// A scene for the interaction components' tests: engine and game types registered, no services,
// a fixture template parsed from text, and fingers driven frame by frame like a player's.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/event_probe.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"

namespace interaction_test {

class InteractionScene {
 public:
  static constexpr double kFrame = 1.0 / 60;

  InteractionScene();
  ~InteractionScene();

  // Parses and instantiates a template; a template with problems fails the test and gives null.
  engine::GameObject* Load(std::string_view json);

  // The fixture's object or component by name; a missing one ends the test with an exception.
  engine::GameObject& Object(std::string_view name);
  template <class T>
  T& Get(std::string_view name) {
    T* c = Object(name).GetComponent<T>();
    if (!c) throw std::runtime_error("'" + std::string(name) + "' has no such component");
    return *c;
  }
  // What an EventProbe on the object has written down (events and notes), comma-separated.
  std::string Notes(std::string_view probeObject);

  void Frame(double dt = kFrame) { scene->Frame(dt); }
  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }

  // One finger event, then one frame (the event takes effect at the start of that frame).
  void Press(engine::Vec2 screen, int finger = 0);
  void MoveTo(engine::Vec2 screen, int finger = 0);
  void Release(int finger = 0);
  // The centre of an object's rectangle on screen.
  engine::Vec2 ScreenCentre(std::string_view name);

  engine::Registry registry;
  engine::Services services;
  std::unique_ptr<engine::Scene> scene;
};

// A canvas template around the given children (objects' local units are screen pixels from the
// screen's centre, (540, 960)).
std::string OnCanvas(std::string_view children);

}  // namespace interaction_test
