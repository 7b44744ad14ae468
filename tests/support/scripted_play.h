// A gtest fixture that plays the real game through scenario lines, so every touch takes the same
// way as a player's, and then lets the test look at what a scenario cannot see (where an object
// rests, what a level script counts).
//
//   TEST_F(ScriptedPlay, CuffSlidesUp) {
//     Play("start level 13\n");
//     DragBy("draggableSprite", 0, 60);
//     EXPECT_TRUE(Script<lateral::Level13>().evidenceFound());
//   }
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "app/game_host.h"
#include "app/scenario_runner.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "support/real_game.h"

class ScriptedPlay : public ::testing::Test {
 protected:
  // Quiet log, a fixed random seed and a fresh record of sound operations.
  ScriptedPlay();
  ~ScriptedPlay() override;

  // Runs scenario lines; the test stops at the first one that fails.
  void Play(const std::string& lines);
  engine::GameObject& Object(const std::string& name) { return runner.RequireObject(name); }
  engine::Vec3 LocalPosition(const std::string& name) { return Object(name).transform()->localPosition(); }
  // Drags the object by (dx, dy) once the drag has begun: the finger first goes the drag
  // threshold straight up (the object does not move yet), then (dx, dy) further, lets go and
  // waits `settle` seconds.
  void DragBy(const std::string& name, float dx, float dy, double settle = 0.6);

  // The script component of the level loaded now; throws when there is none.
  template <class T>
  T& Script() {
    T* script = host.levelRoot() ? host.levelRoot()->GetComponent<T>() : nullptr;
    if (!script) throw std::runtime_error("the level script is not loaded");
    return *script;
  }

  GameHost host{RealGameOptions(), RealGameHooks()};
  std::ostringstream out;
  ScenarioRunner runner{host, out};
};
