/*
 * Runs coroutines and named delayed calls against clocks set from outside. Start takes over a
 * coroutine's frame and resumes it; each co_await that suspends stores a wait condition in the
 * promise, which Tick later tests to decide whether to resume. Stopping or finishing only marks an
 * entry as cancelled, and Sweep frees it once no sequence is being resumed. Delayed calls share
 * the game clock and the same mark-then-sweep removal. SetClocks has to come before Tick and
 * RunDueInvokes, since both compare against the stored times.
 */
#include "platform/engine/sequence.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace engine {

void Sequence::promise_type::unhandled_exception() {
  // Game logic has no exceptions; one escaping a sequence is a programming error.
  std::fprintf(stderr, "fatal: exception escaped a timed sequence\n");
  std::terminate();
}

// The frame already held is destroyed before the other one is taken over. Without the
// self-assignment test, moving a sequence onto itself would destroy its own frame.
Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

// Ids start at 1, so 0 marks a handle that refers to nothing. The handle doesn't own the
// scheduler, which must still exist when this is called.
bool SequenceHandle::IsRunning() const { return scheduler_ && id_ && scheduler_->IsRunning(id_); }

// Stores an absolute clock value: a 2 second wait begun at game time 10 is due at 12.
void WaitForSeconds::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.wait = {WaitCondition::Kind::GameTime, p.scheduler->gameTime() + seconds, {}};
}
void WaitForSecondsRealtime::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.wait = {WaitCondition::Kind::RealTime, p.scheduler->realTime() + seconds, {}};
}
void NextFrame::await_suspend(Sequence::Handle h) const { h.promise().wait = {WaitCondition::Kind::NextFrame, 0, {}}; }
void WaitUntil::await_suspend(Sequence::Handle h) const { h.promise().wait = {WaitCondition::Kind::Until, 0, done}; }

SequenceScheduler::~SequenceScheduler() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

// Release hands the frame to the scheduler, which destroys it from now on. An empty sequence gives
// an empty handle, and one that finishes without waiting gives a handle that already tests as not
// running.
SequenceHandle SequenceScheduler::Start(Component* owner, Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return {};
  h.promise().scheduler = this;
  const uint64_t id = nextId_++;
  entries_.push_back({id, owner, h});
  // Run at once up to the first wait. The entry may move while it runs: find it again by id.
  Resume(entries_.back());
  Sweep();
  return {this, id};
}

// The id and coroutine handle are copied first because the resumed code may start another
// sequence, and the growing vector would leave the entry reference dangling.
void SequenceScheduler::Resume(Entry& entry) {
  const uint64_t id = entry.id;
  Sequence::Handle h = entry.handle;
  entry.running = true;
  entry.handle.promise().wait = {};
  ++depth_;
  h.resume();
  --depth_;
  for (auto& e : entries_)
    if (e.id == id) {
      e.running = false;
      // The final suspend keeps a finished frame alive, so done() can be asked here and Sweep
      // destroys the frame later.
      if (h.done()) e.cancelled = true;
      break;
    }
}

// Delayed calls also stay in the list, marked, while a sequence is running. Entries that remain
// keep their start order, which is the order Tick resumes them in.
void SequenceScheduler::Sweep() {
  if (depth_ > 0) return;  // never destroy a frame that is running
  auto it = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
    if (!e.cancelled || e.running) return false;
    e.handle.destroy();
    return true;
  });
  entries_.erase(it, entries_.end());
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const DelayedCall& c) { return c.cancelled; }),
               calls_.end());
}

// A sequence that stops itself runs on to its next wait or its end; its frame is destroyed only
// after control has returned to the scheduler.
void SequenceScheduler::Stop(uint64_t id) {
  for (auto& e : entries_)
    if (e.id == id) e.cancelled = true;
  Sweep();
}

void SequenceScheduler::StopAllOf(const Component* owner) {
  for (auto& e : entries_)
    if (e.owner == owner) e.cancelled = true;
  Sweep();
}

bool SequenceScheduler::IsRunning(uint64_t id) const {
  for (auto& e : entries_)
    if (e.id == id) return !e.cancelled;
  return false;
}

int SequenceScheduler::runningCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

