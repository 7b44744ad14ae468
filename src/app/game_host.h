// Everything one run of the game needs, built in one place: the registry of component classes,
// the services (recording ones headless, desktop ones in a window), the asset catalogues' names
// for template checks, the template library and the scene. Start() creates the main scene from
// its template and runs start-up; Frame() runs one frame.
//
// Loading errors never end the run: the message (file, object path, field) goes to the log and to
// the game's showError hook (stderr when the game has none), and the host keeps running whatever
// did load.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_hooks.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/pictures.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/template.h"

namespace services {
struct StoreNotice;
class ConfigFile;
class SqliteAnalytics;
class SqliteStore;
class StandInAds;
class SceneAdOverlay;
class SceneDialog;
class InGameDialog;
}  // namespace services

namespace headless {
class RecordingAudio;
}

namespace sdl {
class MixerAudio;
}

struct HostOptions {
  bool headless = true;                 // recording services, no device is touched
  std::string assetDir;                 // where MainScene.json, Levels/, pictures.json... are
  std::string storePath;                // the save file; empty keeps values in memory only
  std::string sceneFile;                // a scene template file instead of the "MainScene" resource
  std::optional<engine::SystemLanguage> language;  // the phone's language; none: the system's
  std::string languageCode;             // what `language` was read from (window runs hand it to SDL)
  bool offline = false;                 // network reachability starts off
  // The window's size and safe-area insets (engine/screen.h); headless runs draw screenshots at
  // this size. The reference 1080 x 1920 unless told otherwise.
  engine::ScreenShape screen;
  // Headless runs: the wall clock the notifications see at the first frame (seconds since the
  // epoch; 2025-01-01T09:00:00Z); it advances with the run's real time.
  int64_t headlessEpoch = 1735722000;
  // Window runs: the first frame comes first. The picture catalogue and the main scene's
  // template are read on a thread of their own while the window opens (Start(), and whatever
  // reads the catalogue or the templates, waits for them); nothing is written to the save file
  // (SqliteStore::HoldSaves) and the audio device stays closed until FirstFrameShown(), so the
  // first frame waits for no disk sync and no sound server.
  bool firstFrameFirst = false;
};

class GameHost {
 public:
  static constexpr double kHeadlessFrame = 1.0 / 60;

  GameHost(HostOptions options, GameHooks hooks);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Use this scene template file instead of the "MainScene" resource (before Start).
  void SetSceneFile(std::string path) { options_.sceneFile = std::move(path); }
  // The window (or browser canvas) changed size or safe area: the layout follows at once. Size
  // and insets in one unit, any (pixels, points, CSS pixels). The browser front end calls this
  // with the canvas's size and the page's safe-area insets; the desktop window every frame.
  void SetScreen(const engine::ScreenShape& shape);
  // Creates the main scene's objects, applies the start level (if any) through the game's hook and
  // runs one frame. False when the main scene could not be loaded (reported; the host still runs).
  bool Start(std::optional<int> level = std::nullopt);
  bool started() const { return started_; }
  void Frame(double dt = kHeadlessFrame);
  // The front end has the first frame on screen: the start-up's writes (first-run values,
  // reminders, events) go to disk now, in one transaction, then the session's backup; the
  // audio device opens.
  void FirstFrameShown();
  // Writes the stored values and the waiting analytics events to disk (quit, going to the
  // background).
  void Save();
  // Why this run's progress is not (all) on disk, naming the file: the save file could not be
  // opened for writing, or the last save failed. Empty while saves work, or without a save file.
  std::string saveFailure() const;
  // What went wrong loading the main scene or the level now shown; empty when both loaded.
  std::string loadFailure();
  // Draws the current frame into a PNG file; false with the reason in *error.
  bool Screenshot(const std::string& pngPath, std::string* error);

  // Logs a loading problem and shows it to the player.
  void ReportError(const std::string& message);
  const std::vector<std::string>& reportedErrors() const { return reportedErrors_; }

  engine::Scene& scene() { return *scene_; }
  engine::Services& services() { return services_; }
  const engine::Registry& registry() const { return registry_; }
  const engine::AssetNames& assetNames() {
    AwaitReadAhead();
    return assetNames_;
  }
  // The picture catalogue read at start-up (the window's painter draws from the same one).
  std::shared_ptr<const engine::PictureCatalogue> pictures() {
    AwaitReadAhead();
    return pictures_;
  }
  // Where resource paths resolve (AddOverlay points "Levels/" at fixture levels).
  engine::TemplateLibrary& templates() {
    AwaitReadAhead();
    return *templates_;
  }
  const HostOptions& options() const { return options_; }
  const GameHooks& hooks() const { return hooks_; }
  // The level object now loaded, as the game reports it (null without the hook or a level).
  engine::GameObject* levelRoot();
  // What the next level will draw, while the game knows which one comes (see
  // GameHooks::upcomingLevel); null at other times. Made once per level from a hidden copy of the
  // level that is gone at the end of the next frame: no component of it starts or updates.
  const engine::DrawList* UpcomingScreen();
  // What the panels a player has not opened yet show when they open (GameHooks::panels), made
  // after the first frame and again when the screen changes shape; null before the start and
  // without panels. A window prepares it in idle moments, so that opening a panel costs what any
  // frame costs.
  const engine::DrawList* ClosedPanels();
  // Window runs: the game's own dialog panel (a front end's dialog service shows dialogs in it).
  services::InGameDialog* dialogOverlay() const;
  // Headless only: what was played (null in a window run).
  headless::RecordingAudio* recordingAudio() const { return recordingAudio_; }

