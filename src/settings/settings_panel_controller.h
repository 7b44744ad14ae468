// The settings panel: three switches (sound, music, vibration) whose pictures show the stored
// state, the rate dialog, the maker's feedback / terms / privacy pages, and sharing the game.
//
// The switch state is never cached here: it is the stored integer ("Sound", "Music",
// "Vibration"; 1 on, 0 off), read afresh at every use. A switch writes its value without a save of
// its own; the store reaches the disk with the next counter change, on quit and when the game goes
// to the background.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/field_types.h"
#include "platform/engine/object_ref.h"

namespace engine {
class Image;
class Registry;
class TextService;
}  // namespace engine

namespace lateral {

class SettingsPanelController : public engine::Component {
 public:
  // The three switches: buttons whose own image shows the switch's state.
  engine::Ref<engine::Image> buttonSound;
  engine::Ref<engine::Image> buttonMusic;
  engine::Ref<engine::Image> buttonVibration;
  engine::Sprite buttonSoundOn, buttonSoundOff;
  engine::Sprite buttonMusicOn, buttonMusicOff;
  engine::Sprite buttonVibrationOn, buttonVibrationOff;

  // Dialog texts in English (the string tables hold them under ui.rate.* and ui.share.*).
  static constexpr const char* kRateTitle = "Rate This App";
  static constexpr const char* kRateMessage = "Please take a moment to rate this App";
  static constexpr const char* kRateNow = "Rate Now";
  static constexpr const char* kRateLater = "Later";
  static constexpr const char* kRateNoThanks = "No, Thanks";
  static constexpr const char* kShareTitle = "Share Lateral";
  static constexpr const char* kShareOpen = "Open Page";
  static constexpr const char* kShareClose = "Close";

  // Configuration keys of the pages (config/lateral.json).
  static constexpr const char* kFeedbackKey = "feedbackUrl";
  static constexpr const char* kTermsKey = "termsUrl";
  static constexpr const char* kPrivacyKey = "privacyUrl";
  static constexpr const char* kShareKey = "shareUrl";
  static constexpr const char* kRateKey = "rateUrl";  // the game's store page; "Rate Now" opens it

  // Shows each switch's picture from its stored value (1 on, anything else off).
  void Start() override;

  void SoundValue();      // flips "Sound"; the pop is heard only when sound comes on
  void MusicValue();      // flips "Music"; off stops the music at once, on restarts the track
  void VibrationValue();  // flips "Vibration"; off silences every haptic of the game
  void RateThisApp();
  void Feedback();
  void Terms();
  void Privacy();
  void ShareGame();

  // The text of the share dialog for the game's address.
  static std::string ShareMessage(const engine::TextService* texts, const std::string& address);

 private:
  // Stores the flipped value, shows the matching picture; returns the new value.
  static int Flip(const char* key, engine::Image* image, const engine::Sprite& on, const engine::Sprite& off);
  static void Show(engine::Image* image, const engine::Sprite& picture);
  void OpenPage(const char* key);
};

void RegisterSettingsPanelController(engine::Registry& r);

}  // namespace lateral
