// The rewarded-video stand-in for desktops: it behaves like an advertising service (consent, SDK
// key, initialisation, load, ready, show and the video's events) and plays a five-second
// "video" on an AdOverlay. Nothing leaves the machine, and neither the SDK key nor the unit id
// is ever logged.
//
// Every event reaches the game from Poll(realTime), on the main thread, never from inside a
// request. A request made between two polls counts from the last poll's time (from the first
// poll if none came yet). Events due at the same poll arrive in the order they became due;
// events that a handler's own request causes wait for the next poll.
//
//   request / happening        outcome             events, in this order
//   Initialize(cb)             -                   cb                       0.2 s later
//   LoadRewardedAd(unit)       Fill                loaded(unit)             0.5 s later
//                              NoFill              failedToLoad(unit, 204)  0.5 s later
//                              not initialised     failedToLoad(unit, -3)   0.5 s later
//   ShowRewardedAd(unit)       ready, Fill         displayed(unit)          at the next poll (the video starts)
//                              DisplayFail         failedToDisplay(unit, -1) at the next poll
//                              none ready          failedToDisplay(unit, -2) at the next poll
//   video playing 5 s          -                   rewardReceived(unit)     (close button appears)
//   tap on the video           -                   clicked(unit)            at the next poll
//   close button / CloseVideo  after the reward    dismissed(unit)          at the next poll
//                              before the reward   dismissed(unit), no reward ever
//   without an overlay         -                   dismissed(unit) at the poll after rewardReceived
//
// SetNextOutcome is used up by the request it applies to: NoFill by the next load, DisplayFail
// by the next show; after that loads and shows succeed again. A load while one is under way or
// while a video is ready does nothing; showing consumes the loaded video.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/services.h"

namespace services {

class AdOverlay;

class StandInAds : public engine::AdService {
 public:
  static constexpr double kInitializeDelay = 0.2;  // seconds of real time
  static constexpr double kLoadDelay = 0.5;
  static constexpr double kVideoLength = 5;
  static constexpr int kErrorNoFill = 204;
  static constexpr int kErrorDisplayFailed = -1;
  static constexpr int kErrorNotReady = -2;
  static constexpr int kErrorNotInitialized = -3;

  // `overlay` shows the video; null in runs without a screen (the video then closes by itself).
  explicit StandInAds(AdOverlay* overlay = nullptr);

  void SetHasUserConsent(bool consent) override { consent_ = consent; }
  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void Initialize(std::function<void()> onInitialized) override;
  void SetRewardedEvents(engine::RewardedVideoEvents events) override { events_ = std::move(events); }
  void LoadRewardedAd(const std::string& unit) override;
  bool IsRewardedAdReady(const std::string& unit) const override;
  void ShowRewardedAd(const std::string& unit) override;
  void Poll(double realTime) override;
  void SetNextOutcome(NextOutcome outcome) override { next_ = outcome; }

  // The close button, or the back key: ends the video (without reward if it has not come yet).
  void CloseVideo();
  bool hasUserConsent() const { return consent_; }
  bool hasSdkKey() const { return !sdkKey_.empty(); }
  bool isInitialized() const { return initialized_; }
  bool isPlaying() const { return video_.has_value(); }
  NextOutcome nextOutcome() const { return next_; }

 private:
  enum class Kind { Initialized, Loaded, FailedToLoad, Displayed, FailedToDisplay, Clicked, Reward, Dismissed };
  struct Pending {
    double due;     // real time; relative to the first poll while `anchored` is false
    bool anchored;
    uint64_t order;
    Kind kind;
    std::string unit;
    int code = 0;
  };
  struct Video {
    std::string unit;
    double startedAt = 0;
    bool rewarded = false;
    bool closing = false;
  };

  void Queue(Kind kind, double delay, std::string unit, int code = 0);
  void Deliver(const Pending& p);
  void StartVideo(const std::string& unit);

  AdOverlay* overlay_;
  bool consent_ = false;
  std::string sdkKey_;  // kept only to be handed on; never logged
  bool initializing_ = false, initialized_ = false;
  std::function<void()> onInitialized_;
  engine::RewardedVideoEvents events_;
  bool loading_ = false;
  std::optional<std::string> readyUnit_;
  std::optional<Video> video_;
  NextOutcome next_ = NextOutcome::Fill;
  std::vector<Pending> pending_;
  uint64_t nextOrder_ = 0;
  double now_ = 0;
  bool polled_ = false;
};

// "fill", "no-fill", "display-fail" (the config value and the scenario command); false if unknown.
bool ParseAdOutcome(const std::string& text, engine::AdService::NextOutcome* out);

}  // namespace services
