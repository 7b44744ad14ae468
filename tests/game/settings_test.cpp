// The settings panel: the three switches (stored value, picture, effect), the rate dialog, the
// maker's pages and sharing, and the switches surviving a restart of the real game.
//
// Sections: fixture / switches / dialogs and pages / restart
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game_host.h"
#include "audio/sfx_menager.h"
#include "app/register_game.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/template.h"
#include "platform/engine/widgets.h"
#include "platform/headless/logging_haptics.h"
#include "platform/headless/memory_store.h"
#include "platform/headless/recording_audio.h"
#include "settings/settings_panel_controller.h"
#include "support/test_scene.h"

namespace {

using engine::HapticType;
using lateral::SettingsPanelController;
using lateral::SFXMenager;

// --- Fixture --------------------------------------------------------------------------------

class MapConfig : public engine::ConfigService {
 public:
  // Public so that a test can swap an address after the scene exists; Get looks the key up on each
  // call, so the new value counts from the next lookup.
  std::map<std::string, std::string> values;
  std::string Get(const std::string& key, const std::string& fallback) const override {
    // The fallback is for absent keys alone: a key that is present returns its value whatever it
    // holds, which lets a test store an unusable address and have the panel receive it.
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
  }
};

// Answers every dialog with `answer` and records it; records every address handed to it without
// checking any, so that a test sees what the game itself lets through.
class ScriptedDialogs : public engine::DialogService {
 public:
  // One dialog as the game asked for it, buttons in the order given, so that the index in `answer`
  // can be read against the list.
  struct Shown {
    std::string title, message;
    std::vector<std::string> buttons;
  };
  // Index of the button to press, counted from 0. With -1 no button is meant, as when the dialog
  // is closed without a choice.
  int answer = -1;
  // Both lists grow for the whole life of the fixture, so a test that loops clears them before
  // each round to count only its own.
  std::vector<Shown> shown;
  std::vector<std::string> opened;
  void ShowDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                  std::function<void(int)> onChoice) override {
    shown.push_back({title, message, buttons});
    // The choice is made inside the call, after the dialog is recorded. When a panel method
    // returns, the page it led to is already in `opened`, and no frame has to run in between.
    if (onChoice) onChoice(answer);
  }
  bool OpenURL(const std::string& url) override {
    opened.push_back(url);
    // Reports success for whatever it is given, so an address missing from `opened` was held back
    // by the game before this point.
    return true;
  }
};

// The sound manager with its two players and the settings panel with its three switches, as the
// main scene has them (the panel's look aside).
constexpr const char* kScene = R"({
  "name": "Root",
  "children": [
    { "name": "Managers",
      "components": [ { "type": "SFXMenager", "SFXSource": "SFX", "BGSource": "BG",
        "SoundList": ["correct", "fail", "winner", "coin", "skip", "pop", "evidence", "evidence_screen",
                      "woman_scream", "cat", "phone_call", "lightning", "wind", "gun", "car_horn", "door_crash",
                      "wolf", "bear", "light_switch", "punch", "clock", "wheel_spin"] } ],
      "children": [
        { "name": "SFX", "components": [ { "type": "AudioSource" } ] },
        { "name": "BG", "components": [ { "type": "AudioSource", "clip": "background", "loop": true } ] } ] },
    { "name": "panelSettings",
      "components": [ { "type": "SettingsPanelController",
        "buttonSound": "buttonSound", "buttonMusic": "buttonMusic", "buttonVibration": "buttonVibration",
        "buttonSoundOn": "sound_on", "buttonSoundOff": "sound_off",
        "buttonMusicOn": "music_on", "buttonMusicOff": "music_off",
        "buttonVibrationOn": "vibration_on", "buttonVibrationOff": "vibration_off" } ],
      "children": [
        { "name": "buttonSound", "components": [ { "type": "Image", "sprite": "switch_unset" } ] },
        { "name": "buttonMusic", "components": [ { "type": "Image", "sprite": "switch_unset" } ] },
        { "name": "buttonVibration", "components": [ { "type": "Image", "sprite": "switch_unset" } ] } ] }
  ]
})";

class SettingsPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    // Has to come before Create, which hands this registry to Template::Parse to resolve the
    // component types named in the scene.
    RegisterGameTypes(game.registry);
    game.services.store = &store;
    game.services.audio = &audio;
    game.services.haptics = &haptics;
    game.services.dialogs = &dialogs;
    game.services.config = &config;
    // The privacy page is plain http and the others https, so the page test covers both accepted
    // schemes.
    config.values = {{"feedbackUrl", "https://maker.example.com/feedback"},
                     {"termsUrl", "https://maker.example.com/terms"},
                     {"privacyUrl", "http://maker.example.com/privacy"},
                     {"shareUrl", "https://maker.example.com/"},
                     {"rateUrl", "https://store.example.com/lateral"}};
    // A missing value shows as off, so an empty store would start all three switches off, and the
    // first press in the tests would switch on instead of off.
    for (const char* key : {"Sound", "Music", "Vibration"}) store.SetInt(key, 1);
  }
  void TearDown() override {
    // The list of called operations and the instance pointer are static and outlive the fixture;
    // left alone, they would leak into the next test.
    SFXMenager::ClearCalledOperations();
    ForgetSoundManager();
  }
  // A scene torn down as a whole does not call OnDestroy, so the shared sound manager of a scene
  // that is gone must be forgotten before the next scene makes its own.
  static void ForgetSoundManager() { SFXMenager::instance = nullptr; }

  // Creates the scene and runs its first frame (the panel's Start).
  void Create() {
    std::vector<engine::LoadProblem> problems;
    auto tmpl = engine::Template::Parse(kScene, "settings_scene.json", game.registry, nullptr, problems);
    ASSERT_TRUE(tmpl) << (problems.empty() ? "" : problems[0].ToString());
    game.scene->Instantiate(tmpl);
    game.Frame();
    panel = game.scene->FindObjectOfType<SettingsPanelController>();
    ASSERT_NE(panel, nullptr);
  }
  std::string PictureOf(const std::string& button) {
    // The scene gives each button the sprite "switch_unset", which matches no expected picture, so
    // a panel that never sets its pictures fails instead of passing by luck.
    return game.scene->Find(button)->GetComponent<engine::Image>()->sprite.name;
  }

  testing_support::TestScene game;
  headless::MemoryStore store;
  headless::RecordingAudio audio;
  headless::LoggingHaptics haptics;
  ScriptedDialogs dialogs;
  MapConfig config;
  // Null until Create has run; it points at the component inside the scene and is not owned here.
  SettingsPanelController* panel = nullptr;
};

// One row per switch, so one test body serves all three. The picture names must equal those given
// to the panel in kScene: "sound_on" here is its buttonSoundOn there.
struct SwitchCase {
  const char* key;
  const char* button;
  const char* on;
  const char* off;
  void (SettingsPanelController::*press)();
};

const SwitchCase kSwitches[] = {
    {"Sound", "buttonSound", "sound_on", "sound_off", &SettingsPanelController::SoundValue},
    {"Music", "buttonMusic", "music_on", "music_off", &SettingsPanelController::MusicValue},
    {"Vibration", "buttonVibration", "vibration_on", "vibration_off", &SettingsPanelController::VibrationValue},
};

// --- Switches -------------------------------------------------------------------------------

TEST_F(SettingsPanel, EachSwitchFlipsItsStoredValueAndPictureWithoutASaveOfItsOwn) {
  Create();
  // Two presses take each value from 1 to 0 and back to 1. Every switch therefore ends as it
  // began, which the closing loop relies on to spot a press that changed a neighbour.
  for (const SwitchCase& s : kSwitches) {
    SCOPED_TRACE(s.key);
    EXPECT_EQ(PictureOf(s.button), s.on);
    // The count is taken after the scene has started, so saves made during the start do not
    // matter.
    const int saves = store.saveCount();
    std::invoke(s.press, panel);
    EXPECT_EQ(store.GetInt(s.key), 0);
    EXPECT_EQ(PictureOf(s.button), s.off);
    std::invoke(s.press, panel);
    EXPECT_EQ(store.GetInt(s.key), 1);
    EXPECT_EQ(PictureOf(s.button), s.on);
    EXPECT_EQ(store.saveCount(), saves) << "the switch saved the store itself";
  }
  // Each switch touched only its own value.
  for (const SwitchCase& s : kSwitches) EXPECT_EQ(store.GetInt(s.key), 1) << s.key;
}

