// One real level played through the whole game (main scene, managers, the level's own template),
// headless, with a finger driven frame by frame. For tests that look at what a scenario script
// cannot see: where objects end up, how they turn, which picture shows.
//
//   LevelPlay play(23);
//   ASSERT_TRUE(play.started());
//   play.Press(play.Centre("holdArea"));
//   play.Run(2);
//   EXPECT_TRUE(play.Object("matrixLeanUp").activeSelf());
#pragma once

#include <stdexcept>
#include <string>

#include "app/game_host.h"
#include "platform/engine/math.h"

#include "platform/engine/game_object.h"

namespace engine {
class Input;
}

class LevelPlay {
 public:
  // Starts the game at `level` with a quiet log, a fixed random seed and a fresh record of sound
  // operations.
  explicit LevelPlay(int level);
  ~LevelPlay();
  LevelPlay(const LevelPlay&) = delete;
  LevelPlay& operator=(const LevelPlay&) = delete;
  // The level loaded without a loading problem.
  bool started() const { return started_; }

  // An object of the level (else anywhere in the scene); throws when there is none.
  engine::GameObject& Object(const std::string& name);
  engine::Vec3 Local(const std::string& name);
  engine::Vec3 Scale(const std::string& name);
  engine::Vec3 Angles(const std::string& name);
  // The centre of the object's rectangle on screen.
  engine::Vec2 Centre(const std::string& name);

  // One finger event, then one frame.
  void Press(engine::Vec2 screen);
  void MoveTo(engine::Vec2 screen);
  void Release();
  void Tap(const std::string& name);
  // Presses at `at` and moves the finger just past the drag threshold: the drag has begun (an
  // object takes its offset to the finger here) and nothing has moved yet. Returns the finger.
  engine::Vec2 StartDrag(engine::Vec2 at);
  // Press on the object, slide to `to` in `steps` frames, let go.
  void Drag(const std::string& name, engine::Vec2 to, int steps = 6);
  // A finger pressed on the object and moved by `by` over `seconds`, still held.
  void PressAndMove(const std::string& name, engine::Vec2 by, double seconds = 0.3);
  // Whole frames of 1/60 s, at least one.
  void Run(double seconds);

  // Completions reported for the level loaded now (-1 without a game manager).
  int completions() const;
  GameHost& host() { return host_; }
  engine::Input& input();

  // The script component of the level loaded now; throws when there is none.
  template <class T>
  T& Script() {
    T* script = host_.levelRoot() ? host_.levelRoot()->GetComponent<T>() : nullptr;
    if (!script) throw std::runtime_error("the level script is not loaded");
    return *script;
  }

 private:
  GameHost host_;
  bool started_ = false;
};

// How often the sound manager was asked for this effect since the play began.
int TimesCalled(const std::string& operation);
inline bool SoundCalled(const std::string& operation) { return TimesCalled(operation) > 0; }
