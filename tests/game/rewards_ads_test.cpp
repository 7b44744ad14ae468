// The ads bridge in the real scene, against the desktop video stand-in: what each reward kind
// pays after a watched video (and only then), the no-ads switch, impressions, the notices, the
// retry rules, the log lines (without secrets), consent and app activation.
//
// Sections: rewards / no-ads switch / impressions / notices / retries / log and settings / app
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_hooks.h"
#include "audio/sfx_menager.h"
#include "core/ads_bridge.h"
#include "core/game_manager.h"
#include "game/spine_harness.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"
#include "platform/headless/recording_audio.h"
#include "platform/services/logging_partners.h"
#include "platform/services/stand_in_ads.h"
#include "rewards/lucky_wheel_controller.h"

namespace {

using lateral::AdsBridge;
using lateral::GameManager;
using spine_test::SpineGame;

constexpr double kVideo = services::StandInAds::kVideoLength;

// The game on level 1 with a video loaded (the stand-in initialises in 0.2 s and loads in 0.5 s).
struct AdsGame {
  SpineGame game;

  // Everything is set up before Start: the stored values have to be there when the scene comes up,
  // and the first load happens during start-up, so its outcome must already be chosen. The final
  // second passes the end of that load at 0.7 s, so a test begins with the video ready or the
  // failure logged.
  explicit AdsGame(int lamps = 0, engine::AdService::NextOutcome first = engine::AdService::NextOutcome::Fill) {
    game.Preset("LevelCounter", 1);
    game.Preset("PointCounter", lamps);
    game.Preset("Music", 1);
    ads().SetNextOutcome(first);
    // The log lines outlive a game, so they are emptied here. From then on Logged sees this game's
    // lines, start-up included.
    engine::Debug::ClearLines();
    game.Start();
    game.Run(1);
  }
  // The cast is to a reference, so a host wired with another ad service throws std::bad_cast
  // instead of giving a null pointer.
  services::StandInAds& ads() { return dynamic_cast<services::StandInAds&>(*game.host().services().ads); }
  bool Ready() { return ads().IsRewardedAdReady(Setting("rewardedAdUnitId")); }
  std::string Setting(const char* key) { return game.host().services().config->Get(key); }
  services::LoggingAttribution& attribution() {
    return dynamic_cast<services::LoggingAttribution&>(*game.host().services().attribution);
  }
  services::LoggingAppEvents& appEvents() {
    return dynamic_cast<services::LoggingAppEvents&>(*game.host().services().appEvents);
  }
  int Lamps() { return GameManager::GetLampCounter(); }
  // Matches a whole line exactly, not a part of one, and stays true once the line has been
  // written.
  bool Logged(const std::string& line) {
    const auto& lines = engine::Debug::Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The video offer panel up, as the hint button opens it with too few lamps.
  void OpenOffer() {
    game.gm().OpenTargetPanel(game.Find("panelVideoWatch"));
    game.Run(0.4);
  }
};

// What a reward kind pays, seen from outside.
struct Paid {
  // A default Paid means that nothing was paid, which is why the tests pass {} as the expectation.
  int lamps = 0;
  std::string event;     // the analytics event it reports, if any
  std::string showcase;  // the showcase text, or "" when none shows
  bool spins = false;
  bool giftPanel = false;
};

struct KindCase {
  int kind;
  Paid paid;
};
// Kinds 1 and 3 report the same event and pay no lamps, so the spin and gift panel flags tell them
// apart. Kinds 4 and -1 lie just outside the known range 0 to 3: their video plays like the others
// but pays nothing.
const KindCase kKinds[] = {
    {0, {50, "LEVEL_1_GET_VIDEO_HINT", "+50", false, false}},
    {1, {0, "LEVEL_1_COMPLETED", "", true, false}},
    {2, {75, "LEVEL_1_CLAIM", "+75", false, false}},
    {3, {0, "LEVEL_1_COMPLETED", "", false, true}},
    {4, {}},
    {-1, {}},
};

// Needs a started scene, because the wheel's Instance is used unchecked. Lamps are a difference
// from the caller's count, while events are counted over the whole game, so an event from an
// earlier reward still shows.
Paid Observe(AdsGame& g, int lampsBefore) {
  Paid p;
  p.lamps = g.Lamps() - lampsBefore;
  // The last name found wins: if both COMPLETED and CLAIM were reported, the event would be CLAIM.
  for (const char* e : {"LEVEL_1_GET_VIDEO_HINT", "LEVEL_1_COMPLETED", "LEVEL_1_CLAIM"})
    if (g.game.EventCount(e) > 0) p.event = e;
  // The text is read only while the showcase is up, so whatever a hidden label holds does not
  // count as a payment.
  if (g.game.Active("videoLampShowcase")) p.showcase = g.game.Text("lampAmountText");
  p.spins = lateral::LuckyWheelController::Instance->isSpinning();
  p.giftPanel = g.game.Active("getGiftPanel");
  return p;
}

// Uses EXPECT throughout, so one wrong field does not hide the others. Callers that loop over
// kinds name the kind with SCOPED_TRACE.
void ExpectPaid(const Paid& got, const Paid& want) {
  EXPECT_EQ(got.lamps, want.lamps);
  EXPECT_EQ(got.event, want.event);
  EXPECT_EQ(got.showcase, want.showcase);
  EXPECT_EQ(got.spins, want.spins);
  EXPECT_EQ(got.giftPanel, want.giftPanel);
}

// Counts over the whole recorded list, which AdsGame does not clear, so a test takes a count
// beforehand and compares against it.
long PopSounds() {
  const auto& called = lateral::SFXMenager::calledOperations();
  return std::count(called.begin(), called.end(), "PlayButtonPopSound");
}

// --- rewards -----------------------------------------------------------------------------------

TEST(AdsRewards, EachKindPaysExactlyItsRewardOnceTheVideoIsWatched) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.kind);
    // A new game for each kind, so lamps, events and panels from the previous kind cannot leak
    // into this one.
    AdsGame g;
    ASSERT_TRUE(g.Ready());
    AdsBridge::Instance->ShowRewardedAd(c.kind);
    // The kind is kept as given, even 4 or -1; it is when the reward arrives that an unknown kind
    // pays nothing.
    EXPECT_EQ(AdsBridge::Instance->videoType(), c.kind);
    // The two checks bracket the reward: nothing 0.2 s before the video's end, the full payment
    // 0.1 s after it.
    g.game.Run(kVideo - 0.2);
    ExpectPaid(Observe(g, 0), {});
    g.game.Run(0.3);
    ExpectPaid(Observe(g, 0), c.paid);
    // The showcase goes after 2 s.
    g.game.Run(2.1);
    EXPECT_FALSE(g.game.Active("videoLampShowcase"));
  }
}