// The picture is on only for exactly 1, while a press treats any value but 0 as on. A stored 7
// thus shows off, and the press writes 0, leaving the picture off. A missing value behaves like 0:
// shown off, then 1 and on after the press.
TEST_F(SettingsPanel, PicturesAtStartFollowTheStoredValuesAndAnOddValueCountsAsOnForThePress) {
  struct Case {
    const char* name;
    std::function<void(headless::MemoryStore&, const char*)> stored;
    bool showsOn;
    int afterPress;
  };
  const Case cases[] = {
      {"on", [](headless::MemoryStore& st, const char* k) { st.SetInt(k, 1); }, true, 0},
      {"off", [](headless::MemoryStore& st, const char* k) { st.SetInt(k, 0); }, false, 1},
      {"missing", [](headless::MemoryStore& st, const char* k) { st.DeleteKey(k); }, false, 1},
      {"damaged", [](headless::MemoryStore& st, const char* k) { st.SetInt(k, 7); }, false, 0},
  };
  for (const Case& c : cases) {
    for (const SwitchCase& s : kSwitches) {
      SCOPED_TRACE(std::string(c.name) + " " + s.key);
      // The panel sets its pictures when it starts, so each of the 4 x 3 combinations needs a
      // scene of its own.
      testing_support::TestScene fresh;
      RegisterGameTypes(fresh.registry);
      // Copies the pointers, not the services, so the new scene reads the same store that the case
      // writes to.
      fresh.services = game.services;
      // The round before left its switch changed: after "on" with Sound, Sound is 0. All go back
      // to 1 first, and only then does the case alter the one under test.
      for (const SwitchCase& other : kSwitches) store.SetInt(other.key, 1);
      c.stored(store, s.key);
      std::vector<engine::LoadProblem> problems;
      auto tmpl = engine::Template::Parse(kScene, "settings_scene.json", fresh.registry, nullptr, problems);
      ASSERT_TRUE(tmpl);
      fresh.scene->Instantiate(tmpl);
      fresh.Frame();
      SettingsPanelController* p = fresh.scene->FindObjectOfType<SettingsPanelController>();
      // Fetched once and read again after the press, since the switch changes the sprite of this
      // same component.
      const engine::Image* image = fresh.scene->Find(s.button)->GetComponent<engine::Image>();
      EXPECT_EQ(image->sprite.name, c.showsOn ? s.on : s.off);
      std::invoke(s.press, p);
      EXPECT_EQ(store.GetInt(s.key), c.afterPress);
      EXPECT_EQ(image->sprite.name, c.afterPress == 1 ? s.on : s.off);
      ForgetSoundManager();
    }
  }
}

// The pop follows the new value, not the old one: the press that turns sound off is silent and the
// press that turns it on is heard. The value must therefore be stored before the pop is tried.
TEST_F(SettingsPanel, SoundOffSilencesThePopAndEveryEffectAndSoundOnIsHeard) {
  Create();
  const size_t before = audio.playedEffects().size();
  panel->SoundValue();  // off: its own pop is silent
  EXPECT_EQ(audio.playedEffects().size(), before);

  // Every effect operation of the sound manager, by its registered name, plays nothing now.
  const engine::ClassInfo* sounds = game.registry.Find("SFXMenager");
  ASSERT_NE(sounds, nullptr);
  int effects = 0;
  // Walking the registered operations, rather than a list written here, brings an effect added
  // later into the check by itself.
  for (const engine::OperationInfo& op : sounds->operations) {
    // These two drive the music, which obeys the Music switch and has its own tests below.
    if (op.name == "PlayBGMusic" || op.name == "StopBGMusic") continue;
    op.call(SFXMenager::instance, {});
    ++effects;
  }
  // Guards the silence check, which would also pass if the loop had called nothing. A new
  // registered effect has to raise this number.
  EXPECT_EQ(effects, 22);
  EXPECT_EQ(audio.playedEffects().size(), before) << "an effect played with sound off";

  panel->SoundValue();  // on again: the pop is heard
  ASSERT_EQ(audio.playedEffects().size(), before + 1);
  EXPECT_EQ(audio.playedEffects().back(), "pop");
}

TEST_F(SettingsPanel, MusicOffStopsAtOnceAndOnRestartsTheTrackAtAThird) {
  Create();
  game.Run(1.2);  // the sound manager starts the music 1 s after it starts
  ASSERT_TRUE(audio.isMusicPlaying());
  // Counting starts tells a restart from a resume: the number must stay put while music is off and
  // rise by exactly one when it comes back.
  const int starts = audio.musicStarts();

  panel->MusicValue();  // no frame in between: the player stops at once
  EXPECT_FALSE(audio.isMusicPlaying());
  SFXMenager::instance->PlayBGMusic();  // what the ads bridge calls after a video: stays silent
  // Half a second of frames lets a start that was merely postponed show itself.
  game.Run(0.5);
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_EQ(audio.musicStarts(), starts);

  panel->MusicValue();
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(audio.musicStarts(), starts + 1) << "the track did not restart from its beginning";
  EXPECT_EQ(audio.musicClip(), "background");
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f);
}

