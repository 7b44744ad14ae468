// The one component between the game and the advertising service: it starts the service, keeps
// one rewarded video loaded, shows it when a button asks and pays the watched video's reward into
// the game. It also reports impressions to the attribution and app-event services, and reports an
// app activation at creation and whenever the app comes back from the background.
//
// The SDK key, the rewarded unit id and the attribution token are settings of the configuration
// service ("adsSdkKey", "rewardedAdUnitId", "attributionToken"); none of them is ever logged.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace engine {
class AdService;
class Registry;
class Text;
}  // namespace engine

namespace lateral {

// What a watched rewarded video pays; any other kind pays nothing.
enum class RewardKind {
  Lamps = 0,       // GameManager.VideoLampButton (+50) and the showcase
  WheelSpin = 1,   // LuckyWheelController.SpinWheel
  Claim = 2,       // GameManager.ClaimButton (+75) and the showcase
  ProgressGift = 3 // ProgressGiftController.GetItOnClick
};

class AdsBridge : public engine::Component {
 public:
  static AdsBridge* Instance;

  // Configured in the scene.
  engine::ObjectRef videoLampShowcase;     // a short display of the lamps received
  engine::Ref<engine::Text> lampAmountText;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // A scene torn down as a whole runs no OnDestroy: the shared instance must not outlive it, and
  // the advertising service (which outlives every scene) must not call into it.
  ~AdsBridge() override;

  void ShowRewardedAd(int ID);
  void LoadRewardedAd();
  void CloseShowcase();
  // The app went to the background (true) or came back (false).
  void OnApplicationPause(bool paused);

  // The reward kind of the video being shown (kept until the next one is shown).
  int videoType() const { return _videoType; }

 private:
  void OnSdkInitialized();
  void SubscribeRewardedEvents();
  void PayReward(int kind, bool withShowcase);
  void ShowShowcase(const std::string& amount);
  void ReportAppActivation();
  void Unsubscribe();
  std::string Setting(const char* key) const;

  int _videoType = 0;
  engine::AdService* _ads = nullptr;  // the service this bridge subscribed to
};

void RegisterAdsBridge(engine::Registry& r);

}  // namespace lateral
