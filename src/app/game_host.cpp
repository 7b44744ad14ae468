// Sections: asset folder, building (names, config, services), start, frames, errors.
#include "app/game_host.h"

#include <filesystem>
#include <future>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/register_game.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/json_text.h"
#include "platform/engine/localised_text.h"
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
#include "platform/sdl/font_lookup.h"
#include "platform/sdl/frontend.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/config_file.h"
#include "platform/services/desktop_reachability.h"
#include "platform/services/dialog_overlay.h"
#include "platform/services/logging_partners.h"
#include "platform/services/sdl_dialogs.h"
#include "platform/services/sdl_locale.h"
#include "platform/services/sqlite_analytics.h"
#include "platform/services/sqlite_database.h"
#include "platform/services/sqlite_store.h"
#include "platform/services/stand_in_ads.h"
#include "platform/services/stored_notifications.h"
#include "strings/string_tables.h"

#ifndef LATERAL_ASSET_DIR
// Lets the code build when no folder is defined; FindAssetDir skips the empty path.
#define LATERAL_ASSET_DIR ""
#endif

namespace fs = std::filesystem;

// ---- asset folder -------------------------------------------------------------------------------

namespace {

// Either file is enough. The error_code overloads make a missing or unreadable folder a plain "no"
// where the others would throw.
bool IsAssetDir(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "pictures.json", ec) || fs::is_regular_file(dir / "MainScene.json", ec);
}

fs::path ExecutableDir(const std::string& argv0) {
  std::error_code ec;
  // On Linux this link names the running binary however it was started. argv0 is the fallback, and
  // a relative one is resolved against the current folder.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) exe = fs::absolute(argv0, ec);
  return exe.parent_path();
}

}  // namespace

