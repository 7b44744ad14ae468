// Sections: asset folder, building (names, config, services), start, frames, errors.
#include "app/game_host.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/register_game.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/log.h"
#include "platform/engine/pictures.h"
#include "platform/headless/desktop_display.h"
#include "platform/headless/fixed_locale.h"
#include "platform/headless/fixed_reachability.h"
#include "platform/headless/logging_haptics.h"
#include "platform/headless/memory_analytics.h"
#include "platform/headless/memory_notifications.h"
#include "platform/headless/memory_store.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/sdl/frontend.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/config_file.h"
#include "platform/services/desktop_reachability.h"
#include "platform/services/dialog_overlay.h"
#include "platform/services/logging_partners.h"
#include "platform/services/sdl_dialogs.h"
#include "platform/services/sdl_locale.h"
#include "platform/services/sqlite_analytics.h"
#include "platform/services/sqlite_store.h"
#include "platform/services/stand_in_ads.h"
#include "platform/services/stored_notifications.h"

#ifndef LATERAL_ASSET_DIR
#define LATERAL_ASSET_DIR ""
#endif

namespace fs = std::filesystem;

// ---- asset folder -------------------------------------------------------------------------------

namespace {

bool IsAssetDir(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "pictures.json", ec) || fs::is_regular_file(dir / "MainScene.json", ec);
}

fs::path ExecutableDir(const std::string& argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) exe = fs::absolute(argv0, ec);
  return exe.parent_path();
}

}  // namespace

std::string FindAssetDir(const std::string& explicitDir, const std::string& argv0) {
  std::error_code ec;
  if (!explicitDir.empty()) return fs::is_directory(explicitDir, ec) ? explicitDir : "";
  for (fs::path dir = ExecutableDir(argv0); !dir.empty(); dir = dir.parent_path()) {
    if (IsAssetDir(dir / "assets")) return (dir / "assets").string();
    if (dir == dir.root_path()) break;
  }
  const fs::path built = LATERAL_ASSET_DIR;
  if (!built.empty() && fs::is_directory(built, ec)) return built.string();
  return "";
}

// ---- building -----------------------------------------------------------------------------------

GameHost::GameHost(HostOptions options, GameHooks hooks) : options_(std::move(options)), hooks_(std::move(hooks)) {
  engine::RegisterEngineTypes(registry_);
  RegisterGameTypes(registry_);
  LoadAssetNames();
  templates_ = std::make_unique<engine::TemplateLibrary>(options_.assetDir, registry_, &assetNames_);
  LoadConfig();
  BuildServices();
  scene_ = std::make_unique<engine::Scene>(registry_, services_, templates_.get());
  scene_->SetScreen(options_.screen);
  scene_->MakeCurrent();
  BuildSceneServices();
}

GameHost::~GameHost() {
  // The scene goes first: its components may still call services while they are destroyed, and
  // the overlays only hold references into it.
  scene_.reset();
}

void GameHost::LoadAssetNames() {
  const fs::path dir = options_.assetDir;
  auto pictures = std::make_shared<engine::PictureCatalogue>();
  std::string error;
  if (pictures->LoadAssetDir(dir.string(), &error)) {
    assetNames_.pictures = pictures->Names();
    pictures_ = std::move(pictures);
  } else {
    ReportError(error);
  }

  // sounds.json: { "effects": { name: file, ... }, "music": { name: file } }
  const fs::path soundsPath = dir / "sounds.json";
  std::ifstream in(soundsPath);
  if (!in) {
    ReportError(soundsPath.string() + ": cannot be read; templates naming sounds will not load");
    return;
  }
  try {
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, true, true);
    for (const char* group : {"effects", "music"})
      if (doc.contains(group) && doc[group].is_object())
        for (const auto& item : doc[group].items()) assetNames_.sounds.push_back(item.key());
  } catch (const nlohmann::json::exception& e) {
    ReportError(soundsPath.string() + ": not valid JSON (" + e.what() + ")");
  }
}

void GameHost::LoadConfig() {
  config_ = std::make_unique<services::ConfigFile>();
  std::vector<std::string> errors;
  // Shipped beside the assets; a window run also reads the player's override file. Headless runs
  // leave the player's file alone, so that every run of a script is the same.
  const fs::path shipped = fs::path(options_.assetDir).parent_path() / "config" / "lateral.json";
  config_->LoadFile(shipped.string(), false, &errors);
  if (!options_.headless) {
    const std::string user = services::DefaultConfigOverridePath();
    if (!user.empty()) config_->LoadFile(user, false, &errors);
  }
  for (const std::string& e : errors) engine::Debug::LogWarning("config: " + e);
}

