// The real game (main scene, managers, services) run headless for the game-flow tests, with small
// fixture levels in place of the real ones: every "Levels/LevelN" is the fixture level of
// tests/fixtures/spine (a right answer and two wrong ones, through a ChoiceController).
//
//   SpineGame game;
//   game.Preset("PointCounter", 100);   // before Start: the store as a previous run left it
//   game.Start();                        // the scene and one frame of start-up
//   game.Tap("RightAnswer");
//   game.Run(0.8);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "platform/engine/math.h"
#include "platform/engine/services.h"

namespace engine {
class GameObject;
class KeyValueStore;
}  // namespace engine

namespace headless {
class RecordingAudio;
}

namespace lateral {
class GameManager;
}

namespace spine_test {

class SpineGame {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // `storePath` empty: a store in memory. Otherwise a save file that survives this object.
  // `language`: the phone's (English when none).
  explicit SpineGame(const std::string& storePath = "", std::optional<engine::SystemLanguage> language = std::nullopt);
  ~SpineGame();
  SpineGame(const SpineGame&) = delete;
  SpineGame& operator=(const SpineGame&) = delete;

  void Preset(const std::string& key, int value);
  void Start(std::optional<int> level = std::nullopt);
  void Run(double seconds);  // whole frames of 1/60 s, at least one
  void Frames(int frames);

  lateral::GameManager& gm();
  // An object anywhere in the scene (the level first); fails the test when absent.
  engine::GameObject* Find(const std::string& name);
  bool Active(const std::string& name);
  engine::Vec3 Scale(const std::string& name);
  std::string Text(const std::string& name);  // the Text on the object or under it
  // A finger down on the object's centre, a frame, up, a frame.
  void Tap(const std::string& name);

  std::vector<std::string> Events();  // analytics event names, in order
  int EventCount(const std::string& name);
  std::vector<std::string> Effects();  // clips asked of the audio service, in order
  engine::KeyValueStore& store();
  headless::RecordingAudio& audio();
  GameHost& host() { return host_; }

 private:
  GameHost host_;
};

// Copies of the fixture level as Level1 ... Level101 in a folder made once per test run.
const std::string& FixtureLevelDir();

}  // namespace spine_test