TEST(AdsRewards, AVideoClosedBeforeItsRewardPaysNothing) {
  for (int kind : {0, 1, 2, 3}) {
    SCOPED_TRACE(kind);
    AdsGame g;
    AdsBridge::Instance->ShowRewardedAd(kind);
    g.game.Run(2);
    g.ads().CloseVideo();
    // Runs a full video length after the early close, past the moment when the reward would have
    // come.
    g.game.Run(kVideo);
    EXPECT_TRUE(g.Logged("Rewarded ad dismissed"));
    ExpectPaid(Observe(g, 0), {});
  }
}

TEST(AdsRewards, ASecondRewardWithinTwoSecondsKeepsTheShowcaseUpItsOwnTwoSeconds) {
  AdsGame g;
  AdsBridge::Instance->ShowRewardedAd(0);
  g.game.Run(kVideo + 1.5);  // reward, dismissal, the next video loaded
  ASSERT_TRUE(g.Ready());
  AdsBridge::Instance->ShowRewardedAd(2);
  g.game.Run(kVideo + 0.1);
  EXPECT_EQ(g.game.Text("lampAmountText"), "+75");
  // With the 0.1 s already run, this is about 1.6 s after the second reward, so the showcase is
  // still up; 0.6 s more makes 2.2 s, past its 2 s.
  g.game.Run(1.5);
  EXPECT_TRUE(g.game.Active("videoLampShowcase"));
  g.game.Run(0.6);
  EXPECT_FALSE(g.game.Active("videoLampShowcase"));
}

// --- the no-ads switch -------------------------------------------------------------------------

TEST(AdsNoAds, EveryOfferPaysAtOnceWithoutAVideoOrAnImpression) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.kind);
    AdsGame g;
    // A video is loaded by now, so it is the switch that keeps it from showing, not the lack of
    // one.
    g.game.gm().withNoAds = true;
    g.OpenOffer();
    // Counted after the offer has opened, so a sound made by opening it is not put down to the
    // reward.
    const long pops = PopSounds();
    AdsBridge::Instance->ShowRewardedAd(c.kind);
    Paid want = c.paid;
    want.showcase = "";  // no showcase without a video
    // No frame runs between the call and this check, so the payment has to happen inside
    // ShowRewardedAd itself.
    ExpectPaid(Observe(g, 0), want);
    // The offer closes and the pop sounds for the unknown kinds too, although they pay nothing.
    EXPECT_FALSE(g.game.Active("panelVideoWatch"));
    // The bridge's own pop; the gift's panel opens with one more.
    EXPECT_EQ(PopSounds(), pops + 1 + (c.paid.giftPanel ? 1 : 0));
    // Gives a video started by mistake time to log its display before the impression counts are
    // read.
    g.game.Run(0.5);
    EXPECT_FALSE(g.Logged("Rewarded ad displayed"));
    EXPECT_EQ(g.attribution().trackedCount(), 0);
    EXPECT_TRUE(g.appEvents().events().empty());
  }
}

