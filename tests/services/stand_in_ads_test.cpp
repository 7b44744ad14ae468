// The rewarded-video stand-in driven by Poll with made-up times: which events arrive, in which
// order, at which poll.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/stand_in_ads.h"
#include "services/store_test_support.h"

using services::StandInAds;
using Outcome = engine::AdService::NextOutcome;

namespace {

// Timeline::Record compares the unit of an event with this value and marks a mismatch, so the
// expected lines need not name the unit.
const std::string kUnit = "64d60545c929c0a8";

class FakeOverlay : public services::AdOverlay {
 public:
  void Show(std::function<void()> onClick, std::function<void()> onClose) override {
    click = std::move(onClick);
    close = std::move(onClose);
    shown = true;
    closeButton = false;
  }
  void SetSecondsLeft(int s) override { seconds = s; }
  void ShowCloseButton() override { closeButton = true; }
  void Hide() override { shown = false; }
  bool visible() const override { return shown; }
  std::function<void()> click, close;
  bool shown = false, closeButton = false;
  int seconds = -1;
};

// Polls every 0.1 s from 0 and writes each event as "<time> <event>". Actions run just before the
// poll of their time, as the game's requests come between two frames.
class Timeline {
 public:
  // The handlers capture this, so a Timeline must stay where it was built and must still exist
  // whenever its ads object is polled.
  explicit Timeline(StandInAds& ads) : ads_(ads) {
    engine::RewardedVideoEvents e;
    e.loaded = [this](const std::string& u) { Record("loaded", u); };
    e.failedToLoad = [this](const std::string& u, int code) { Record("failedToLoad " + std::to_string(code), u); };
    e.failedToDisplay = [this](const std::string& u, int code) { Record("failedToDisplay " + std::to_string(code), u); };
    e.displayed = [this](const std::string& u) { Record("displayed", u); };
    e.clicked = [this](const std::string& u) { Record("clicked", u); };
    e.dismissed = [this](const std::string& u) { Record("dismissed", u); };
    e.rewardReceived = [this](const std::string& u) { Record("reward", u); };
    ads_.SetRewardedEvents(e);
  }
  void At(double t, std::function<void()> action) { actions_.emplace(Tick(t), std::move(action)); }
  // Goes on from the tick where the last call stopped, so a test can check the state midway:
  // RunUntil(3.5) polls tick 35 last and leaves tick_ at 36. An action added for a tick already
  // passed does not run.
  void RunUntil(double end) {
    for (; tick_ <= Tick(end); ++tick_) {
      auto [from, to] = actions_.equal_range(tick_);
      // The ads object still has the time of the previous poll here. A load asked for at 0.3
      // therefore counts from 0.2 and, taking 0.5 s, arrives at 0.7.
      for (auto it = from; it != to; ++it) it->second();
      ads_.Poll(tick_ / 10.0);
    }
  }
  void Initialize() { ads_.Initialize([this] { Record("initialized", kUnit); }); }
  std::vector<std::string> events;

