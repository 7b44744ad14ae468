/*
 * Keeps one table of named operations that act on a whole object. A lookup hands out a pointer to
 * an entry's info, and the call later finds the entry again by that same address, so the table
 * must stay in place for the whole run.
 */
#include "platform/engine/object_operations.h"

#include <array>
#include <functional>

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace engine {

namespace {

struct ObjectOperation {
  OperationInfo info;  // info.call is unused: object operations need the object, not a component
  std::function<void(GameObject&, const CallbackArgument&)> call;
};

const std::array<ObjectOperation, 1>& Table() {
  static const std::array<ObjectOperation, 1> table{{
      {{"SetActive", CallbackArgument::Kind::Bool, nullptr},
       [](GameObject& o, const CallbackArgument& a) { o.SetActive(a.b); }},
  }};
  return table;
}

}  // namespace

const OperationInfo* FindObjectOperation(std::string_view name) {
  for (const ObjectOperation& op : Table())
    if (op.info.name == name) return &op.info;
  return nullptr;
}

std::vector<std::string> ObjectOperationNames() {
  std::vector<std::string> names;
  for (const ObjectOperation& op : Table()) names.push_back(op.info.name);
  return names;
}

bool CallObjectOperation(const OperationInfo* op, GameObject& target, const CallbackArgument& argument) {
  // Compares addresses, not names: a copied OperationInfo, a component's operation or null returns
  // false and leaves the target alone.
  for (const ObjectOperation& entry : Table())
    if (&entry.info == op) {
      entry.call(target, argument);
      return true;
    }
  return false;
}

}  // namespace engine
