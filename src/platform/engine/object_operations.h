// Operations that callback lists may call on an object itself rather than on one of its
// components ("GameObject.SetActive"). The template loader resolves them by name like component
// operations; CallbackList::Invoke recognises them by their OperationInfo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/callback_list.h"

namespace engine {

// The pseudo class name callback entries carry for these operations.
inline constexpr std::string_view kGameObjectClassName = "GameObject";

// The operation of that name, or null.
const OperationInfo* FindObjectOperation(std::string_view name);
std::vector<std::string> ObjectOperationNames();
// Calls `op` on `target` when `op` is one of the object operations; false otherwise.
bool CallObjectOperation(const OperationInfo* op, GameObject& target, const CallbackArgument& argument);

}  // namespace engine
