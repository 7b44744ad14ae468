/*
 * Simulates a rewarded-ad service by turning requests into timed entries in pending_ and playing
 * them back from Poll. Requests set flags and call Queue; Poll picks the entries that are due, and
 * Deliver updates the matching state and calls the game's handler. A video runs from Displayed
 * through StartVideo and Reward to CloseVideo, whose Dismissed entry finally clears video_.
 */
#include "platform/services/stand_in_ads.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/services/ad_overlay.h"

namespace services {

StandInAds::StandInAds(AdOverlay* overlay) : overlay_(overlay) {}

// After the first poll `due` is absolute: with now_ at 100, a load falls due at 100.5. Before it,
// just the delay is kept, and the first Poll adds its own time.
void StandInAds::Queue(Kind kind, double delay, std::string unit, int code) {
  pending_.push_back({polled_ ? now_ + delay : delay, polled_, nextOrder_++, kind, std::move(unit), code});
}

// onInitialized_ is a single slot: a second call during the delay swaps the callback but queues
// nothing, so the one pending entry runs the latest callback.
void StandInAds::Initialize(std::function<void()> onInitialized) {
  if (initialized_) {
    if (onInitialized) Queue(Kind::Initialized, 0, "");
    onInitialized_ = std::move(onInitialized);
    return;
  }
  onInitialized_ = std::move(onInitialized);
  if (initializing_) return;
  initializing_ = true;
  engine::Debug::Log(std::string("ads: stand-in initialising (user consent ") + (consent_ ? "given" : "not given") +
                     (sdkKey_.empty() ? ", no SDK key set)" : ")"));
  Queue(Kind::Initialized, kInitializeDelay, "");
}

void StandInAds::LoadRewardedAd(const std::string& unit) {
  if (loading_ || readyUnit_ == unit) return;
  loading_ = true;
  // This failure leaves next_ alone, so a NoFill set early waits for the first load made after
  // initialisation.
  if (!initialized_) {
    Queue(Kind::FailedToLoad, kLoadDelay, unit, kErrorNotInitialized);
  } else if (next_ == NextOutcome::NoFill) {
    next_ = NextOutcome::Fill;
    Queue(Kind::FailedToLoad, kLoadDelay, unit, kErrorNoFill);
  } else {
    Queue(Kind::Loaded, kLoadDelay, unit);
  }
}

bool StandInAds::IsRewardedAdReady(const std::string& unit) const { return readyUnit_ == unit; }

void StandInAds::ShowRewardedAd(const std::string& unit) {
  if (readyUnit_ != unit) {
    Queue(Kind::FailedToDisplay, 0, unit, kErrorNotReady);
    return;
  }
  readyUnit_.reset();  // a shown video is used up, whether it plays or not
  if (next_ == NextOutcome::DisplayFail) {
    next_ = NextOutcome::Fill;
    Queue(Kind::FailedToDisplay, 0, unit, kErrorDisplayFailed);
    return;
  }
  Queue(Kind::Displayed, 0, unit);
}

// video_ stays set until Dismissed is delivered, so isPlaying() remains true until then; `closing`
// keeps a second call from queuing another Dismissed.
void StandInAds::CloseVideo() {
  if (!video_ || video_->closing) return;
  video_->closing = true;
  // A Reward left in the queue could pay out for the next video: close after 1 s, start another at
  // 2 s, and the old entry would fall due at 5 s, just 3 s into the new one.
  if (!video_->rewarded)
    std::erase_if(pending_, [](const Pending& p) { return p.kind == Kind::Reward; });
  if (overlay_) overlay_->Hide();
  Queue(Kind::Dismissed, 0, video_->unit);
}

void StandInAds::StartVideo(const std::string& unit) {
  video_ = Video{unit, now_};
  Queue(Kind::Reward, kVideoLength, unit);
  if (!overlay_) return;
  overlay_->Show(
      [this] {
        if (video_ && !video_->closing) Queue(Kind::Clicked, 0, video_->unit);
      },
      [this] { CloseVideo(); });
  overlay_->SetSecondsLeft(static_cast<int>(kVideoLength));
}

void StandInAds::Poll(double realTime) {
  if (!polled_) {
    polled_ = true;
    for (Pending& p : pending_) {
      p.due += realTime;
      p.anchored = true;
    }
  }
  now_ = realTime;

  // Only what was queued before this poll: what handlers ask for now waits for the next one.
  // Times are sums of floating-point steps, so "due" allows for rounding.
  constexpr double kSlack = 1e-6;
  const uint64_t limit = nextOrder_;
  for (;;) {
    // The search restarts after each delivery, and the entry is moved out and erased first,
    // because handlers can add to or erase from pending_ and so invalidate iterators.
    auto due = pending_.end();
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      if (it->order >= limit || it->due > realTime + kSlack) continue;
      if (due == pending_.end() || it->due < due->due || (it->due == due->due && it->order < due->order)) due = it;
    }
    if (due == pending_.end()) break;
    Pending p = std::move(*due);
    pending_.erase(due);
    Deliver(p);
  }

  if (overlay_ && video_ && !video_->rewarded && !video_->closing) {
    // Rounded up: started at 10 and polled at 12.3, 2.7 s are left and 3 is shown.
    const double left = video_->startedAt + kVideoLength - realTime;
    overlay_->SetSecondsLeft(std::max(0, static_cast<int>(std::ceil(left))));
  }
}

void StandInAds::Deliver(const Pending& p) {
  // Copies: a handler may replace the event table while it runs.
  const engine::RewardedVideoEvents events = events_;
  switch (p.kind) {
    case Kind::Initialized: {
      initializing_ = false;
      initialized_ = true;
      // Emptied before the call, so a callback that calls Initialize again does not lose the new
      // callback it stores.
      auto done = std::move(onInitialized_);
      onInitialized_ = nullptr;
      if (done) done();
      break;
    }
    case Kind::Loaded:
      loading_ = false;
      readyUnit_ = p.unit;
      if (events.loaded) events.loaded(p.unit);
      break;
    case Kind::FailedToLoad:
      // Cleared before the handler runs, so the handler can ask for another load at once.
      loading_ = false;
      if (events.failedToLoad) events.failedToLoad(p.unit, p.code);
      break;
    case Kind::Displayed:
      StartVideo(p.unit);
      if (events.displayed) events.displayed(p.unit);
      break;
    case Kind::FailedToDisplay:
      if (events.failedToDisplay) events.failedToDisplay(p.unit, p.code);
      break;
    case Kind::Clicked:
      if (events.clicked) events.clicked(p.unit);
      break;
    case Kind::Reward:
      if (!video_ || video_->closing) break;
      video_->rewarded = true;
      if (events.rewardReceived) events.rewardReceived(p.unit);
      if (overlay_) overlay_->ShowCloseButton();
      else CloseVideo();
      break;
    case Kind::Dismissed:
      video_.reset();
      if (overlay_) overlay_->Hide();
      if (events.dismissed) events.dismissed(p.unit);
      break;
  }
}

// An unknown word leaves *out unchanged.
bool ParseAdOutcome(const std::string& text, engine::AdService::NextOutcome* out) {
  using Outcome = engine::AdService::NextOutcome;
  if (text == "fill") *out = Outcome::Fill;
  else if (text == "no-fill") *out = Outcome::NoFill;
  else if (text == "display-fail") *out = Outcome::DisplayFail;
  else return false;
  return true;
}

}  // namespace services
