// Sections: creation and start, showing a video, the video's events, rewards, registration.
#include "core/ads_bridge.h"

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "core/reward_screens.h"
#include "platform/device/player_prefs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;

// Set by Awake and cleared by whichever of OnDestroy or the destructor runs first. The app's
// background hook reaches the bridge through this pointer and checks it for null.
AdsBridge* AdsBridge::Instance = nullptr;

namespace {

constexpr float kLoadRetrySeconds = 3;  // game time, after a failed load
constexpr float kShowcaseSeconds = 2;

// A free function that needs no bridge, so the event handlers can bring the music back even when
// their bridge is already gone.
void PlayMusic() {
  if (SFXMenager::instance) SFXMenager::instance->PlayBGMusic();
}

}  // namespace

// ---- creation and start --------------------------------------------------------------------------

void AdsBridge::Awake() {
  Instance = this;
  ReportAppActivation();
}

void AdsBridge::OnDestroy() {
  // Cleared only while it still points here: if another bridge woke later and took the place,
  // tearing this one down must not unset it.
  if (Instance == this) Instance = nullptr;
  Unsubscribe();
}

AdsBridge::~AdsBridge() {
  if (Instance == this) Instance = nullptr;
  Unsubscribe();
}

void AdsBridge::Unsubscribe() {
  // The service outlives the scene's objects: it must not call into a bridge that is gone.
  if (_ads) _ads->SetRewardedEvents({});
  // Null marks the subscription as given up, so the destructor running after OnDestroy does not
  // clear the service's handlers a second time.
  _ads = nullptr;
}

void AdsBridge::ReportAppActivation() {
  engine::AppEventService* appEvents = scene().services().appEvents;
  if (!appEvents) return;
  if (appEvents->isInitialized()) {
    appEvents->ActivateApp();
  } else {
    // The callback captures the service and not the bridge, so it can run after this component has
    // been destroyed.
    appEvents->Initialize([appEvents] { appEvents->ActivateApp(); });
  }
}

void AdsBridge::OnApplicationPause(bool paused) {
  if (!paused) ReportAppActivation();
}

std::string AdsBridge::Setting(const char* key) const {
  const engine::ConfigService* config = scene().services().config;
  return config ? config->Get(key) : std::string();
}

void AdsBridge::Start() {
  engine::AdService* ads = scene().services().ads;
  if (!ads) return;
  // Consent is given only by a stored 1; the game itself never writes the key.
  ads->SetHasUserConsent(PlayerPrefs::GetInt("IS_GDPR_ACCEPTED") == 1);
  // Consent and key are both handed over before Initialize, so they are in place when the SDK
  // starts.
  ads->SetSdkKey(Setting("adsSdkKey"));
  engine::Ref<AdsBridge> self(this);
  ads->Initialize([self] {
    // Initialization may finish after the scene is gone; the reference is resolved at that moment,
    // and a missing bridge means no subscription and no load.
    if (AdsBridge* bridge = self.get()) bridge->OnSdkInitialized();
  });
}

void AdsBridge::OnSdkInitialized() {
  engine::Debug::Log("Ads SDK initialized");
  // Handlers go in before the first load, so that a failure of that load already reaches the
  // retry.
  SubscribeRewardedEvents();
  LoadRewardedAd();
}

void AdsBridge::LoadRewardedAd() {
  if (engine::AdService* ads = scene().services().ads) ads->LoadRewardedAd(Setting("rewardedAdUnitId"));
}

// ---- showing a video -----------------------------------------------------------------------------

void AdsBridge::ShowRewardedAd(int ID) {
  GameManager* game = GameManager::Instance;
  if (game && game->withNoAds) {
    // With ads switched off the reward is paid at once and no video, tracking or showcase is
    // involved; kind 0, for example, goes straight to VideoLampButton.
    PayReward(ID, /*withShowcase=*/false);
  } else {
    // This return also skips the pop sound and the closing of the offer panel at the end of the
    // method.
    if (game && game->CheckInternetConnection()) return;  // the no-internet notice is up; the offer stays
    engine::AdService* ads = scene().services().ads;
    const std::string unit = Setting("rewardedAdUnitId");
    if (ads && ads->IsRewardedAdReady(unit)) {
      ads->ShowRewardedAd(unit);
      // The reward event carries no kind, so the kind asked for is remembered here and read back
      // when the reward arrives.
      _videoType = ID;
      if (auto* attribution = scene().services().attribution) attribution->TrackEvent(Setting("attributionToken"));
      if (auto* appEvents = scene().services().appEvents) appEvents->LogEvent("rewarded_show", 1);
      // From here the music stays off until the dismissed or failedToDisplay handler starts it
      // again.
      if (SFXMenager::instance) SFXMenager::instance->StopBGMusic();
    } else {
      if (game)
        if (GameObject* failed = game->panelFailedLoadAds.get()) failed->SetActive(true);
      // Asks for a video now so that a later tap may find one ready. The offer panel still closes
      // below, leaving the failure panel in view.
      LoadRewardedAd();
    }
  }
  if (SFXMenager::instance) SFXMenager::instance->PlayButtonPopSound();
  if (game)
    if (GameObject* offer = game->panelVideoWatch.get()) offer->SetActive(false);
}

