// Fuzzes the scenario parser with the real grammar (every command and condition registered), then
// plays a script that parses on a fresh headless game for at most a few seconds of frames.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_host.h"
#include "app/scenario_runner.h"
#include "platform/engine/log.h"

namespace {

constexpr int kFrameBudget = 180;  // three seconds of play per input

HostOptions FuzzOptions() {
  HostOptions options;
  options.assetDir = LATERAL_ASSET_DIR;
  return options;
}

GameHooks FuzzHooks() {
  GameHooks hooks;
  InstallGameHooks(hooks);
  return hooks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<GameHost> grammarHost;
  static std::unique_ptr<ScenarioRunner> grammarRunner;
  static std::ostringstream out;
  if (!grammarRunner) {
    engine::Debug::SetEcho(false);
    grammarHost = std::make_unique<GameHost>(FuzzOptions(), FuzzHooks());
    grammarRunner = std::make_unique<ScenarioRunner>(*grammarHost, out);
  }
  engine::Debug::ClearLines();
  out.str("");
  const std::string text(reinterpret_cast<const char*>(data), size);
  ScenarioScript script = grammarRunner->grammar().Parse(text, "fuzz.scenario");
  if (!script.errors.empty()) return 0;

  // A script starts the game once, so each one gets a game of its own.
  GameHost host(FuzzOptions(), FuzzHooks());
  ScenarioRunner runner(host, out);
  runner.SetSkipScreenshots(true);
  int frames = 0;
  runner.SetFrameRunner([&](double dt) {
    if (++frames > kFrameBudget) throw ScenarioError("the fuzzing budget of frames is spent");
    host.Frame(dt);
  });
  runner.RunText(text, "fuzz.scenario", "/nonexistent");
  return 0;
}
