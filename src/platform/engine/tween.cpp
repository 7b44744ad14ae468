// The tween manager: steps every tween once per frame, in creation order (so when two tweens drive
// the same value, the newer one wins).
//
// One tween, per update of dt seconds (game time, or real time when unscaled):
//   elapsed += dt
//   elapsed < delay                    nothing moves; a From tween already shows its start value
//   first update at or past the delay  start value taken (From tweens took it on their first
//                                      update), OnStart; the time past the delay counts at once
//   t = elapsed - delay inside a loop  loop = floor(t / duration), f = fraction of that loop;
//                                      Restart: raw = f; Yoyo: raw = f on even loops and 1 - f on
//                                      odd ones (the way back is the eased way out, mirrored);
//                                      value = apply(ease(raw)), OnUpdate
//   t >= loops * duration              the exact final value (raw 1, or 0 after an even number
//                                      of yoyo loops), OnUpdate, OnComplete; the tween is gone
// Endless tweens (-1 loops) never reach the last row. A tween whose owner is destroyed, or being
// destroyed, is dropped before its next step without any callback. A tween with no owner at all
// (a global value) runs until it is done or killed.
//
// Callbacks may create and kill tweens freely: tweens created during an update wait for the next
// one, and killed tweens are only marked here and swept out at the end of the update.
#include "platform/engine/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"

namespace engine {

namespace {

// Frame lengths like 1/60 do not sum exactly; a tween of 1.2 s is done after 72 such frames.
constexpr double kTimeEpsilon = 1e-6;

// A tween made with a null owner belongs to no object; one whose owner was destroyed still holds
// the stale handle, which no longer resolves.
bool OwnerGone(const ObjectRef& owner) {
  if (owner == ObjectRef()) return false;
  const GameObject* o = owner.get();
  return !o || o->isDestroying();
}

bool Gone(bool killed, bool finished, const ObjectRef& owner) { return killed || finished || OwnerGone(owner); }

// The fraction a tween ends on: the target, or the start after an even number of yoyo loops.
float FinalFraction(int loops, LoopType type) {
  if (type == LoopType::Yoyo && loops > 0 && loops % 2 == 0) return 0;
  return 1;
}

}  // namespace

// --- Handles ---------------------------------------------------------------------------------

bool TweenHandle::IsActive() const { return manager_ && manager_->IsActive(id_); }

void TweenHandle::Kill(bool complete) {
  if (manager_) manager_->Kill(id_, complete);
}

TweenHandle Tweener::handle() const { return TweenHandle(manager_, id_); }

void Tweener::Kill(bool complete) {
  if (manager_) manager_->Kill(id_, complete);
}

// --- Creation --------------------------------------------------------------------------------

Tweener& TweenManager::Create(ObjectRef owner, const void* target, float duration,
                              std::function<void(bool from, bool relative)> capture,
                              std::function<void(float, float)> apply, bool customCurve) {
  auto t = std::make_unique<Tweener>();
  t->id_ = nextId_++;
  t->manager_ = this;
  t->owner_ = owner;
  t->target_ = target;
  t->duration_ = duration;
  t->capture_ = std::move(capture);
  t->apply_ = std::move(apply);
  t->customCurve_ = customCurve;
  tweens_.push_back(std::move(t));
  return *tweens_.back();
}

namespace {

// Start and end of a value tween, shared by its capture and apply steps.
template <class V>
struct Span {
  V start{}, end{};
};

// Where a value tween goes: to the target, or by it (relative), or the other way round (From).
template <class V>
void Aim(Span<V>& span, V current, V to, bool from, bool relative) {
  const V target = relative ? current + to : to;
  span.start = from ? target : current;
  span.end = from ? current : target;
}

// The value at an eased fraction; exactly the start or end at the ends (a lerp can miss by a bit).
template <class V>
V Between(const Span<V>& span, float eased) {
  if (eased == 0) return span.start;
  if (eased == 1) return span.end;
  return Lerp(span.start, span.end, eased);
}

}  // namespace

Tweener& TweenManager::To(ObjectRef owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                          float duration) {
  return To(owner, nullptr, std::move(getter), std::move(setter), to, duration);
}

Tweener& TweenManager::To(ObjectRef owner, const void* target, std::function<float()> getter,
                          std::function<void(float)> setter, float to, float duration) {
  auto span = std::make_shared<Span<float>>();
  return Create(
      owner, target, duration,
      [span, getter = std::move(getter), to](bool from, bool relative) { Aim(*span, getter(), to, from, relative); },
      [span, setter = std::move(setter)](float eased, float) { setter(Between(*span, eased)); });
}

Tweener& TweenManager::ToVec3(ObjectRef owner, const void* target, std::function<Vec3()> getter,
                              std::function<void(Vec3)> setter, Vec3 to, float duration) {
  auto span = std::make_shared<Span<Vec3>>();
  return Create(
      owner, target, duration,
      [span, getter = std::move(getter), to](bool from, bool relative) { Aim(*span, getter(), to, from, relative); },
      [span, setter = std::move(setter)](float eased, float) { setter(Between(*span, eased)); });
}

// --- Stepping --------------------------------------------------------------------------------

void TweenManager::Update(double gameDelta, double realDelta) {
  // Tweens created by callbacks during this update are appended and wait for the next one.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tweener& t = *tweens_[i];
    if (t.killed_ || t.finished_) continue;
    if (OwnerGone(t.owner_)) {
      t.killed_ = true;
      continue;
    }
    Step(t, t.unscaled_ ? realDelta : gameDelta);
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tweener>& t) { return t->killed_ || t->finished_; });
}