// --- impressions -------------------------------------------------------------------------------

TEST(AdsImpressions, AShownVideoIsReportedOnceAndSilencesTheMusicUntilItCloses) {
  AdsGame g;
  g.game.Run(1);  // the music starts 1 s after start-up
  ASSERT_TRUE(g.game.audio().isMusicPlaying());
  g.OpenOffer();
  AdsBridge::Instance->ShowRewardedAd(0);
  EXPECT_FALSE(g.game.Active("panelVideoWatch"));
  // Checked with no frame run since the call: the impression is reported when the video is shown,
  // not when it is watched to the end.
  EXPECT_EQ(g.attribution().trackedCount(), 1);
  // An ASSERT, because the next lines index the first element.
  ASSERT_EQ(g.appEvents().events().size(), 1u);
  EXPECT_EQ(g.appEvents().events()[0].first, "rewarded_show");
  EXPECT_EQ(g.appEvents().events()[0].second, 1);
  EXPECT_FALSE(g.game.audio().isMusicPlaying());
  g.game.Run(kVideo + 0.2);
  EXPECT_TRUE(g.Logged("Rewarded ad dismissed"));
  EXPECT_TRUE(g.game.audio().isMusicPlaying());
  // The next video is loaded at once after the dismissal.
  g.game.Run(0.6);
  EXPECT_TRUE(g.Ready());
}

// --- notices -----------------------------------------------------------------------------------

TEST(AdsNotices, WithoutAConnectionTheNoticeShowsAndTheOfferStays) {
  AdsGame g;
  g.OpenOffer();
  // The connection is cut after the load, so a ready video is at hand and the connection check has
  // to come before it.
  g.game.host().services().reachability->SetReachable(false);
  AdsBridge::Instance->ShowRewardedAd(0);
  EXPECT_TRUE(g.game.Active("panelNoConnection"));
  EXPECT_TRUE(g.game.Active("panelVideoWatch"));
  EXPECT_EQ(g.attribution().trackedCount(), 0);
  // Longer than a whole video, so one started behind the notice would have paid by now.
  g.game.Run(kVideo + 1);
  ExpectPaid(Observe(g, 0), {});
  EXPECT_TRUE(g.Ready()) << "the loaded video is still there for later";
}

TEST(AdsNotices, WithNoVideoLoadedTheNoticeShowsTheOfferClosesAndALoadStarts) {
  AdsGame g(0, engine::AdService::NextOutcome::NoFill);
  ASSERT_TRUE(g.Logged("Rewarded ad failed to load with error code: 204"));
  g.OpenOffer();
  AdsBridge::Instance->ShowRewardedAd(0);
  EXPECT_TRUE(g.game.Active("panelFailedLoadAds"));
  EXPECT_FALSE(g.game.Active("panelVideoWatch"));
  // The failed load's own retry is due at 3.7 s. The offer was taken at 1.4 s and this ends at 2.0
  // s, so a ready video must come from a load begun by ShowRewardedAd.
  g.game.Run(0.6);
  EXPECT_TRUE(g.Ready());
  // The late video must not start by itself and pay for the earlier request.
  g.game.Run(kVideo);
  ExpectPaid(Observe(g, 0), {});
}

// --- retries -----------------------------------------------------------------------------------

TEST(AdsRetries, FailedLoadsAreRetriedThreeSecondsLaterForAsLongAsTheyFail) {
  AdsGame g(0, engine::AdService::NextOutcome::NoFill);  // the first load failed at 0.7 s
  ASSERT_TRUE(g.Logged("Rewarded ad failed to load with error code: 204"));
  // An outcome holds for one load, so it is set again for the retry. The third load is left alone
  // and therefore fills.
  g.ads().SetNextOutcome(engine::AdService::NextOutcome::NoFill);  // and the retry fails too
  g.game.Run(2.6);  // 3.6 s: the retry (at 3.7 s) has not been made
  EXPECT_EQ(std::count(engine::Debug::Lines().begin(), engine::Debug::Lines().end(),
                       "Rewarded ad failed to load with error code: 204"),
            1);
  g.game.Run(0.7);  // the retry was made at 3.7 s and failed at 4.2 s
  EXPECT_EQ(std::count(engine::Debug::Lines().begin(), engine::Debug::Lines().end(),
                       "Rewarded ad failed to load with error code: 204"),
            2);
  // Now at 7.1 s. The third load starts at 7.2 s, 3 s after the failure at 4.2 s, and fills at 7.7
  // s, so the video is not ready here but is at 7.9 s.
  g.game.Run(2.8);
  EXPECT_FALSE(g.Ready());
  g.game.Run(0.8);  // the third load, 3 s after the second failure, fills
  EXPECT_TRUE(g.Ready());
  EXPECT_TRUE(g.Logged("Rewarded ad loaded"));
}