std::string WithoutTrailingSlash(std::string dir) {
  // "assets/" and "assets" are one folder; the configuration beside it is found from its parent.
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string FindAssetDir(const std::string& explicitDir, const std::string& argv0) {
  std::error_code ec;
  if (!explicitDir.empty()) return fs::is_directory(explicitDir, ec) ? WithoutTrailingSlash(explicitDir) : "";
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
  options_.assetDir = WithoutTrailingSlash(options_.assetDir);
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
  if (readingAhead_.valid()) fontLookupStarted_ = fontLookupStarted_ || readingAhead_.get().fontLookupStarted;
  if (fontLookupStarted_) sdl::StopFontLookup();
}

GameHost::ReadAhead GameHost::ReadPictures(const std::string& assetDir) {
  ReadAhead read;
  auto pictures = std::make_shared<engine::PictureCatalogue>();
  if (pictures->LoadAssetDir(assetDir, &read.error)) read.catalogue = std::move(pictures);
  return read;
}

// On the loading thread: the catalogue, then what the window's first frame needs next (the
// font lookup's configuration and the main scene's template, checked against the same names).
// Only what is handed in and the registry, which no longer changes, are read here.
GameHost::ReadAhead GameHost::ReadStartUp(const std::string& assetDir, std::vector<std::string> sounds) const {
  ReadAhead read = ReadPictures(assetDir);
  read.fontLookupStarted = true;
  sdl::StartFontLookup();  // no font set exists before Start(), which waits for this
  if (!read.catalogue) return read;
  engine::AssetNames names;
  names.pictures = read.catalogue->Names();
  names.sounds = std::move(sounds);
  engine::TemplateLibrary library(assetDir, registry_, &names);
  read.mainScene = library.Load("MainScene", &read.mainSceneError);
  return read;
}

void GameHost::TakeReadAhead(ReadAhead read) {
  fontLookupStarted_ = fontLookupStarted_ || read.fontLookupStarted;
  if (!read.catalogue) {
    ReportError(read.error);
    return;
  }
  assetNames_.pictures = read.catalogue->Names();
  pictures_ = std::move(read.catalogue);
  mainSceneReadAhead_ = std::move(read.mainScene);
  mainSceneReadAheadError_ = std::move(read.mainSceneError);
}

void GameHost::AwaitReadAhead() {
  if (readingAhead_.valid()) TakeReadAhead(readingAhead_.get());
}

void GameHost::LoadAssetNames() {
  const fs::path dir = options_.assetDir;
  LoadSoundNames();
  // The catalogue is a megabyte of JSON: a window reads it (and the main scene) while SDL opens
  // the window.
  if (options_.firstFrameFirst) {
    try {
      readingAhead_ = std::async(std::launch::async, &GameHost::ReadStartUp, this, dir.string(), assetNames_.sounds);
      return;
    } catch (const std::system_error&) {
      // No thread to be had: read it now.
    }
  }
  TakeReadAhead(ReadPictures(dir.string()));
}

void GameHost::LoadSoundNames() {
  // sounds.json: { "effects": { name: file, ... }, "music": { name: file } }
  const fs::path soundsPath = fs::path(options_.assetDir) / "sounds.json";
  std::string text, error;
  nlohmann::json doc;
  if (!engine::ReadTextFile(soundsPath.string(), &text, &error)) {
    ReportError(soundsPath.string() + ": " + error + "; templates naming sounds will not load");
    return;
  }
  if (!engine::ParseJson(text, &doc, &error)) {
    ReportError(soundsPath.string() + ": " + error);
    return;
  }
  if (!doc.is_object()) return;
  for (const char* group : {"effects", "music"})
    if (doc.contains(group) && doc[group].is_object())
      for (const auto& item : doc[group].items()) assetNames_.sounds.push_back(item.key());
}

void GameHost::LoadConfig() {
  config_ = std::make_unique<services::ConfigFile>();
  std::vector<std::string> errors;
  // Shipped beside the assets; a window run also reads the player's override file. Headless runs
  // leave the player's file alone, so that every run of a script is the same.
  const fs::path shipped = fs::path(options_.assetDir).parent_path() / "config" / "lateral.json";
  // With assets in /opt/game/assets this reads /opt/game/config/lateral.json.
  config_->LoadFile(shipped.string(), false, &errors);
  if (!options_.headless) {
    const std::string user = services::DefaultConfigOverridePath();
    if (!user.empty()) config_->LoadFile(user, false, &errors);
  }
  // Configuration problems are only warnings in the log: they do not enter reportedErrors_ and are
  // not shown to the player.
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
    storeNotices_ = std::move(opened.notices);
    sqliteStore_ = opened.store.get();
    if (options_.firstFrameFirst) sqliteStore_->HoldSaves();
    store_ = std::move(opened.store);
  } else {
    store_ = std::make_unique<headless::MemoryStore>();
  }

  auto realTime = [this] { return scene_ ? scene_->time().unscaledTime : 0.0; };
  // Analytics and reminders go into the save file whenever there is one, headless too: a scripted
  // run with --store leaves behind what --events and --notifications show, as a window run does.
  if (sqliteStore_) {
    auto analytics = std::make_unique<services::SqliteAnalytics>(sqliteStore_->database(), realTime);
    sqliteAnalytics_ = analytics.get();
    analytics_ = std::move(analytics);
  }
  if (options_.headless) {
    if (!analytics_) analytics_ = std::make_unique<headless::MemoryAnalytics>(realTime);
    auto recording = std::make_unique<headless::RecordingAudio>();
    recordingAudio_ = recording.get();
    audio_ = std::move(recording);
    // The headless clock starts at a fixed date, so the reminders' times are the same every run.
    const int64_t epoch = options_.headlessEpoch;
    auto clock = [this, epoch] { return epoch + static_cast<int64_t>(scene_ ? scene_->time().unscaledTime : 0.0); };
    if (sqliteStore_) notifications_ = std::make_unique<services::StoredNotifications>(sqliteStore_->database(), clock);
    else notifications_ = std::make_unique<headless::MemoryNotifications>(clock);
    dialogs_ = std::make_unique<headless::RecordingDialogs>();
    locale_ = std::make_unique<headless::FixedLocale>(options_.language.value_or(engine::SystemLanguage::English));
    reachability_ = std::make_unique<headless::FixedReachability>(!options_.offline);
    ads_ = std::make_unique<services::StandInAds>();  // no screen: each video closes by itself
  } else {
    if (sqliteStore_) notifications_ = std::make_unique<services::StoredNotifications>(sqliteStore_->database());
    if (options_.firstFrameFirst) {
      auto mixer = std::make_unique<sdl::MixerAudio>(options_.assetDir, false);
      mixerAudio_ = mixer.get();
      audio_ = std::move(mixer);
    } else {
      audio_ = sdl::CreateMixerAudio(options_.assetDir);
    }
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

  // The texts of the phone's language; a missing table is the translators' to fill, not the player's.
  std::vector<std::string> problems;
  texts_ = lateral::StringTables::Load((fs::path(options_.assetDir) / "strings").string(),
                                       lateral::StringTableCode(locale_->systemLanguage()), problems);
  for (const std::string& p : problems) engine::Debug::LogWarning("strings: " + p);
  services_.texts = texts_.get();
}

void GameHost::BuildSceneServices() {
  if (options_.headless) return;
  // Each overlay is made before the service that draws through it, because the service receives a
  // plain pointer to it.
  adOverlay_ = std::make_unique<services::SceneAdOverlay>(*scene_);
  ads_ = std::make_unique<services::StandInAds>(adOverlay_.get());
  engine::AdService::NextOutcome outcome;
  // A value that cannot be parsed leaves the outcome StandInAds starts with.
  if (services::ParseAdOutcome(config_->Get("adsNextOutcome", "fill"), &outcome)) ads_->SetNextOutcome(outcome);
  dialogOverlay_ = std::make_unique<services::SceneDialog>(*scene_);
  dialogs_ = std::make_unique<services::SdlDialogs>(dialogOverlay_.get());
  // BuildServices copied these two while they were null, so they are set again.
  services_.ads = ads_.get();
  services_.dialogs = dialogs_.get();
}

// ---- start --------------------------------------------------------------------------------------

std::shared_ptr<const engine::Template> GameHost::LoadMainScene(std::string* error) {
  if (options_.sceneFile.empty() && mainSceneReadAhead_) return std::move(mainSceneReadAhead_);
  if (options_.sceneFile.empty() && !mainSceneReadAheadError_.empty()) {
    *error = std::move(mainSceneReadAheadError_);
    mainSceneReadAheadError_.clear();
    return nullptr;
  }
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
  AwaitReadAhead();
  started_ = true;
  scene_->MakeCurrent();
  std::string error;
  std::shared_ptr<const engine::Template> main = LoadMainScene(&error);
  mainSceneLoaded_ = main != nullptr;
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
    const std::string shown = services::NoticeMessage(storeNotices_, services_.texts);
    if (hooks_.showError) hooks_.showError(*scene_, shown.empty() ? storeMessage_ : shown);
    // A save that cannot be written at all was just explained; failed saves need not be again.
    if (sqliteStore_ && !sqliteStore_->persistent()) toldSaveProblem_ = true;
  }
  Frame();
  return main != nullptr;
}