// ---- the video's events --------------------------------------------------------------------------

void AdsBridge::SubscribeRewardedEvents() {
  engine::AdService* ads = scene().services().ads;
  if (!ads) return;
  // Every event comes from the service's Poll on the main thread, during a frame of this scene.
  engine::Ref<AdsBridge> self(this);
  engine::RewardedVideoEvents events;
  events.loaded = [](const std::string&) { engine::Debug::Log("Rewarded ad loaded"); };
  events.failedToLoad = [self](const std::string&, int code) {
    engine::Debug::Log("Rewarded ad failed to load with error code: " + std::to_string(code));
    // A load that fails again ends up here again, so attempts repeat at three-second intervals
    // until one succeeds or the bridge is gone.
    if (AdsBridge* bridge = self.get()) bridge->Invoke("LoadRewardedAd", kLoadRetrySeconds);
  };
  events.failedToDisplay = [self](const std::string&, int code) {
    engine::Debug::Log("Rewarded ad failed to display with error code: " + std::to_string(code));
    if (AdsBridge* bridge = self.get()) bridge->LoadRewardedAd();
    // The music stopped for a video that never came; no dismissal will bring it back.
    PlayMusic();
  };
  events.displayed = [](const std::string&) { engine::Debug::Log("Rewarded ad displayed"); };
  events.clicked = [](const std::string&) { engine::Debug::Log("Rewarded ad clicked"); };
  events.dismissed = [self](const std::string&) {
    engine::Debug::Log("Rewarded ad dismissed");
    // The shown video is used up, so the next one is requested right away. Payment is not made
    // here: closing a video without a reward event pays nothing.
    if (AdsBridge* bridge = self.get()) bridge->LoadRewardedAd();
    PlayMusic();
  };
  events.rewardReceived = [self](const std::string&) {
    engine::Debug::Log("Rewarded ad received reward");
    if (AdsBridge* bridge = self.get()) bridge->PayReward(bridge->_videoType, /*withShowcase=*/true);
  };
  ads->SetRewardedEvents(std::move(events));
  // Remembered so that Unsubscribe can reach the same service without asking the scene. It stays
  // null until this point, so a bridge destroyed before the SDK was ready leaves the service's
  // handlers alone.
  _ads = ads;
}

// ---- rewards -------------------------------------------------------------------------------------

void AdsBridge::PayReward(int kind, bool withShowcase) {
  // Each payout needs its receiver: if the game manager or the screen concerned is absent, that
  // part is skipped without a message. Only Lamps and Claim have a showcase; kind 2 after a video
  // calls ClaimButton and shows "+75", while the no-ads path calls ClaimButton alone.
  GameManager* game = GameManager::Instance;
  switch (static_cast<RewardKind>(kind)) {
    case RewardKind::Lamps:
      if (game) game->VideoLampButton();
      // The figure is fixed text, not read from GameManager, so a change to the amount paid there
      // needs a change here too.
      if (withShowcase) ShowShowcase("+50");
      break;
    case RewardKind::WheelSpin:
      if (WheelScreen* wheel = WheelScreen::current) wheel->SpinWheel();
      break;
    case RewardKind::Claim:
      if (game) game->ClaimButton();
      if (withShowcase) ShowShowcase("+75");
      break;
    case RewardKind::ProgressGift:
      if (GiftScreen* gift = GiftScreen::current) gift->GetItOnClick();
      break;
    default:
      break;  // an unknown kind pays nothing
  }
}

void AdsBridge::ShowShowcase(const std::string& amount) {
  if (engine::Text* text = lampAmountText.get()) text->text = amount;
  if (GameObject* showcase = videoLampShowcase.get()) showcase->SetActive(true);
  // A second reward within the two seconds gets its own two seconds.
  CancelInvoke("CloseShowcase");
  // For example, a reward at 0 s is due to close at 2 s; a second one at 1.5 s cancels that and
  // closes at 3.5 s. Without the cancel, the first timer would hide the second amount after half a
  // second.
  Invoke("CloseShowcase", kShowcaseSeconds);
}

void AdsBridge::CloseShowcase() {
  if (GameObject* showcase = videoLampShowcase.get()) showcase->SetActive(false);
}

// ---- registration --------------------------------------------------------------------------------

void RegisterAdsBridge(engine::Registry& r) {
  // LoadRewardedAd and CloseShowcase are also named as strings in the Invoke and CancelInvoke
  // calls above, so renaming either one means changing those strings as well.
  r.Class<AdsBridge>("AdsBridge")
      .Field("videoLampShowcase", &AdsBridge::videoLampShowcase)
      .Field("lampAmountText", &AdsBridge::lampAmountText)
      .Operation("ShowRewardedAd", &AdsBridge::ShowRewardedAd)
      .Operation("LoadRewardedAd", &AdsBridge::LoadRewardedAd)
      .Operation("CloseShowcase", &AdsBridge::CloseShowcase);
}

}  // namespace lateral
