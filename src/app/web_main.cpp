// lateral in a browser page: reads the page's address (?level=N, ?lang=CODE), brings the save
// folder in from IndexedDB, then builds the game as a desktop window run does, with the browser's
// services in place of the desktop's, and hands the frames to the browser (platform/web).
// main() returns at once; the page keeps running.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <emscripten.h>

#include "app/game_host.h"
#include "app/web_debug_hooks.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/web/browser.h"
#include "platform/web/page_loop.h"
#include "platform/web/synced_store.h"
#include "platform/web/web_dialogs.h"
#include "platform/web/web_haptics.h"

namespace {

constexpr const char* kSaveFolder = "/save";  // IDBFS, kept in the browser's IndexedDB
constexpr const char* kStorePath = "/save/lateral.db";
constexpr const char* kAssetDir = "/assets";  // packaged with the page (lateral.data)

// The game and the browser's services, alive as long as the page.
struct WebGame {
  std::unique_ptr<GameHost> host;
  std::unique_ptr<web::SyncedStore> store;
  std::unique_ptr<engine::HapticService> haptics;
  std::unique_ptr<engine::DialogService> dialogs;
  std::unique_ptr<web::PageLoop> loop;
};
WebGame* game = nullptr;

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

// Everything the game wrote reaches IndexedDB: the stored values, the analytics log, reminders.
void SaveAll(GameHost& host) {
  host.Save();
  web::FlushSaveFolder();
}

void StartGame() {
  engine::Random::InitState(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  HostOptions options;
  options.headless = false;
  options.assetDir = kAssetDir;
  options.storePath = kStorePath;
  options.languageCode = QueryParameter("lang");
  if (options.languageCode.empty()) options.languageCode = web::PreferredLanguage();
  options.offline = !web::IsOnline();
  GameHooks gameHooks;
  InstallGameHooks(gameHooks);

  game = new WebGame;
  game->host = std::make_unique<GameHost>(std::move(options), std::move(gameHooks));
  GameHost& host = *game->host;
  // The browser's services in place of the desktop's, before anything of the game runs.
  engine::Services& s = host.services();
  game->store = std::make_unique<web::SyncedStore>(*s.store, [] { web::FlushSaveFolder(); });
  s.store = game->store.get();
  game->haptics = std::make_unique<web::WebHaptics>();
  s.haptics = game->haptics.get();
  game->dialogs = std::make_unique<web::WebDialogs>(host.dialogOverlay());
  s.dialogs = game->dialogs.get();
  host.Start(StartLevel());

  sdl::FrameHooks hooks;
  hooks.frame = [&host](double dt) {
    host.Frame(dt);
    game->store->SaveIfChanged();  // a solved level is on disk before the player can close the tab
  };
  hooks.draw = [&host](engine::DrawList& list) { engine::BuildDrawList(host.scene(), list); };
  hooks.screen = [&host](const engine::ScreenShape& shape) { host.SetScreen(shape); };
  hooks.input = &host.scene().input();
  hooks.onQuit = [&host] { SaveAll(host); };
  hooks.onBackground = [&host](bool toBackground) {
    if (toBackground) SaveAll(host);
    if (host.hooks().onBackground) host.hooks().onBackground(host.scene(), toBackground);
  };
  hooks.targetFrameRate = [&host] { return host.services().display->targetFrameRate(); };
  auto online = [&host](bool reachable) { host.services().reachability->SetReachable(reachable); };
  game->loop = std::make_unique<web::PageLoop>(host.options().assetDir, host.pictures(), std::move(hooks), online);
  SetWebDebugTarget(&host, game->loop.get());
  game->loop->Start();
}

}  // namespace

int main() {
  web::MountSaveFolder(kSaveFolder, StartGame);
  return 0;
}