TEST(AdsRetries, AFailedDisplayLoadsTheNextVideoAtOnceAndBringsTheMusicBack) {
  AdsGame g;
  // The music starts 1 s after start-up, so without this wait there would be none to bring back.
  g.game.Run(1);
  g.ads().SetNextOutcome(engine::AdService::NextOutcome::DisplayFail);
  AdsBridge::Instance->ShowRewardedAd(0);
  g.game.Run(0.1);
  EXPECT_TRUE(g.Logged("Rewarded ad failed to display with error code: -1"));
  EXPECT_TRUE(g.game.audio().isMusicPlaying());
  // In all 0.6 s after the failed display: enough for a 0.5 s load begun at once, far too short
  // for one that waits 3 s as after a failed load.
  g.game.Run(0.5);
  EXPECT_TRUE(g.Ready());
  g.game.Run(kVideo);
  ExpectPaid(Observe(g, 0), {});
}

// --- log and settings --------------------------------------------------------------------------

TEST(AdsLog, AWatchedVideoWritesItsLinesAndNoSecretEverAppears) {
  AdsGame g;
  AdsBridge::Instance->ShowRewardedAd(0);
  g.game.Run(kVideo + 1);
  for (const char* line : {"Rewarded ad loaded", "Rewarded ad displayed", "Rewarded ad received reward",
                           "Rewarded ad dismissed"})
    EXPECT_TRUE(g.Logged(line)) << line;
  for (const char* key : {"adsSdkKey", "rewardedAdUnitId", "attributionToken"}) {
    const std::string secret = g.Setting(key);
    // An empty string is found at position 0 of any line, so a missing setting stops here under
    // its own name instead of failing once per log line.
    ASSERT_FALSE(secret.empty()) << key;
    for (const std::string& line : engine::Debug::Lines())
      EXPECT_EQ(line.find(secret), std::string::npos) << key << " in: " << line;
  }
  // The key did reach the ad service, so its absence from the log is not because it was never
  // used.
  EXPECT_TRUE(g.ads().hasSdkKey());
}

TEST(AdsSettings, ConsentIsGivenOnlyByAStoredOne) {
  struct Case {
    int stored;  // -1: never stored
    bool consent;
  };
  // Exactly 1 counts as consent: a stored 2 is refused just like 0 or no value.
  for (const Case& c : {Case{-1, false}, Case{1, true}, Case{0, false}, Case{2, false}}) {
    SCOPED_TRACE(c.stored);
    // SpineGame is used directly because AdsGame starts the game in its constructor, too early for
    // the stored consent to be preset.
    SpineGame game;
    game.Preset("LevelCounter", 1);
    if (c.stored >= 0) game.Preset("IS_GDPR_ACCEPTED", c.stored);
    game.Start();
    EXPECT_EQ(dynamic_cast<services::StandInAds&>(*game.host().services().ads).hasUserConsent(), c.consent);
    // A key that was never stored reads as 0, so the -1 case expects max(-1, 0) = 0.
    EXPECT_EQ(game.store().GetInt("IS_GDPR_ACCEPTED"), std::max(c.stored, 0)) << "the game never writes it";
  }
}

// --- the app -----------------------------------------------------------------------------------

TEST(AdsApp, TheAppIsActivatedAtStartAndEachTimeItComesBackFromTheBackground) {
  AdsGame g;
  EXPECT_EQ(g.appEvents().activations(), 1);
  const GameHooks& hooks = g.game.host().hooks();
  ASSERT_TRUE(hooks.onBackground);
  // True means going to the background, which must not count as an activation; the false call
  // after it is the return and brings the count from 1 to 2.
  hooks.onBackground(g.game.host().scene(), true);
  EXPECT_EQ(g.appEvents().activations(), 1);
  hooks.onBackground(g.game.host().scene(), false);
  EXPECT_EQ(g.appEvents().activations(), 2);
}

}  // namespace
