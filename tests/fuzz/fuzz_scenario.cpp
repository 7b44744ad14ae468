// Fuzzes the scenario parser with the real grammar (every command and condition registered).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_host.h"
#include "app/scenario_runner.h"
#include "platform/engine/log.h"

// Feeds each input to the scenario grammar and discards the resulting script without running it;
// the host and runner are built on the first call and reused afterwards.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<GameHost> host;
  static std::unique_ptr<ScenarioRunner> runner;
  static std::ostringstream out;
  if (!runner) {
    engine::Debug::SetEcho(false);
    HostOptions options;
    options.assetDir = LATERAL_ASSET_DIR;
    GameHooks hooks;
    InstallGameHooks(hooks);
    host = std::make_unique<GameHost>(options, hooks);
    runner = std::make_unique<ScenarioRunner>(*host, out);
  }
  // Built from pointer and length, because the input has no terminating zero and may contain zero
  // bytes.
  const std::string text(reinterpret_cast<const char*>(data), size);
  ScenarioScript script = runner->grammar().Parse(text, "fuzz.scenario");
  (void)script;
  return 0;
}
