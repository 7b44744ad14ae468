#include "settings/settings_panel_controller.h"

#include "audio/sfx_menager.h"
#include "platform/device/player_prefs.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"
#include "settings/web_pages.h"

namespace lateral {

namespace {

void PlayPop() {
  if (SFXMenager::instance) SFXMenager::instance->PlayButtonPopSound();
}

}  // namespace

void SettingsPanelController::Show(engine::Image* image, const engine::Sprite& picture) {
  if (image) image->sprite = picture;
}

// A value other than 0 or 1 (a damaged save) shows as off, and the next press treats it as on.
void SettingsPanelController::Start() {
  Show(buttonSound.get(), PlayerPrefs::GetInt("Sound") == 1 ? buttonSoundOn : buttonSoundOff);
  Show(buttonMusic.get(), PlayerPrefs::GetInt("Music") == 1 ? buttonMusicOn : buttonMusicOff);
  Show(buttonVibration.get(), PlayerPrefs::GetInt("Vibration") == 1 ? buttonVibrationOn : buttonVibrationOff);
}

int SettingsPanelController::Flip(const char* key, engine::Image* image, const engine::Sprite& on,
                                  const engine::Sprite& off) {
  const int value = PlayerPrefs::GetInt(key) != 0 ? 0 : 1;
  Show(image, value == 1 ? on : off);
  PlayerPrefs::SetInt(key, value);  // no save of its own (see the header)
  return value;
}

void SettingsPanelController::SoundValue() {
  Flip("Sound", buttonSound.get(), buttonSoundOn, buttonSoundOff);
  PlayPop();  // reads "Sound" itself: switching on is heard, switching off is silent
}

void SettingsPanelController::MusicValue() {
  const int value = Flip("Music", buttonMusic.get(), buttonMusicOn, buttonMusicOff);
  if (SFXMenager* sounds = SFXMenager::instance) {
    if (value == 0) {
      // The music player itself, at once: StopBGMusic is the video's pause, not the switch.
      if (engine::AudioSource* bg = sounds->BGSource.get()) bg->Stop();
    } else {
      sounds->PlayBGMusic();  // from the start of the track, at 0.3
    }
  }
  PlayPop();
}

void SettingsPanelController::VibrationValue() {
  // Every haptic of the game asks "Vibration" before it plays (core/feedback.cpp).
  Flip("Vibration", buttonVibration.get(), buttonVibrationOn, buttonVibrationOff);
  PlayPop();
}

void SettingsPanelController::RateThisApp() {
  engine::Services* services = &scene().services();
  if (!services->dialogs) return;
  // A phone's own rate dialog takes the player to the store by itself; the desktop dialog is a
  // plain one, so "Rate Now" opens the game's store page here. The other answers do nothing.
  services->dialogs->ShowDialog(kRateTitle, kRateMessage, {kRateNow, kRateLater, kRateNoThanks},
                                [services](int choice) {
                                  if (choice == 0) OpenConfiguredWebPage(*services, kRateKey);
                                });
}

void SettingsPanelController::OpenPage(const char* key) { OpenConfiguredWebPage(scene().services(), key); }

void SettingsPanelController::Feedback() { OpenPage(kFeedbackKey); }
void SettingsPanelController::Terms() { OpenPage(kTermsKey); }
void SettingsPanelController::Privacy() { OpenPage(kPrivacyKey); }

std::string SettingsPanelController::ShareMessage(const std::string& address) {
  return "Can you beat these tricky puzzles? Play Lateral with me: " + address;
}

// A desktop has no share sheet: the dialog shows the game's address to pass on, and can open the
// game's page, which has the buttons for sharing it.
void SettingsPanelController::ShareGame() {
  engine::Services* services = &scene().services();
  const std::string address = ConfiguredWebPage(*services, kShareKey);
  if (address.empty() || !services->dialogs) return;
  services->dialogs->ShowDialog(kShareTitle, ShareMessage(address), {kShareOpen, kShareClose},
                                [services](int choice) {
                                  if (choice == 0) OpenConfiguredWebPage(*services, kShareKey);
                                });
}

void RegisterSettingsPanelController(engine::Registry& r) {
  r.Class<SettingsPanelController>("SettingsPanelController")
      .Field("buttonSound", &SettingsPanelController::buttonSound)
      .Field("buttonMusic", &SettingsPanelController::buttonMusic)
      .Field("buttonVibration", &SettingsPanelController::buttonVibration)
      .Field("buttonSoundOn", &SettingsPanelController::buttonSoundOn)
      .Field("buttonSoundOff", &SettingsPanelController::buttonSoundOff)
      .Field("buttonMusicOn", &SettingsPanelController::buttonMusicOn)
      .Field("buttonMusicOff", &SettingsPanelController::buttonMusicOff)
      .Field("buttonVibrationOn", &SettingsPanelController::buttonVibrationOn)
      .Field("buttonVibrationOff", &SettingsPanelController::buttonVibrationOff)
      .Operation("SoundValue", &SettingsPanelController::SoundValue)
      .Operation("MusicValue", &SettingsPanelController::MusicValue)
      .Operation("VibrationValue", &SettingsPanelController::VibrationValue)
      .Operation("RateThisApp", &SettingsPanelController::RateThisApp)
      .Operation("Feedback", &SettingsPanelController::Feedback)
      .Operation("Terms", &SettingsPanelController::Terms)
      .Operation("Privacy", &SettingsPanelController::Privacy)
      .Operation("ShareGame", &SettingsPanelController::ShareGame);
}

}  // namespace lateral
