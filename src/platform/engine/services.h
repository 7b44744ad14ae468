// The services the game reaches outside the scene: stored values, analytics, sound, haptics,
// rewarded videos and their companions, reachability, notifications, dialogs and links, language,
// and the display. Each is an interface here; src/platform/services and src/platform/sdl give the
// desktop implementations, and src/platform/headless the recording ones for headless runs and tests.
// Everything is called on the main thread; services that report back do it from Poll(), which the
// frame loop calls once per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Persistent key-value store. A missing key reads as 0 (or ""). Writes are held in memory and reach
// the disk with the next Save(), all at once.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void Save() = 0;
};

struct AnalyticsEvent {
  std::string name;
  std::string parameter;
  int64_t value = 0;
  double time = 0;  // game's real time when logged
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void LogEvent(const std::string& name, const std::string& parameter, int64_t value) = 0;
  virtual const std::vector<AnalyticsEvent>& events() const = 0;  // logged during this run
};

// Audio players: one-shot effects that overlap, and one music stream.
class AudioService {
 public:
  virtual ~AudioService() = default;
  virtual void PlayOneShot(const std::string& clip, float volume) = 0;
  virtual void PlayMusic(const std::string& clip, bool loop, float volume) = 0;  // from the start
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual const std::vector<std::string>& playedEffects() const = 0;  // every one-shot asked for
};

enum class HapticType { SoftImpact, MediumImpact, Success, Failure };

class HapticService {
 public:
  virtual ~HapticService() = default;
  virtual void Play(HapticType type) = 0;
  virtual const std::vector<HapticType>& played() const = 0;
  void SetEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }

 private:
  bool enabled_ = true;
};

// The advertising service's rewarded videos.
struct RewardedVideoEvents {
  std::function<void(const std::string& unit)> loaded;
  std::function<void(const std::string& unit, int errorCode)> failedToLoad;
  std::function<void(const std::string& unit, int errorCode)> failedToDisplay;
  std::function<void(const std::string& unit)> displayed;
  std::function<void(const std::string& unit)> clicked;
  std::function<void(const std::string& unit)> dismissed;
  std::function<void(const std::string& unit)> rewardReceived;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual void SetRewardedEvents(RewardedVideoEvents events) = 0;
  virtual void LoadRewardedAd(const std::string& unit) = 0;
  virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
  virtual void ShowRewardedAd(const std::string& unit) = 0;
  virtual void Poll(double realTime) = 0;  // delivers due events on the main thread
  // What the stand-in does with the next load or show (desktop setting, scenario `ads ...`).
  enum class NextOutcome { Fill, NoFill, DisplayFail };
  virtual void SetNextOutcome(NextOutcome outcome) = 0;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void TrackEvent(const std::string& token) = 0;
};

class AppEventService {
 public:
  virtual ~AppEventService() = default;
  virtual bool isInitialized() const = 0;
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogEvent(const std::string& name, double value) = 0;
};

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool IsReachable() const = 0;
  virtual void SetReachable(bool reachable) = 0;  // --offline, scenario `network on|off`
};

// Local notifications.
enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;  // 0 none .. 4 high
  bool canBypassDoNotDisturb = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;
  std::vector<int64_t> vibrationPattern;  // milliseconds off/on; empty for none
};

enum class NotificationStyle { None = 0, BigText = 2 };

struct Notification {
  std::string title, text, smallIcon, largeIcon;
  int64_t fireTime = 0;  // seconds since the Unix epoch
  NotificationStyle style = NotificationStyle::None;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual int SendNotification(const Notification& n, const std::string& channelId) = 0;  // returns its id
  virtual void UpdateScheduledNotification(int id, const Notification& n, const std::string& channelId) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual NotificationStatus CheckScheduledNotificationStatus(int id) const = 0;
  virtual int64_t Now() const = 0;  // wall clock in seconds since the epoch (scenarios may fix it)
};

// Dialogs and links.
class DialogService {
 public:
  virtual ~DialogService() = default;
  // Shows a native dialog with up to three buttons; onChoice receives the index pressed (-1 closed).
  virtual void ShowDialog(const std::string& title, const std::string& message,
                          const std::vector<std::string>& buttons, std::function<void(int)> onChoice) = 0;
  // Opens an http or https address in the browser; other schemes are refused (returns false).
  virtual bool OpenURL(const std::string& url) = 0;
};

// The phone's language, as the game's text catalogue needs it.
enum class SystemLanguage {
  English, Turkish, German, French, Spanish, Italian, Portuguese, Russian, Japanese, Korean, Arabic,
  Chinese, ChineseSimplified, ChineseTraditional, Unknown
};

class LocaleService {
 public:
  virtual ~LocaleService() = default;
  virtual SystemLanguage systemLanguage() const = 0;
};

// The texts a player reads, from the string table of the chosen language (assets/strings/).
class TextService {
 public:
  virtual ~TextService() = default;
  virtual const std::string& languageCode() const = 0;  // "en", "ar", ... (the table's file name)
  // The chosen language's text for `key`, else the English one; null when neither table has it.
  virtual const std::string* Find(std::string_view key) const = 0;
  virtual const std::string* FindEnglish(std::string_view key) const = 0;
};

class DisplayService {
 public:
  virtual ~DisplayService() = default;
  virtual void SetTargetFrameRate(int fps) = 0;
  virtual int targetFrameRate() const = 0;
  virtual void SetNeverSleep(bool never) = 0;
  virtual bool neverSleep() const = 0;
};

// Game configuration values (config file): addresses, SDK key, unit id, tokens.
class ConfigService {
 public:
  virtual ~ConfigService() = default;
  virtual std::string Get(const std::string& key, const std::string& fallback = "") const = 0;
};

// Everything together, as the scene hands it to components. Pointers are never null in a running
// game: headless runs use the recording implementations.
struct Services {
  KeyValueStore* store = nullptr;
  AnalyticsService* analytics = nullptr;
  AudioService* audio = nullptr;
  HapticService* haptics = nullptr;
  AdService* ads = nullptr;
  AttributionService* attribution = nullptr;
  AppEventService* appEvents = nullptr;
  Reachability* reachability = nullptr;
  NotificationService* notifications = nullptr;
  DialogService* dialogs = nullptr;
  LocaleService* locale = nullptr;
  DisplayService* display = nullptr;
  ConfigService* config = nullptr;
  TextService* texts = nullptr;  // may be null in tests that build services by hand: texts stay English
};

}  // namespace engine
