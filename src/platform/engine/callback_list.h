// Callback lists: ordered (target object, operation, optional constant argument) entries set in a
// template. Invoking the list calls every entry in order; an entry whose target object is gone is
// skipped. Code may add listeners too; they run after the template's entries.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object_ref.h"

namespace engine {

struct OperationInfo;

struct CallbackArgument {
  enum class Kind { None, Object, Transform, Int, Float, Bool, String };
  Kind kind = Kind::None;
  ObjectRef object;  // Object and Transform
  int i = 0;
  float f = 0;
  bool b = false;
  std::string s;
};

struct CallbackEntry {
  ObjectRef target;                    // object carrying the component that receives the call
  std::string className;               // registered class ("Level2", "GameManager", "GameObject")
  const OperationInfo* op = nullptr;   // bound when the template is instantiated
  CallbackArgument argument;
};

class CallbackList {
 public:
  void Invoke() const;
  void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool empty() const { return entries.empty() && listeners_.empty(); }

  std::vector<CallbackEntry> entries;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
