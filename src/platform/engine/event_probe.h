// A debug component that writes down every pointer and contact event its object receives, in order.
// Fixture scenes put it on their objects so that scenarios can check the input path end to end
// (the scenario conditions `probe`, `probe-has` and `probe-held`).
//
// Names recorded: "enter", "exit", "down", "up", "click", "begin-drag", "drag", "end-drag", "drop",
// and for contacts "trigger-enter", "trigger-exit", "collision-enter", "collision-exit" (2D) and the
// same with "-3d" (3D). Stay events come every physics step and would bury everything else, so they
// are only counted (stayCount).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace engine {

class Registry;

class EventProbe : public Component {
 public:
  bool followDrag = false;  // the object follows the finger while dragged (a stand-in drag component)

  const std::vector<std::string>& received() const { return received_; }
  // The recorded names joined by commas, with runs of "drag" folded into one.
  std::string Summary() const;
  bool Has(const std::string& event) const;
  bool isHeld() const { return held_; }  // pressed and not yet released
  int stayCount() const { return stayCount_; }
  void Clear();
  // Callback lists may write into the probe too ({"call": "EventProbe.Note", "arg": "clicked"}), so
  // that a scenario sees which lists ran, how often and in what order among the events.
  void Note(const std::string& text) { received_.push_back(text); }

  uint32_t pointerEvents() const override {
    return kPointerDown | kPointerUp | kPointerClick | kPointerEnter | kPointerExit | kBeginDrag | kDrag | kEndDrag |
           kDrop;
  }
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerClick(const PointerEventData&) override { received_.push_back("click"); }
  void OnPointerEnter(const PointerEventData&) override { received_.push_back("enter"); }
  void OnPointerExit(const PointerEventData&) override { received_.push_back("exit"); }
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData&) override { received_.push_back("end-drag"); }
  void OnDrop(const PointerEventData&) override { received_.push_back("drop"); }

  void OnTriggerEnter2D(const Contact&) override { received_.push_back("trigger-enter"); }
  void OnTriggerStay2D(const Contact&) override { ++stayCount_; }
  void OnTriggerExit2D(const Contact&) override { received_.push_back("trigger-exit"); }
  void OnCollisionEnter2D(const Contact&) override { received_.push_back("collision-enter"); }
  void OnCollisionStay2D(const Contact&) override { ++stayCount_; }
  void OnCollisionExit2D(const Contact&) override { received_.push_back("collision-exit"); }
  void OnTriggerEnter(const Contact&) override { received_.push_back("trigger-enter-3d"); }
  void OnTriggerStay(const Contact&) override { ++stayCount_; }
  void OnTriggerExit(const Contact&) override { received_.push_back("trigger-exit-3d"); }
  void OnCollisionEnter(const Contact&) override { received_.push_back("collision-enter-3d"); }
  void OnCollisionStay(const Contact&) override { ++stayCount_; }
  void OnCollisionExit(const Contact&) override { received_.push_back("collision-exit-3d"); }

 private:
  std::vector<std::string> received_;
  bool held_ = false;
  int stayCount_ = 0;
  Vec3 grabOffset_;  // object position minus the finger's world point at drag begin
};

void RegisterEventProbe(Registry& r);

}  // namespace engine