// ---- frames -------------------------------------------------------------------------------------

void GameHost::Frame(double dt) {
  scene_->Frame(dt);
  // Until the first frame is shown, everything waits for the one write after it.
  if (sqliteStore_ && sqliteStore_->savesHeld()) return;
  if (sqliteAnalytics_) sqliteAnalytics_->FlushIfDue();
  if (sqliteStore_) {
    // This frame's reminder writes, in one transaction.
    if (int rc = sqliteStore_->database()->CommitBatch())
      engine::Debug::LogWarning("store: reminder schedule not written (" + services::ErrorText(rc) + ")");
  }
  TellSaveProblem();
}

void GameHost::FirstFrameShown() {
  ReleaseHeldSaves();
  if (mixerAudio_) mixerAudio_->OpenDevice();
}

void GameHost::ReleaseHeldSaves() {
  if (!sqliteStore_ || !sqliteStore_->savesHeld()) return;
  sqliteStore_->ReleaseSaves();
  // The reminder writes of the start-up, when no save came to take them along.
  if (int rc = sqliteStore_->database()->CommitBatch())
    engine::Debug::LogWarning("store: reminder schedule not written (" + services::ErrorText(rc) + ")");
  if (started_) TellSaveProblem();
}

void GameHost::Save() {
  ReleaseHeldSaves();  // a save asked for before the first frame (the window went to the background)
  if (store_) store_->Save();
  if (started_) TellSaveProblem();
}

void GameHost::TellSaveProblem() {
  if (!sqliteStore_ || toldSaveProblem_ || sqliteStore_->saveProblem().empty() || !scene_) return;
  toldSaveProblem_ = true;
  constexpr const char* kFailing =
      "Your progress can't be saved right now ({reason}). You can keep playing; the game tries again at every save.";
  const engine::TextArgs args{{"reason", sqliteStore_->saveProblem()}};
  engine::Debug::LogWarning(engine::FillPlaceholders(kFailing, args));
  if (hooks_.showError) hooks_.showError(*scene_, engine::Localised(services_.texts, "ui.save.failing", kFailing, args));
}

std::string GameHost::saveFailure() const {
  if (!sqliteStore_) return "";
  const std::string problem = sqliteStore_->saveProblem();
  return problem.empty() ? "" : sqliteStore_->path() + ": progress not saved (" + problem + ")";
}