TEST_F(SettingsPanel, MusicSwitchedOnBeforeTheDelayedStartPlaysOnlyOnce) {
  // Stored before Create, so the panel and the sound manager start with music off while the
  // delayed start is still pending.
  store.SetInt("Music", 0);
  Create();
  panel->MusicValue();  // on, within the first second
  EXPECT_TRUE(audio.isMusicPlaying());
  game.Run(1.2);        // the delayed start comes due and restarts it: still playing, one track
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f);
}

TEST_F(SettingsPanel, VibrationOffSilencesTheGamesHapticsAndOnBringsThemBack) {
  Create();
  panel->VibrationValue();  // off
  // Taken after the press, so a haptic from the press itself would not count against the two calls
  // below.
  const size_t before = haptics.played().size();
  SFXMenager::instance->PlayEvidenceSound();   // both fire a soft impact when vibration is on
  SFXMenager::instance->PlayEvidenceScreen();
  EXPECT_EQ(haptics.played().size(), before) << "a haptic played with vibration off";

  panel->VibrationValue();  // on
  SFXMenager::instance->PlayEvidenceSound();
  // Exactly one more also means that the press switching vibration on adds no haptic of its own.
  ASSERT_EQ(haptics.played().size(), before + 1);
  EXPECT_EQ(haptics.played().back(), HapticType::SoftImpact);
}

// --- Dialogs and pages ----------------------------------------------------------------------

TEST_F(SettingsPanel, RateDialogHasItsTextsAndOnlyRateNowOpensTheStorePage) {
  Create();
  struct Case {
    int answer;
    bool opensStore;
  };
  // Covers the three buttons in order, then -1 for no button; index 0 alone may open the store.
  for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.answer);
    dialogs.shown.clear();
    dialogs.opened.clear();
    // Must be set before RateThisApp, because the dialog is answered within that call.
    dialogs.answer = c.answer;
    panel->RateThisApp();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Rate This App");
    EXPECT_EQ(dialogs.shown[0].message, "Please take a moment to rate this App");
    EXPECT_EQ(dialogs.shown[0].buttons, (std::vector<std::string>{"Rate Now", "Later", "No, Thanks"}));
    // Comparing the whole list also catches a page opened twice or a second address.
    EXPECT_EQ(dialogs.opened, c.opensStore ? std::vector<std::string>{"https://store.example.com/lateral"}
                                           : std::vector<std::string>{});
  }
}

// The key serves twice: it finds the address in the configuration, and it is the name the log line
// must contain when that address is refused.
struct PageCase {
  const char* key;
  void (SettingsPanelController::*open)();
};
const PageCase kPages[] = {
    {"feedbackUrl", &SettingsPanelController::Feedback},
    {"termsUrl", &SettingsPanelController::Terms},
    {"privacyUrl", &SettingsPanelController::Privacy},
};

TEST_F(SettingsPanel, EachPageOpensExactlyItsConfiguredAddress) {
  Create();
  for (const PageCase& page : kPages) {
    SCOPED_TRACE(page.key);
    dialogs.opened.clear();
    std::invoke(page.open, panel);
    EXPECT_EQ(dialogs.opened, std::vector<std::string>{config.values[page.key]});
  }
}

TEST_F(SettingsPanel, AConfiguredAddressThatIsNotAWebPageIsRefusedAndNamedInTheLog) {
  Create();
  const char* bad[] = {"",
                       "file:///etc/passwd",
                       "javascript:alert(1)",
                       "market://details?id=lateral",
                       "--new-window https://maker.example.com",
                       "https://maker.example.com/a b",
                       "https://"};
  for (const PageCase& page : kPages) {
    for (const char* address : bad) {
      SCOPED_TRACE(std::string(page.key) + " = '" + address + "'");
      // Changed while the panel is already running, so this also needs the address to be looked up
      // at the press and not kept from the start.
      config.values[page.key] = address;
      dialogs.opened.clear();
      // Emptied before each press, so the last line read below belongs to this address.
      engine::Debug::ClearLines();
      std::invoke(page.open, panel);
      EXPECT_TRUE(dialogs.opened.empty());
      ASSERT_FALSE(engine::Debug::Lines().empty());
      const std::string& line = engine::Debug::Lines().back();
      EXPECT_NE(line.find(page.key), std::string::npos) << line;
      // Searching for an empty text succeeds at position 0 of any line, so the check would fail
      // for an empty address whatever was logged.
      if (*address) {
        EXPECT_EQ(line.find(address), std::string::npos) << "the address was logged: " << line;
      }
    }
  }
}

