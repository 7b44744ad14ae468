// lateral in a browser page: reads the page's address (?level=N, ?lang=CODE), brings the save
// folder in from IndexedDB, then starts the game and hands the frames to the browser.
// main() returns at once; the page keeps running.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <emscripten.h>

#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/web/browser.h"
#include "platform/web/debug_hooks.h"
#include "platform/web/web_app.h"

namespace {

constexpr const char* kSaveFolder = "/save";
constexpr const char* kStorePath = "/save/lateral.db";
constexpr const char* kAssetDir = "/assets";

std::unique_ptr<web::WebApp> app;

EM_JS(void, lateral_js_query, (const char* name, char* buffer, int size), {
  stringToUTF8(new URLSearchParams(location.search).get(UTF8ToString(name)) || "", buffer, size);
});

std::string QueryParameter(const char* name) {
  char value[64] = {};
  lateral_js_query(name, value, sizeof value);
  return value;
}

std::optional<int> StartLevel() {
  const std::string text = QueryParameter("level");
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const long level = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || level < 1 || level > 100000) {
    engine::Debug::LogWarning("?level=" + text + " is not a level number; starting where the save says");
    return std::nullopt;
  }
  return static_cast<int>(level);
}

void RunFrame(void*) { app->Frame(); }

void StartGame() {
  engine::Random::InitState(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  web::WebOptions options;
  options.level = StartLevel();
  options.language = QueryParameter("lang");
  if (options.language.empty()) options.language = web::PreferredLanguage();
  options.storePath = kStorePath;
  options.assetDir = kAssetDir;
  app = std::make_unique<web::WebApp>(options);
  web::SetDebugTarget(app.get());
  if (!app->Open()) return;
  emscripten_set_main_loop_arg(RunFrame, nullptr, 0, 0);  // 0 fps: requestAnimationFrame
}

}  // namespace

int main() {
  web::MountSaveFolder(kSaveFolder, StartGame);
  return 0;
}