std::string GameHost::loadFailure() {
  if (!started_) return "";
  if (!mainSceneLoaded_) return "the main scene could not be loaded";
  if (hooks_.levelLoadError && scene_) {
    const std::string level = hooks_.levelLoadError(*scene_);
    if (!level.empty()) return level;
  }
  return "";
}

bool GameHost::Screenshot(const std::string& pngPath, std::string* error) {
  engine::DrawList list;
  // Draws the scene as it stands: no frame is run, so taking a picture does not advance the game's
  // time.
  engine::BuildDrawList(*scene_, list);
  return sdl::RenderToPng(list, options_.assetDir, pngPath, error);
}

services::InGameDialog* GameHost::dialogOverlay() const { return dialogOverlay_.get(); }

engine::GameObject* GameHost::levelRoot() {
  return hooks_.currentLevelRoot && scene_ ? hooks_.currentLevelRoot(*scene_) : nullptr;
}

const engine::DrawList* GameHost::UpcomingScreen() {
  const int level = hooks_.upcomingLevel && scene_ ? hooks_.upcomingLevel(*scene_) : 0;
  if (level <= 0) {
    upcomingLevel_ = 0;
    return nullptr;
  }
  if (level != upcomingLevel_) {
    upcomingLevel_ = level;
    upcomingScreen_.items.clear();
    engine::GameObject* current = levelRoot();
    engine::GameObject* area = current ? current->parent() : nullptr;
    if (!area) return nullptr;
    // Under the game area, for the same placement as the real one, but never shown: the holder
    // is inactive, so its level's components awake (they lay themselves out) and nothing else.
    engine::GameObject* holder = scene_->CreateObject("UpcomingLevel", area);
    holder->SetActive(false);
    std::string error;
    if (engine::GameObject* root = scene_->InstantiateResource("Levels/Level" + std::to_string(level), holder, &error)) {
      engine::BuildDrawListOf(*holder, upcomingScreen_);
      // The labels the level's start will change outside it (its question, the level number),
      // with the words they will say; the rest of the screen stays as it is.
      if (hooks_.upcomingLabels)
        for (const auto& [label, text] : hooks_.upcomingLabels(*scene_, *root, level)) {
          engine::DrawList one;
          engine::BuildDrawListOf(*label, one);
          for (engine::DrawItem& item : one.items)
            if (item.kind == engine::DrawItem::Kind::Text && item.source == label) {
              item.text = text;
              item.clip = -1;
              upcomingScreen_.items.push_back(std::move(item));
            }
        }
    }
    scene_->Destroy(holder);
  }
  return upcomingScreen_.items.empty() ? nullptr : &upcomingScreen_;
}

const engine::DrawList* GameHost::ClosedPanels() {
  if (!started_ || !scene_ || !hooks_.panels) return nullptr;
  const engine::ScreenShape& shape = scene_->screen().shape;
  if (!panelsShape_ || !(*panelsShape_ == shape)) {
    panelsShape_ = shape;
    closedPanels_.items.clear();
    closedPanels_.clips.clear();
    engine::DrawList one;
    for (const engine::GameObject* panel : hooks_.panels(*scene_)) {
      engine::BuildDrawListOf(*panel, one, /*withHidden=*/true);
      const int clipBase = static_cast<int>(closedPanels_.clips.size());
      for (engine::DrawItem& item : one.items) {
        if (item.clip >= 0) item.clip += clipBase;
        closedPanels_.items.push_back(std::move(item));
      }
      closedPanels_.clips.insert(closedPanels_.clips.end(), one.clips.begin(), one.clips.end());
    }
  }
  return closedPanels_.items.empty() ? nullptr : &closedPanels_;
}

// ---- errors -------------------------------------------------------------------------------------

void GameHost::ReportError(const std::string& message) {
  // The message is stored whole and split only for the log: "a\nb" makes two log lines but one
  // entry and one call of showError.
  reportedErrors_.push_back(message);
  // One log line per problem, so that each can be searched for. The log echoes to stderr, which
  // is where the player's view is when the game shows nothing itself.
  std::istringstream lines(message);
  for (std::string line; std::getline(lines, line);) engine::Debug::LogError(line);
  ShowPendingErrors();
}

// shownErrors_ counts the entries already handed to the hook, so each is shown once and in order,
// however often this is called. Without a hook nothing is marked as shown, and the log is the only
// output.
void GameHost::ShowPendingErrors() {
  // Problems found before the scene starts are shown when it does.
  if (!hooks_.showError || !scene_ || !started_) return;
  while (shownErrors_ < reportedErrors_.size()) hooks_.showError(*scene_, reportedErrors_[shownErrors_++]);
}