 private:
  // What the start-up reads ahead (on the loading thread, or at once: then the catalogue only).
  struct ReadAhead {
    std::shared_ptr<engine::PictureCatalogue> catalogue;  // null when it could not be read
    std::string error;
    std::shared_ptr<const engine::Template> mainScene;    // null: not read ahead, or failed
    std::string mainSceneError;                           // why it failed
    bool fontLookupStarted = false;                       // stopped when the host goes
  };
  static ReadAhead ReadPictures(const std::string& assetDir);
  ReadAhead ReadStartUp(const std::string& assetDir, std::vector<std::string> sounds) const;
  void LoadAssetNames();
  void LoadSoundNames();
  void TakeReadAhead(ReadAhead read);
  void AwaitReadAhead();  // the catalogue's names are in assetNames_ after this
  void LoadConfig();
  void BuildServices();
  void BuildSceneServices();  // the ones that draw into the scene (window runs)
  std::shared_ptr<const engine::Template> LoadMainScene(std::string* error);
  void ShowPendingErrors();
  void TellSaveProblem();
  void ReleaseHeldSaves();

  HostOptions options_;
  GameHooks hooks_;
  engine::Registry registry_;
  engine::AssetNames assetNames_;
  std::shared_ptr<engine::PictureCatalogue> pictures_;
  std::future<ReadAhead> readingAhead_;  // valid while the loading thread reads
  std::shared_ptr<const engine::Template> mainSceneReadAhead_;
  std::string mainSceneReadAheadError_;
  bool fontLookupStarted_ = false;
  std::unique_ptr<engine::TemplateLibrary> templates_;
  engine::Services services_;
  // The service objects behind services_ (declared before the scene, so they outlive it).
  std::unique_ptr<engine::KeyValueStore> store_;
  std::unique_ptr<engine::AnalyticsService> analytics_;
  std::unique_ptr<engine::AudioService> audio_;
  std::unique_ptr<engine::HapticService> haptics_;
  std::unique_ptr<services::StandInAds> ads_;
  std::unique_ptr<engine::AttributionService> attribution_;
  std::unique_ptr<engine::AppEventService> appEvents_;
  std::unique_ptr<engine::Reachability> reachability_;
  std::unique_ptr<engine::NotificationService> notifications_;
  std::unique_ptr<engine::DialogService> dialogs_;
  std::unique_ptr<engine::LocaleService> locale_;
  std::unique_ptr<engine::DisplayService> display_;
  std::unique_ptr<services::ConfigFile> config_;
  std::unique_ptr<engine::TextService> texts_;
  std::unique_ptr<services::SceneAdOverlay> adOverlay_;
  std::unique_ptr<services::SceneDialog> dialogOverlay_;
  std::unique_ptr<engine::Scene> scene_;  // destroyed first (see ~GameHost)

  std::string storeMessage_;  // the store's word to the player after opening, shown at start
  std::vector<services::StoreNotice> storeNotices_;  // the same, sentence by sentence, for translation
  headless::RecordingAudio* recordingAudio_ = nullptr;
  sdl::MixerAudio* mixerAudio_ = nullptr;  // opened by FirstFrameShown (firstFrameFirst)
  services::SqliteStore* sqliteStore_ = nullptr;
  services::SqliteAnalytics* sqliteAnalytics_ = nullptr;
  bool mainSceneLoaded_ = false;
  bool toldSaveProblem_ = false;  // once per session
  std::vector<std::string> reportedErrors_;
  size_t shownErrors_ = 0;
  bool started_ = false;
  int upcomingLevel_ = 0;
  engine::DrawList upcomingScreen_;
  std::optional<engine::ScreenShape> panelsShape_;  // the shape ClosedPanels was made for
  engine::DrawList closedPanels_;
};

// The assets folder: `explicitDir` if given, else the first "assets" folder (holding pictures.json
// or MainScene.json) in the executable's folder or above it, else the one the build names.
// Empty when none exists.
std::string FindAssetDir(const std::string& explicitDir, const std::string& argv0);
// "assets/" as "assets": one spelling of a folder, so that its parent (config/) is found.
std::string WithoutTrailingSlash(std::string dir);
