// lateral: the game in a window, or headless for scripts and screenshots (see UsageText).
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_host.h"
#include "app/scenario_runner.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/sdl/frontend.h"
#include "platform/sdl/raster_file_cache.h"
#include "platform/services/locale_mapping.h"
#include "platform/services/sqlite_analytics.h"
#include "platform/services/sqlite_store.h"
#include "platform/services/store_files.h"
#include "platform/services/stored_notifications.h"

namespace {

// Without --seed, every headless run starts from this same value, so its random draws repeat from
// one run to the next.
constexpr uint64_t kHeadlessSeed = 1;
constexpr int kStartUpFrames = 60;  // --screenshot and --headless alone: one second after start-up

// Exit code 2 marks a bad command line or a missing assets folder; failures further on exit with
// 1, so a calling script can tell them apart.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "lateral: %s\n\n%s", message.c_str(), UsageText().c_str());
  return 2;
}

// The read finishes before the first line is printed, so whatever it returned reaches stdout even
// if it also set an error. The error then goes to stderr and turns the exit code into 1.
int PrintEvents(const std::string& storePath) {
  std::string error;
  for (const engine::AnalyticsEvent& e : services::ReadAllEvents(storePath, &error))
    std::printf("%s\n", services::FormatEvent(e).c_str());
  if (!error.empty()) std::fprintf(stderr, "lateral: %s\n", error.c_str());
  return error.empty() ? 0 : 1;
}

int PrintNotifications(const std::string& storePath) {
  std::string error;
  for (const services::ScheduledNotification& n : services::ReadSchedule(storePath, &error))
    std::printf("%s\n", services::FormatScheduledNotification(n).c_str());
  if (!error.empty()) std::fprintf(stderr, "lateral: %s\n", error.c_str());
  return error.empty() ? 0 : 1;
}

// After a run with a save file: 1 (and why, on stderr) when progress could not be saved.
int SaveOutcome(const GameHost& host) {
  const std::string failure = host.saveFailure();
  if (failure.empty()) return 0;
  std::fprintf(stderr, "lateral: %s\n", failure.c_str());
  return 1;
}

int RunWindow(GameHost& host, const CommandLine& cl) {
  // The game starts once the window is open (the picture catalogue is read meanwhile).
  bool loaded = false;
  sdl::FrameHooks hooks;
  hooks.start = [&] {
    loaded = host.Start(cl.level);
    return host.pictures();  // read once at start-up, not again by the painter
  };
  hooks.frame = [&](double dt) { host.Frame(dt); };
  hooks.draw = [&](engine::DrawList& list) { engine::BuildDrawList(host.scene(), list); };
  hooks.input = &host.scene().input();
  hooks.screen = [&](const engine::ScreenShape& shape) { host.SetScreen(shape); };
  hooks.onQuit = [&] { host.Save(); };
  hooks.onBackground = [&](bool toBackground) {
    if (toBackground) host.Save();
    if (host.hooks().onBackground) host.hooks().onBackground(host.scene(), toBackground);
  };
  hooks.targetFrameRate = [&] { return host.services().display->targetFrameRate(); };
  hooks.neverSleep = [&] { return host.services().display->neverSleep(); };
  hooks.frameDemand = [&] { return engine::NextFrameDemand(host.scene()); };
  hooks.upcoming = [&] { return host.UpcomingScreen(); };
  hooks.firstFrameShown = [&] { host.FirstFrameShown(); };
  hooks.panels = [&] { return host.ClosedPanels(); };
  sdl::WindowOptions window;
  window.width = cl.windowWidth;
  window.height = cl.windowHeight;
  window.fullscreen = cl.fullscreen;
  window.safeArea = {static_cast<float>(cl.safeTop), static_cast<float>(cl.safeBottom), 0, 0};
  window.exitAfterFirstFrame = cl.exitAfterFirstFrame;
  window.runSeconds = cl.runSeconds;
  window.rasterCacheFolder = sdl::DefaultRasterCacheFolder();
  const int code = sdl::RunWindow(window, host.options().assetDir, std::move(hooks));
  host.Save();
  const int saved = SaveOutcome(host);
  if (code != 0) return code;
  if (!loaded) return 1;  // the player saw the error in the window; scripts see the exit code
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<CommandLine> parsed = ParseCommandLine({argv + 1, argv + argc}, &error);
  if (!parsed) return UsageError(error);
  const CommandLine& cl = *parsed;
  if (cl.help) {
    std::printf("%s", UsageText().c_str());
    return 0;
  }

  // A window run uses the player's save unless told otherwise; a headless run never touches it.
  std::string storePath = cl.storePath;
  if (storePath.empty() && (!cl.headless || cl.printEvents || cl.printNotifications))
    storePath = services::DefaultStorePath();
  if (cl.printEvents || cl.printNotifications) {
    int code = 0;
    if (cl.printEvents) code |= PrintEvents(storePath);
    if (cl.printNotifications) code |= PrintNotifications(storePath);
    return code;
  }
  if (cl.freshStore && !storePath.empty() && !services::RemoveStoreFiles(storePath, &error)) {
    std::fprintf(stderr, "lateral: --fresh-store: %s\n", error.c_str());
    return 1;
  }

  HostOptions options;
  options.headless = cl.headless;
  options.assetDir = FindAssetDir(cl.assetDir, argc > 0 ? argv[0] : "");
  if (options.assetDir.empty())
    return UsageError(cl.assetDir.empty() ? "no assets folder found near the program; name it with --assets DIR"
                                          : "--assets '" + cl.assetDir + "': no such folder");
  options.storePath = storePath;
  options.offline = cl.offline;
  options.firstFrameFirst = !cl.headless && cl.script.empty();
  // Headless runs draw at the size asked for; a window reports its own size every frame.
  if (cl.windowGiven) options.screen = {static_cast<float>(cl.windowWidth), static_cast<float>(cl.windowHeight), {}};
  options.screen.insets = {static_cast<float>(cl.safeTop), static_cast<float>(cl.safeBottom), 0, 0};
  options.languageCode = cl.language;
  if (!cl.language.empty()) options.language = services::LanguageFromLocale(cl.language);

  // The one clock read outside the window loop: a window run's random draws differ each time.
  const uint64_t seed = cl.seed ? *cl.seed
                        : cl.headless ? kHeadlessSeed
                                      : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  engine::Random::InitState(seed);

  GameHooks hooks;
  InstallGameHooks(hooks);
  GameHost host(std::move(options), std::move(hooks));

  if (!cl.script.empty()) {
    ScenarioRunner runner(host, std::cout);
    const int code = runner.RunFile(cl.script);
    host.Save();
    const int saved = SaveOutcome(host);
    return code != 0 ? code : saved;
  }
  if (!cl.headless) return RunWindow(host, cl);

  host.Start(cl.level);
  for (int i = 0; i < kStartUpFrames; ++i) host.Frame();
  host.Save();
  const int saved = SaveOutcome(host);
  if (!cl.screenshot.empty()) {
    // A picture of a level that failed to load still shows the error: worth keeping.
    if (!host.Screenshot(cl.screenshot, &error)) {
      std::fprintf(stderr, "lateral: --screenshot: %s\n", error.c_str());
      return 1;
    }
    return saved;
  }
  const std::string failure = host.loadFailure();
  if (!failure.empty()) std::fprintf(stderr, "lateral: %s\n", failure.c_str());
  return failure.empty() && host.reportedErrors().empty() ? saved : 1;
}
