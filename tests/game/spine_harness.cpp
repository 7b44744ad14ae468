/*
 * Builds a game host from the real game's options and hooks, moves it on in steps of kFrame, and
 * reads its objects, texts, analytics events and sounds back for the tests. Construction seeds the
 * random generator, clears the recorded sound operations and lays the fixture levels over
 * "Levels/", so all three are in place before Start loads the scene. A value given to Preset
 * counts as earlier progress only if it is stored before Start. The lookups by name go through
 * Find, which records a test failure for a missing object, and Active, Scale and Text then return
 * a fallback instead of following the null pointer.
 */
#include "game/spine_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"
#include "platform/headless/recording_audio.h"
#include "support/real_game.h"

namespace fs = std::filesystem;

namespace spine_test {

namespace {

HostOptions Options(const std::string& storePath, std::optional<engine::SystemLanguage> language) {
  HostOptions o = RealGameOptions();
  o.storePath = storePath;
  // With no language given, the one RealGameOptions chose stays in force.
  if (language) o.language = language;
  return o;
}

}  // namespace

const std::string& FixtureLevelDir() {
  // The lambda runs on the first call only, and later calls return the same folder. The process id
  // in its name keeps test processes that run side by side apart.
  static const std::string dir = [] {
    const fs::path out = fs::temp_directory_path() / ("spine_levels_" + std::to_string(getpid()));
    fs::create_directories(out);
    const fs::path source = fs::path(LATERAL_TEST_DIR) / "fixtures" / "spine" / "Level1.json";
    // Overwriting matters when a folder from an earlier process with the same id is still there:
    // copy_file would otherwise throw at the first existing name.
    for (int n = 1; n <= 101; ++n)
      fs::copy_file(source, out / ("Level" + std::to_string(n) + ".json"), fs::copy_options::overwrite_existing);
    return out.string();
  }();
  return dir;
}

SpineGame::SpineGame(const std::string& storePath, std::optional<engine::SystemLanguage> language)
    : host_(Options(storePath, language), RealGameHooks()) {
  // The random state and the list of sound operations are reached through static calls and outlive
  // one game, so both are reset here to keep tests independent of their order.
  engine::Random::InitState(1);
  lateral::SFXMenager::ClearCalledOperations();
  host_.templates().AddOverlay("Levels/", FixtureLevelDir());
}

SpineGame::~SpineGame() = default;

void SpineGame::Preset(const std::string& key, int value) {
  store().SetInt(key, value);
  store().Save();
}

void SpineGame::Start(std::optional<int> level) {
  // A failed ASSERT leaves only this method; the body of the calling test carries on.
  ASSERT_TRUE(host_.Start(level)) << "the main scene did not load";
  ASSERT_TRUE(host_.reportedErrors().empty()) << host_.reportedErrors().front();
}

// Rounds to the nearest frame: 0.8 s is 48 frames, while 0.001 s rounds to 0 and is raised to 1.
void SpineGame::Run(double seconds) { Frames(std::max(1, static_cast<int>(std::lround(seconds / kFrame)))); }

void SpineGame::Frames(int frames) {
  for (int i = 0; i < frames; ++i) host_.Frame(kFrame);
}

lateral::GameManager& SpineGame::gm() {
  EXPECT_NE(lateral::GameManager::Instance, nullptr);
  return *lateral::GameManager::Instance;
}

engine::GameObject* SpineGame::Find(const std::string& name) {
  engine::GameObject* found = nullptr;
  // The level goes first so that a name used both there and elsewhere in the scene gives the
  // level's object.
  if (engine::GameObject* level = host_.levelRoot()) found = level->Find(name);
  if (!found) found = host_.scene().Find(name);
  EXPECT_NE(found, nullptr) << "no object '" << name << "'";
  return found;
}

bool SpineGame::Active(const std::string& name) {
  engine::GameObject* o = Find(name);
  return o && o->activeInHierarchy();
}

engine::Vec3 SpineGame::Scale(const std::string& name) {
  engine::GameObject* o = Find(name);
  return o ? o->transform()->localScale() : engine::Vec3{-1, -1, -1};
}

std::string SpineGame::Text(const std::string& name) {
  engine::GameObject* o = Find(name);
  const engine::Text* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
  EXPECT_NE(t, nullptr) << "no Text on '" << name << "'";
  return t ? t->text : "";
}

void SpineGame::Tap(const std::string& name) {
  engine::GameObject* o = Find(name);
  ASSERT_NE(o, nullptr);
  engine::Vec2 corners[4];
  engine::ScreenCorners(*o, corners);
  // The mean of the corners is the centre even of a turned rectangle: (0,0), (0,10), (20,10) and
  // (20,0) give (10,5).
  const engine::Vec2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
  host_.scene().input().FingerDown(0, centre);
  // The frame in between lets the scene see the finger held before it lifts, and the one after
  // lets the release take effect before the caller looks. A tap therefore costs two frames of game
  // time.
  Frames(1);
  host_.scene().input().FingerUp(0);
  Frames(1);
}

std::vector<std::string> SpineGame::Events() {
  std::vector<std::string> names;
  for (const engine::AnalyticsEvent& e : host_.services().analytics->events()) names.push_back(e.name);
  return names;
}

int SpineGame::EventCount(const std::string& name) {
  const std::vector<std::string> names = Events();
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

std::vector<std::string> SpineGame::Effects() { return host_.services().audio->playedEffects(); }

engine::KeyValueStore& SpineGame::store() { return *host_.services().store; }

headless::RecordingAudio& SpineGame::audio() { return *host_.recordingAudio(); }

}  // namespace spine_test