 private:
  // Whole tenths of a second make the times of actions and polls match exactly, which sums of 0.1
  // would not.
  static long Tick(double t) { return std::lround(t * 10); }
  void Record(const std::string& what, const std::string& unit) {
    std::ostringstream line;
    // tick_ moves on after the poll, so an event raised directly by an action gets the same time
    // as one raised by the poll that follows. Default stream formatting gives "0.7" for tick 7 and
    // "1" for tick 10.
    line << tick_ / 10.0 << " " << what;
    events.push_back(unit == kUnit ? line.str() : line.str() + " (wrong unit)");
  }
  store_testing::QuietLog quiet_;
  StandInAds& ads_;
  std::multimap<long, std::function<void()>> actions_;
  long tick_ = 0;
};

using Lines = std::vector<std::string>;

TEST(StandInAds, WatchedVideoPaysThenClosesOnThePlayersPress) {
  FakeOverlay overlay;
  StandInAds ads(&overlay);
  Timeline line(ads);
  line.At(0, [&] { line.Initialize(); });
  line.At(0.3, [&] { ads.LoadRewardedAd(kUnit); });
  line.At(1.0, [&] {
    EXPECT_TRUE(ads.IsRewardedAdReady(kUnit));
    ads.ShowRewardedAd(kUnit);
    EXPECT_FALSE(ads.IsRewardedAdReady(kUnit)) << "a shown video is used up";
  });
  line.At(3.0, [&] { overlay.click(); });
  line.RunUntil(3.5);
  EXPECT_TRUE(overlay.shown);
  EXPECT_FALSE(overlay.closeButton) << "no way out before the reward";
  // 2.5 s remain and the overlay shows 3: the fraction is not cut off.
  EXPECT_EQ(overlay.seconds, 3);  // 5 s from 1.0, at 3.5
  line.RunUntil(6.0);
  EXPECT_TRUE(overlay.closeButton);
  line.At(7.0, [&] { overlay.close(); });
  line.RunUntil(8.0);
  EXPECT_FALSE(overlay.shown);
  EXPECT_EQ(line.events, (Lines{"0.2 initialized", "0.7 loaded", "1 displayed", "3 clicked", "6 reward", "7 dismissed"}));
}

// An outcome set by hand serves one request. The first load uses up NoFill, so the retry is filled
// without another SetNextOutcome; it counts from the poll at 3.6 and arrives at 4.1.
TEST(StandInAds, NoFillFailsOneLoadAndTheRetrySucceeds) {
  StandInAds ads;
  Timeline line(ads);
  line.At(0, [&] { line.Initialize(); });
  line.At(0.3, [&] {
    ads.SetNextOutcome(Outcome::NoFill);
    ads.LoadRewardedAd(kUnit);
    ads.LoadRewardedAd(kUnit);  // a load under way: nothing more happens
  });
  line.At(3.7, [&] { ads.LoadRewardedAd(kUnit); });  // the game's retry, 3 s later
  line.RunUntil(5);
  EXPECT_EQ(line.events, (Lines{"0.2 initialized", "0.7 failedToLoad 204", "4.1 loaded"}));
  EXPECT_TRUE(ads.IsRewardedAdReady(kUnit));
}

TEST(StandInAds, DisplayFailureReportsAtOnceAndNeverPlaysOrPays) {
  FakeOverlay overlay;
  StandInAds ads(&overlay);
  Timeline line(ads);
  line.At(0, [&] { line.Initialize(); });
  line.At(0.3, [&] { ads.LoadRewardedAd(kUnit); });
  line.At(1.0, [&] {
    // Set after the load has finished, so that the show is the request that uses it up.
    ads.SetNextOutcome(Outcome::DisplayFail);
    ads.ShowRewardedAd(kUnit);
  });
  line.At(1.1, [&] { ads.LoadRewardedAd(kUnit); });  // the game loads the next one at once
  // Runs well past 6.0, when a video started at 1.0 would have paid.
  line.RunUntil(10);
  EXPECT_EQ(line.events, (Lines{"0.2 initialized", "0.7 loaded", "1 failedToDisplay -1", "1.5 loaded"}));
  EXPECT_FALSE(overlay.shown);
  EXPECT_EQ(ads.nextOutcome(), Outcome::Fill);
}

TEST(StandInAds, ClosingBeforeTheEndDismissesWithoutReward) {
  FakeOverlay overlay;
  StandInAds ads(&overlay);
  Timeline line(ads);
  line.At(0, [&] { line.Initialize(); });
  line.At(0.3, [&] { ads.LoadRewardedAd(kUnit); });
  line.At(1.0, [&] { ads.ShowRewardedAd(kUnit); });
  line.At(2.0, [&] {
    ads.CloseVideo();  // the back key
    EXPECT_FALSE(overlay.shown);
    ads.CloseVideo();  // a second press changes nothing
  });
  // Long enough to catch a reward still pending for 6.0 or a second dismissal.
  line.RunUntil(20);
  EXPECT_EQ(line.events, (Lines{"0.2 initialized", "0.7 loaded", "1 displayed", "2 dismissed"}));
}

TEST(StandInAds, RequestsThatCannotBeServedFail) {
  StandInAds ads;
  Timeline line(ads);
  line.At(0, [&] {
    ads.LoadRewardedAd(kUnit);  // before initialisation
    ads.ShowRewardedAd(kUnit);  // nothing loaded
  });
  line.RunUntil(1);
  // The events come in the opposite order to the requests: the failed show is due at once, the
  // failed load after the usual 0.5 s.
  EXPECT_EQ(line.events, (Lines{"0 failedToDisplay -2", "0.5 failedToLoad -3"}));
}

TEST(StandInAds, WithoutAnOverlayTheVideoClosesItselfAfterTheReward) {
  StandInAds ads;
  Timeline line(ads);
  line.At(0, [&] { line.Initialize(); });
  line.At(0.3, [&] { ads.LoadRewardedAd(kUnit); });
  line.At(1.0, [&] { ads.ShowRewardedAd(kUnit); });
  line.RunUntil(7);
  // With no close button to press, the dismissal comes at the next poll after the reward, 0.1 s
  // later.
  EXPECT_EQ(line.events, (Lines{"0.2 initialized", "0.7 loaded", "1 displayed", "6 reward", "6.1 dismissed"}));
}

TEST(StandInAds, TimeCountsFromTheFirstPollAndEventsArriveByDueTime) {
  StandInAds ads;
  std::vector<std::string> order;
  int retries = 0;
  engine::RewardedVideoEvents e;
  e.loaded = [&](const std::string&) { order.push_back("loaded"); };
  e.failedToDisplay = [&](const std::string&, int) {
    order.push_back("failedToDisplay");
    // The limit ends the chain even if such a request were served within the same poll; the order
    // check after Poll(600) would then see the extra entries.
    if (retries++ < 3) ads.ShowRewardedAd(kUnit);  // asked from a handler: waits for the next poll
  };
  ads.SetRewardedEvents(e);
  ads.Initialize([&] { order.push_back("initialized"); });
  ads.Poll(500.1);
  EXPECT_TRUE(order.empty()) << "the first poll is time zero for earlier requests";
  ads.Poll(500.3);
  EXPECT_EQ(order, (Lines{"initialized"}));
  ads.LoadRewardedAd(kUnit);  // due at 500.8
  ads.ShowRewardedAd(kUnit);  // nothing ready: due at once
  // One late poll covers both due times. The failed show was requested second but is due first, at
  // 500.3, so it is delivered before the load.
  ads.Poll(600);
  EXPECT_EQ(order, (Lines{"initialized", "failedToDisplay", "loaded"}));
  ads.Poll(600.1);
  // The fourth entry is the show requested by the handler. It was asked for before "loaded" was
  // delivered, so it fails too, and that failure is what gets recorded.
  EXPECT_EQ(order.size(), 4u);
}

TEST(StandInAds, NeverLogsTheSdkKeyOrTheUnit) {
  engine::Debug::SetEcho(false);
  engine::Debug::ClearLines();
  const std::string key(86, 'K');
  FakeOverlay overlay;
  StandInAds ads(&overlay);
  Timeline line(ads);
  // Must come after the Timeline is built, because its QuietLog clears the log: lines written
  // while setting the key have to be among those searched.
  ads.SetSdkKey(key);
  line.At(0, [&] { line.Initialize(); });
  line.At(0.3, [&] { ads.LoadRewardedAd(kUnit); });
  line.At(1.0, [&] { ads.ShowRewardedAd(kUnit); });
  line.At(6.5, [&] { overlay.close(); });
  line.RunUntil(7);
  // Proves that the video went all the way from initialized to dismissed, so the log lines of each
  // of those stages are searched.
  ASSERT_EQ(line.events.size(), 5u);
  for (const std::string& l : engine::Debug::Lines()) {
    // A run of eight also finds a shortened key, not just the full 86 characters.
    EXPECT_EQ(l.find("KKKKKKKK"), std::string::npos) << l;
    EXPECT_EQ(l.find(kUnit), std::string::npos) << l;
  }
  engine::Debug::SetEcho(true);
}

TEST(StandInAds, OutcomeNamesOfTheConfigAndScenarios) {
  Outcome o = Outcome::Fill;
  // Starts with a name other than "fill", since o already holds Fill and a parse that wrote
  // nothing would go unnoticed.
  EXPECT_TRUE(services::ParseAdOutcome("no-fill", &o));
  EXPECT_EQ(o, Outcome::NoFill);
  EXPECT_TRUE(services::ParseAdOutcome("display-fail", &o));
  EXPECT_EQ(o, Outcome::DisplayFail);
  EXPECT_TRUE(services::ParseAdOutcome("fill", &o));
  EXPECT_EQ(o, Outcome::Fill);
  EXPECT_FALSE(services::ParseAdOutcome("nofill", &o));
  EXPECT_EQ(o, Outcome::Fill);
}

}  // namespace