void GameHost::BuildServices() {
  // The save: a file when one is named (always in a window), else memory only.
  if (!options_.storePath.empty()) {
    // A save named on the command line may sit in a folder not made yet (tests' own stores).
    std::error_code ec;
    const fs::path folder = fs::path(options_.storePath).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    services::StoreOpenResult opened = services::SqliteStore::Open(options_.storePath);
    storeMessage_ = std::move(opened.playerMessage);
    sqliteStore_ = opened.store.get();
    store_ = std::move(opened.store);
  } else {
    store_ = std::make_unique<headless::MemoryStore>();
  }

  auto realTime = [this] { return scene_ ? scene_->time().unscaledTime : 0.0; };
  if (options_.headless) {
    analytics_ = std::make_unique<headless::MemoryAnalytics>(realTime);
    auto recording = std::make_unique<headless::RecordingAudio>();
    recordingAudio_ = recording.get();
    audio_ = std::move(recording);
    const int64_t epoch = options_.headlessEpoch;
    notifications_ = std::make_unique<headless::MemoryNotifications>(
        [this, epoch] { return epoch + static_cast<int64_t>(scene_ ? scene_->time().unscaledTime : 0.0); });
    dialogs_ = std::make_unique<headless::RecordingDialogs>();
    locale_ = std::make_unique<headless::FixedLocale>(options_.language.value_or(engine::SystemLanguage::English));
    reachability_ = std::make_unique<headless::FixedReachability>(!options_.offline);
    ads_ = std::make_unique<services::StandInAds>();  // no screen: each video closes by itself
  } else {
    if (sqliteStore_) {
      analytics_ = std::make_unique<services::SqliteAnalytics>(sqliteStore_->database(), realTime);
      notifications_ = std::make_unique<services::StoredNotifications>(sqliteStore_->database());
    }
    audio_ = sdl::CreateMixerAudio(options_.assetDir);
    locale_ = std::make_unique<services::SdlLocale>(options_.languageCode);
    auto reach = std::make_unique<services::DesktopReachability>();
    reach->SetReachable(!options_.offline);
    reachability_ = std::move(reach);
    // Dialogs and the video stand-in draw into the scene: made once it exists.
  }
  haptics_ = std::make_unique<headless::LoggingHaptics>();
  display_ = std::make_unique<headless::DesktopDisplay>();
  attribution_ = std::make_unique<services::LoggingAttribution>();
  appEvents_ = std::make_unique<services::LoggingAppEvents>();

  services_.store = store_.get();
  services_.analytics = analytics_.get();
  services_.audio = audio_.get();
  services_.haptics = haptics_.get();
  services_.attribution = attribution_.get();
  services_.appEvents = appEvents_.get();
  services_.reachability = reachability_.get();
  services_.notifications = notifications_.get();
  services_.dialogs = dialogs_.get();
  services_.locale = locale_.get();
  services_.display = display_.get();
  services_.config = config_.get();
  services_.ads = ads_.get();
}

void GameHost::BuildSceneServices() {
  if (options_.headless) return;
  adOverlay_ = std::make_unique<services::SceneAdOverlay>(*scene_);
  ads_ = std::make_unique<services::StandInAds>(adOverlay_.get());
  engine::AdService::NextOutcome outcome;
  if (services::ParseAdOutcome(config_->Get("adsNextOutcome", "fill"), &outcome)) ads_->SetNextOutcome(outcome);
  dialogOverlay_ = std::make_unique<services::SceneDialog>(*scene_);
  dialogs_ = std::make_unique<services::SdlDialogs>(dialogOverlay_.get());
  services_.ads = ads_.get();
  services_.dialogs = dialogs_.get();
}

// ---- start --------------------------------------------------------------------------------------

std::shared_ptr<const engine::Template> GameHost::LoadMainScene(std::string* error) {
  if (options_.sceneFile.empty()) return templates_->Load("MainScene", error);
  std::vector<engine::LoadProblem> problems;
  auto tmpl = engine::Template::LoadFile(options_.sceneFile, registry_, &assetNames_, problems);
  if (!tmpl) {
    std::string all;
    for (const engine::LoadProblem& p : problems) all += (all.empty() ? "" : "\n") + p.ToString();
    *error = all.empty() ? options_.sceneFile + ": cannot be loaded" : all;
  }
  return tmpl;
}

void GameHost::SetScreen(const engine::ScreenShape& shape) {
  options_.screen = shape;
  scene_->SetScreen(shape);
}

bool GameHost::Start(std::optional<int> level) {
  if (started_) return true;
  started_ = true;
  scene_->MakeCurrent();
  std::string error;
  std::shared_ptr<const engine::Template> main = LoadMainScene(&error);
  if (main) {
    scene_->Instantiate(main);
    if (level && hooks_.setStartLevel) hooks_.setStartLevel(*scene_, *level);
  } else {
    ReportError("the main scene could not be loaded:\n" + error);
  }
  ShowPendingErrors();
  if (!storeMessage_.empty()) {
    // Not an error of ours to fix, but the player must hear it (a damaged save was restored...).
    engine::Debug::LogWarning(storeMessage_);
    if (hooks_.showError) hooks_.showError(*scene_, storeMessage_);
  }
  Frame();
  return main != nullptr;
}

// ---- frames -------------------------------------------------------------------------------------

void GameHost::Frame(double dt) { scene_->Frame(dt); }

void GameHost::Save() {
  if (store_) store_->Save();
}

bool GameHost::Screenshot(const std::string& pngPath, std::string* error) {
  engine::DrawList list;
  engine::BuildDrawList(*scene_, list);
  return sdl::RenderToPng(list, options_.assetDir, pngPath, error);
}

engine::GameObject* GameHost::levelRoot() {
  return hooks_.currentLevelRoot && scene_ ? hooks_.currentLevelRoot(*scene_) : nullptr;
}

// ---- errors -------------------------------------------------------------------------------------

void GameHost::ReportError(const std::string& message) {
  reportedErrors_.push_back(message);
  // One log line per problem, so that each can be searched for. The log echoes to stderr, which
  // is where the player's view is when the game shows nothing itself.
  std::istringstream lines(message);
  for (std::string line; std::getline(lines, line);) engine::Debug::LogError(line);
  ShowPendingErrors();
}

void GameHost::ShowPendingErrors() {
  // Problems found before the scene starts are shown when it does.
  if (!hooks_.showError || !scene_ || !started_) return;
  while (shownErrors_ < reportedErrors_.size()) hooks_.showError(*scene_, reportedErrors_[shownErrors_++]);
}
