// Timed sequences: C++20 coroutines that a component owns and the frame loop resumes.
//
//   Sequence Level3::IdleLoop() {
//     co_await WaitForSeconds(1);
//     while (GameManager::gameState == GameState::Playing) {
//       ...
//       co_await WaitForSecondsRealtime(3);
//     }
//   }
//   _cor = StartSequence(IdleLoop());
//
// A started sequence runs at once up to its first wait. Waits are checked once per frame, after
// Update: a wait of s seconds resumes on the first frame at which s seconds of that clock have
// passed. A sequence ends when it returns, when stopped through its handle, or when its owner's
// object is destroyed or deactivated; an ended sequence never resumes.
#pragma once

#include "platform/engine/coroutine.h"
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class SequenceScheduler;

struct WaitCondition {
  enum class Kind { None, NextFrame, GameTime, RealTime, Until } kind = Kind::None;
  double until = 0;            // for GameTime / RealTime: the clock value to reach
  std::function<bool()> done;  // for Until
};

class Sequence {
 public:
  struct promise_type {
    WaitCondition wait;
    SequenceScheduler* scheduler = nullptr;
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  ~Sequence();
  Handle Release() { Handle h = handle_; handle_ = nullptr; return h; }

 private:
  Handle handle_ = nullptr;
};

// Refers to a started sequence; tests as not running once it has ended.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  SequenceHandle(SequenceScheduler* s, uint64_t id) : scheduler_(s), id_(id) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  uint64_t id() const { return id_; }
  void Reset() { scheduler_ = nullptr; id_ = 0; }

 private:
  SequenceScheduler* scheduler_ = nullptr;
  uint64_t id_ = 0;
};

// Awaitables.
struct WaitForSeconds {  // game (scaled) time
  double seconds;
  explicit WaitForSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {  // real (unscaled) time
  double seconds;
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> done;
  explicit WaitUntil(std::function<bool()> f) : done(std::move(f)) {}
  bool await_ready() const { return done(); }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// Runs the sequences and the delayed calls of one scene.
class SequenceScheduler {
 public:
  ~SequenceScheduler();

  SequenceHandle Start(Component* owner, Sequence sequence);
  void Stop(uint64_t id);
  void StopAllOf(const Component* owner);
  bool IsRunning(uint64_t id) const;

  // Sets the clocks for this frame (at its start, so waits begun during the frame count from it).
  void SetClocks(double gameTime, double realTime) { gameTime_ = gameTime; realTime_ = realTime; }
  // Resumes every sequence whose wait is over (once per frame, after Update).
  void Tick();
  double gameTime() const { return gameTime_; }
  double realTime() const { return realTime_; }
  int runningCount() const;
  // Seconds until a wait or delayed call is due: game-time ones count at `timeScale`; 0 when a
  // sequence waits for the next frame or a condition (checked every frame); infinity when none.
  double SecondsToNextWake(double timeScale) const;

  // Delayed calls by operation name (game time).
  void Invoke(Component* owner, std::string operation, double delay);
  void CancelInvoke(const Component* owner, std::string_view operation);  // empty: all of owner's
  void CancelAllInvokesOf(const Component* owner);
  void RunDueInvokes();

 private:
  struct Entry {
    uint64_t id;
    Component* owner;
    Sequence::Handle handle;
    bool cancelled = false;
    bool running = false;  // inside resume right now
  };
  struct DelayedCall {
    Component* owner;
    std::string operation;
    double due;
    uint64_t order;
    bool cancelled = false;
  };
  void Resume(Entry& e);
  void Sweep();
  std::vector<Entry> entries_;
  std::vector<DelayedCall> calls_;
  uint64_t nextId_ = 1;
  uint64_t nextCallOrder_ = 1;
  double gameTime_ = 0, realTime_ = 0;
  int depth_ = 0;  // >0 while resuming; defers removal
};

}  // namespace engine
