// Inside the template loader: the checks run on a parsed template before anything is
// instantiated, and the name resolution that checking and instantiation share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/template.h"

namespace engine {

struct ClassInfo;
struct OperationInfo;

// Adds a problem for everything in `tmpl` that would not instantiate as written.
void CheckTemplate(const Template& tmpl, const Registry& registry, const AssetNames* names,
                   std::vector<LoadProblem>& problems);

// A callback entry's "call" resolved against the components of its target.
struct ResolvedCall {
  std::string className;             // registered class, or "GameObject" for object operations
  const OperationInfo* op = nullptr;  // null when unresolved
  std::string problem;               // why it did not resolve
};
ResolvedCall ResolveCall(const Registry& registry, const TemplateNode& target, std::string_view call);

// Whether components of class `candidate` are `wanted` (the same class or derived from it).
bool ClassDerivesFrom(const ClassInfo& candidate, const ClassInfo& wanted);

}  // namespace engine