void TweenManager::Step(Tweener& t, double dt) {
  auto gone = [&t] { return Gone(t.killed_, t.finished_, t.owner_); };
  auto apply = [&t](float raw) {
    t.apply_(t.customCurve_ ? raw : Evaluate(t.ease_, raw), raw);
    if (t.onUpdate_) t.onUpdate_();
  };

  t.elapsed_ += dt;
  if (!t.captured_ && t.from_) {
    // A From tween jumps to its start value at once, and waits there through its delay.
    t.captured_ = true;
    t.capture_(true, t.relative_);
    t.apply_(t.customCurve_ ? 0.f : Evaluate(t.ease_, 0), 0);
  }
  if (!t.started_) {
    if (t.elapsed_ + kTimeEpsilon < t.delay_) return;
    if (!t.captured_) {
      t.captured_ = true;
      t.capture_(false, t.relative_);
    }
    t.started_ = true;
    if (t.onStart_) {
      auto onStart = std::move(t.onStart_);
      onStart();
    }
    if (gone()) return;
  }

  const int loops = t.loops_ == 0 ? 1 : t.loops_;
  const double active = std::max(0.0, t.elapsed_ - t.delay_);
  if (t.duration_ <= 0) {
    // Nothing to interpolate: counted tweens are done at once, endless ones hold the target.
    if (loops > 0) Complete(t);
    else apply(1);
    return;
  }
  if (loops > 0 && active + kTimeEpsilon >= static_cast<double>(loops) * t.duration_) {
    Complete(t);
    return;
  }
  const double cycles = active / t.duration_;
  const double loop = std::floor(cycles);
  const float fraction = static_cast<float>(cycles - loop);
  const bool backwards = t.loopType_ == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0;
  apply(backwards ? 1 - fraction : fraction);
}

void TweenManager::Complete(Tweener& t) {
  if (t.killed_ || t.finished_) return;
  if (OwnerGone(t.owner_)) {
    t.killed_ = true;
    return;
  }
  if (!t.captured_) {
    t.captured_ = true;
    t.capture_(t.from_, t.relative_);
  }
  if (!t.started_) {
    t.started_ = true;
    if (t.onStart_) {
      auto onStart = std::move(t.onStart_);
      onStart();
    }
    if (Gone(t.killed_, t.finished_, t.owner_)) return;
  }
  // Marked first: completing or killing it again from its own callbacks does nothing.
  t.finished_ = true;
  const float raw = FinalFraction(t.loops_, t.loopType_);
  t.apply_(t.customCurve_ ? raw : Evaluate(t.ease_, raw), raw);
  if (t.onUpdate_) t.onUpdate_();
  if (OwnerGone(t.owner_)) return;  // its OnUpdate destroyed the owner: no completion
  if (t.onComplete_) {
    auto onComplete = std::move(t.onComplete_);
    onComplete();
  }
}

// --- Stopping and queries ----------------------------------------------------------------------

void TweenManager::Kill(uint64_t id, bool complete) {
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tweener& t = *tweens_[i];
    if (t.id_ != id) continue;
    if (complete) Complete(t);  // its callbacks may append tweens; `t` itself does not move
    t.killed_ = true;
    return;
  }
}

int TweenManager::Kill(const void* target, bool complete) {
  if (!target) return 0;
  // Ids first: completion callbacks may start new tweens on the same target, which stay.
  std::vector<uint64_t> ids;
  for (const auto& t : tweens_)
    if (t->target_ == target && !t->killed_ && !t->finished_) ids.push_back(t->id_);
  for (uint64_t id : ids) Kill(id, complete);
  return static_cast<int>(ids.size());
}

int TweenManager::KillAllOf(const GameObject* owner) {
  if (!owner) return 0;
  int killed = 0;
  for (const auto& t : tweens_)
    if (!t->killed_ && !t->finished_ && t->owner_.get() == owner) {
      t->killed_ = true;
      ++killed;
    }
  return killed;
}

bool TweenManager::IsActive(uint64_t id) const {
  for (const auto& t : tweens_)
    if (t->id_ == id) return !Gone(t->killed_, t->finished_, t->owner_);
  return false;
}

bool TweenManager::IsTweening(const void* target) const {
  if (!target) return false;
  return std::any_of(tweens_.begin(), tweens_.end(), [target](const std::unique_ptr<Tweener>& t) {
    return t->target_ == target && !Gone(t->killed_, t->finished_, t->owner_);
  });
}

int TweenManager::activeCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::unique_ptr<Tweener>& t) {
    return !Gone(t->killed_, t->finished_, t->owner_);
  }));
}

}  // namespace engine
