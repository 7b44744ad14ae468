// Tweens: a value animated from its current state to a target over a duration on game time,
// with an easing curve (OutQuad unless set), a delay, loops (restart or back-and-forth, counted or
// endless with -1), and start, update and completion callbacks.
//
//   transform->AnimateScale(Vec3{1, 1, 0}, 0.6f).SetEase(Ease::OutQuint).SetLoops(2, LoopType::Yoyo)
//       .OnComplete([this] { ... });
//
// The start value is taken when the tween starts (after its delay). A tween whose owner object is
// destroyed (or being destroyed) ends silently: no completion callback. Kill() ends a tween without
// its completion callback unless asked to complete it (then it jumps to the end and calls back).
// Tweeners live in the scene's TweenManager; keep a TweenHandle, not a Tweener&, across frames.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/easing.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/transform.h"

namespace engine {

class TweenManager;

class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager* m, uint64_t id) : manager_(m), id_(id) {}
  bool IsActive() const;
  void Kill(bool complete = false);
  uint64_t id() const { return id_; }

 private:
  TweenManager* manager_ = nullptr;
  uint64_t id_ = 0;
};

class Tweener {
 public:
  // Progress function: called with the eased fraction (0..1, may overshoot) and the loop's start.
  using Apply = std::function<void(float eased, float rawFraction)>;

  Tweener& SetEase(Ease e) { ease_ = e; return *this; }
  Tweener& SetDelay(float seconds) { delay_ = seconds; return *this; }
  Tweener& SetLoops(int loops, LoopType type = LoopType::Restart) { loops_ = loops; loopType_ = type; return *this; }
  Tweener& OnStart(std::function<void()> fn) { onStart_ = std::move(fn); return *this; }
  Tweener& OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }
  Tweener& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
  // The target value is added to the start value instead of replacing it.
  Tweener& SetRelative(bool relative = true) { relative_ = relative; return *this; }
  // Plays from the target value back to the current one.
  Tweener& From() { from_ = true; return *this; }
  // Counts real (unscaled) time instead of game time.
  Tweener& SetUpdateUnscaled(bool unscaled = true) { unscaled_ = unscaled; return *this; }

  TweenHandle handle() const;
  void Kill(bool complete = false);
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  const void* target() const { return target_; }

 private:
  friend class TweenManager;
  uint64_t id_ = 0;
  TweenManager* manager_ = nullptr;
  ObjectRef owner_;
  const void* target_ = nullptr;
  float duration_ = 0;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  bool relative_ = false;
  bool from_ = false;
  bool unscaled_ = false;
  double elapsed_ = 0;  // including the delay
  bool started_ = false;
  bool captured_ = false;  // start value taken (From tweens take it on their first update)
  bool killed_ = false;
  bool finished_ = false;
  std::function<void()> onStart_, onUpdate_, onComplete_;
  // Captures the start (and applies From/relative); then sets the value for an eased fraction.
  std::function<void(bool from, bool relative)> capture_;
  std::function<void(float eased, float raw)> apply_;
  bool customCurve_ = false;  // shakes and punches: apply gets the raw fraction, ease not used
};

class TweenManager {
 public:
  // A tween of any value: capture() is called when the tween starts, apply(eased) each update.
  Tweener& Create(ObjectRef owner, const void* target, float duration,
                  std::function<void(bool from, bool relative)> capture, std::function<void(float, float)> apply,
                  bool customCurve = false);
  // A float between getter and setter.
  Tweener& To(ObjectRef owner, std::function<float()> getter, std::function<void(float)> setter, float to,
              float duration);
  // The same, stopped by Kill(target) and seen by IsTweening(target).
  Tweener& To(ObjectRef owner, const void* target, std::function<float()> getter, std::function<void(float)> setter,
              float to, float duration);
  // A Vec3 between getter and setter.
  Tweener& ToVec3(ObjectRef owner, const void* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                  Vec3 to, float duration);

  void Update(double gameDelta, double realDelta);
  int Kill(const void* target, bool complete = false);  // every tween of that target
  int KillAllOf(const GameObject* owner);               // every tween owned by the object
  void Kill(uint64_t id, bool complete);
  bool IsActive(uint64_t id) const;
  bool IsTweening(const void* target) const;
  int activeCount() const;

 private:
  void Step(Tweener& t, double dt);
  void Complete(Tweener& t);
  std::vector<std::unique_ptr<Tweener>> tweens_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
