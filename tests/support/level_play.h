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

#include <string>

#include "app/game_host.h"
#include "platform/engine/math.h"

namespace engine {
class GameObject;
}

class LevelPlay {
 public:
  // Starts the game at `level` with a fixed random seed and a fresh record of sound operations.
  explicit LevelPlay(int level);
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
  // Whole frames of 1/60 s, at least one.
  void Run(double seconds);

  // Completions reported for the level loaded now (-1 without a game manager).
  int completions() const;
  GameHost& host() { return host_; }

 private:
  GameHost host_;
  bool started_ = false;
};

// The sound manager was asked for this effect since the play began.
bool SoundCalled(const std::string& operation);