double SequenceScheduler::SecondsToNextWake(double timeScale) const {
  double next = std::numeric_limits<double>::infinity();
  // Game time stands still at a time scale of 0: its waits come due only when that changes, and
  // whatever changes it runs in a frame of its own.
  auto inGameTime = [&](double until) {
    // Converts game time to real seconds: with 2 game seconds left at a time scale of 0.5, the
    // wake is 4 seconds away. Overdue waits count as 0.
    if (timeScale > 0) next = std::min(next, std::max(0.0, (until - gameTime_) / timeScale));
  };
  for (const Entry& e : entries_) {
    if (e.cancelled) continue;
    const WaitCondition& w = e.handle.promise().wait;
    switch (w.kind) {
      case WaitCondition::Kind::None:
      case WaitCondition::Kind::NextFrame:
      case WaitCondition::Kind::Until: return 0;
      case WaitCondition::Kind::GameTime: inGameTime(w.until); break;
      case WaitCondition::Kind::RealTime: next = std::min(next, std::max(0.0, w.until - realTime_)); break;
    }
  }
  for (const DelayedCall& c : calls_)
    if (!c.cancelled) inGameTime(c.due);
  return next;
}

void SequenceScheduler::Tick() {
  // Sequences started during this pass have already run to their first wait; resume only the
  // ones that existed when the pass began.
  std::vector<uint64_t> ids;
  ids.reserve(entries_.size());
  for (auto& e : entries_) ids.push_back(e.id);
  // Allows for rounding in the clocks, so a wait isn't put off a frame for being a hair short.
  constexpr double kEpsilon = 1e-9;
  for (uint64_t id : ids) {
    // Looked up anew for each id, because a sequence resumed earlier in the pass may have stopped
    // this one or moved the entries.
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end() || it->cancelled) continue;
    const WaitCondition& w = it->handle.promise().wait;
    bool ready = false;
    switch (w.kind) {
      case WaitCondition::Kind::None:
      case WaitCondition::Kind::NextFrame: ready = true; break;
      case WaitCondition::Kind::GameTime: ready = gameTime_ + kEpsilon >= w.until; break;
      case WaitCondition::Kind::RealTime: ready = realTime_ + kEpsilon >= w.until; break;
      case WaitCondition::Kind::Until: ready = !w.done || w.done(); break;
    }
    if (ready) Resume(*it);
  }
  Sweep();
}

// The order number breaks ties, so calls due at the same time run in the order they were
// requested.
void SequenceScheduler::Invoke(Component* owner, std::string operation, double delay) {
  calls_.push_back({owner, std::move(operation), gameTime_ + delay, nextCallOrder_++});
}

// Only marks the calls; a later Sweep erases them.
void SequenceScheduler::CancelInvoke(const Component* owner, std::string_view operation) {
  for (auto& c : calls_)
    if (c.owner == owner && (operation.empty() || c.operation == operation)) c.cancelled = true;
}

void SequenceScheduler::CancelAllInvokesOf(const Component* owner) { CancelInvoke(owner, {}); }

void SequenceScheduler::RunDueInvokes() {
  constexpr double kEpsilon = 1e-9;
  // Due calls are copied out before the first one runs, since an operation may add to calls_
  // during the loop. A call it requests with no delay therefore waits for the next RunDueInvokes.
  std::vector<DelayedCall> due;
  for (auto& c : calls_)
    if (!c.cancelled && gameTime_ + kEpsilon >= c.due) {
      due.push_back(c);
      c.cancelled = true;
    }
  Sweep();
  std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& call : due) {
    // The owner may have been destroyed by an earlier call of this batch.
    // (Destruction is deferred to the end of the frame, so the pointer is still good here.)
    Component* owner = call.owner;
    GameObject* o = owner ? owner->gameObject() : nullptr;
    if (!o || o->isDestroying()) continue;
    const ClassInfo* info = owner->scene().registry().ClassOf(owner);
    const OperationInfo* op = info ? info->FindOperation(call.operation) : nullptr;
    // Only operations that take no argument can run delayed, as there is no value to pass; others
    // are logged and skipped, and the batch goes on.
    if (!op || op->argument != CallbackArgument::Kind::None) {
      Debug::LogWarning("Delayed call of unknown operation '" + call.operation + "' on '" + o->path() + "'");
      continue;
    }
    op->call(owner, CallbackArgument{});
  }
}

}  // namespace engine
