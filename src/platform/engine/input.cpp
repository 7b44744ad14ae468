/*
 * Collects raw finger events between frames and turns them into the touch list. The Finger methods
 * append to queue_ and update rawDown_ at once, so IsFingerDown is ahead of touches_ until
 * BeginFrame replays the queue in order.
 */
#include "platform/engine/input.h"

#include <algorithm>

namespace engine {

void Input::FingerDown(int finger, Vec2 screen) {
  queue_.push_back({RawFingerEvent::Kind::Down, finger, screen});
  rawDown_[finger] = screen;
}

void Input::FingerMove(int finger, Vec2 screen) {
  queue_.push_back({RawFingerEvent::Kind::Move, finger, screen});
  // A move of a finger that is not down is still queued, but it must not make the finger count as
  // down.
  if (rawDown_.count(finger)) rawDown_[finger] = screen;
}

void Input::FingerUp(int finger) {
  queue_.push_back({RawFingerEvent::Kind::Up, finger, {}});
  rawDown_.erase(finger);
}

bool Input::IsFingerDown(int finger) const { return rawDown_.count(finger) > 0; }

Vec2 Input::FingerPosition(int finger) const {
  auto it = rawDown_.find(finger);
  return it == rawDown_.end() ? lastPointer_ : it->second;
}

std::vector<RawFingerEvent> Input::BeginFrame() {
  // Touches that ended last frame leave the list; the others start the frame stationary.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                 touches_.end());
  for (Touch& t : touches_) {
    t.deltaPosition = {};
    t.phase = TouchPhase::Stationary;
  }

  std::vector<RawFingerEvent> events;
  // The swap empties the queue, so each event is applied once.
  events.swap(queue_);
  for (RawFingerEvent& e : events) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
    switch (e.kind) {
      case RawFingerEvent::Kind::Down:
        if (it == touches_.end()) {
          touches_.push_back({e.finger, e.position, {}, TouchPhase::Began});
        } else {  // a second "down" without an "up": treat as a move
          it->deltaPosition += e.position - it->position;
          it->position = e.position;
          // Began outlasts moves in the same frame, so a new touch can already have a non-zero
          // deltaPosition.
          if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        }
        lastPointer_ = e.position;
        break;
      case RawFingerEvent::Kind::Move:
        if (it == touches_.end()) break;
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        lastPointer_ = e.position;
        break;
      case RawFingerEvent::Kind::Up:
        if (it == touches_.end()) break;
        // The loop variable is a reference, so the returned event carries this position too. A
        // down and up within one frame shows up as Ended, without Began being seen.
        e.position = it->position;  // the release happens where the finger was
        it->phase = TouchPhase::Ended;
        break;
    }
  }
  return events;
}

}  // namespace engine