TEST_F(SettingsPanel, ShareShowsTheGamesAddressAndOpensItsPageOnlyWhenAsked) {
  Create();
  for (int answer : {0, 1, -1}) {
    SCOPED_TRACE(answer);
    dialogs.shown.clear();
    dialogs.opened.clear();
    dialogs.answer = answer;
    panel->ShareGame();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Share Lateral");
    // Only the address is required within the message; the wording around it is free to change.
    EXPECT_NE(dialogs.shown[0].message.find("https://maker.example.com/"), std::string::npos);
    EXPECT_EQ(dialogs.shown[0].buttons, (std::vector<std::string>{"Open Page", "Close"}));
    EXPECT_EQ(dialogs.opened,
              answer == 0 ? std::vector<std::string>{"https://maker.example.com/"} : std::vector<std::string>{});
  }

  // A share address that is no web page is not offered to the player at all.
  config.values["shareUrl"] = "file:///home/player/save.db";
  dialogs.shown.clear();
  dialogs.answer = 0;
  panel->ShareGame();
  EXPECT_TRUE(dialogs.shown.empty());
}

// --- Restart --------------------------------------------------------------------------------

// The switches are written without a save; what the app does on quit (GameHost::Save) must still
// carry them to the next start, where the real panel shows them.
TEST(SettingsPanelRestart, SwitchesWrittenWithoutASaveSurviveQuittingTheRealGame) {
  engine::Debug::SetEcho(false);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lateral_settings_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // Shared by both hosts, so the second start opens the very store file the first one wrote.
  HostOptions options;
  options.assetDir = LATERAL_ASSET_DIR;
  options.storePath = (dir / "save.db").string();
  {
    GameHost host(options, GameHooks{});
    ASSERT_TRUE(host.Start());
    // The argument lets the search reach a panel whose object is still inactive, as the settings
    // are closed until opened.
    auto* panel = host.scene().FindObjectOfType<SettingsPanelController>(true);
    ASSERT_NE(panel, nullptr) << "no settings panel in the main scene";
    host.Frame();
    // Sound and Vibration are pressed and Music is left alone, giving 0, 1, 0 after the restart. A
    // mix like this cannot come from values that were all lost or all set alike.
    panel->SoundValue();
    panel->VibrationValue();
    host.Save();  // quitting
  }
  lateral::SFXMenager::instance = nullptr;  // the scene went as a whole, without OnDestroy
  {
    GameHost host(options, GameHooks{});
    // The first host is destroyed by now, so the values below can come only from the file, not
    // from memory.
    ASSERT_TRUE(host.Start());
    // The store is checked before the panel opens, which separates a value that was not kept from
    // one that is shown wrongly.
    EXPECT_EQ(host.services().store->GetInt("Sound"), 0);
    EXPECT_EQ(host.services().store->GetInt("Music"), 1);
    EXPECT_EQ(host.services().store->GetInt("Vibration"), 0);
    engine::GameObject* panelObject = host.scene().Find("panelSettings");
    ASSERT_NE(panelObject, nullptr);
    panelObject->SetActive(true);  // opened: the panel starts and shows the stored switches
    host.Frame();
    auto* panel = panelObject->GetComponent<SettingsPanelController>();
    ASSERT_NE(panel, nullptr);
    // Compared with the panel's own sprites rather than by name, so the test does not depend on
    // how the real scene names its pictures.
    EXPECT_EQ(panel->buttonSound->sprite, panel->buttonSoundOff);
    EXPECT_EQ(panel->buttonMusic->sprite, panel->buttonMusicOn);
    EXPECT_EQ(panel->buttonVibration->sprite, panel->buttonVibrationOff);
  }
  lateral::SFXMenager::instance = nullptr;
  // Comes after the second host has gone out of scope, so the store file is no longer in use when
  // its directory is deleted.
  std::filesystem::remove_all(dir);
}

}  // namespace
