// The template checks: every component type, field, reference, picture, sound and callback of a
// parsed template is resolved once here, and each that does not resolve becomes a LoadProblem.
// Instantiation can then trust the data.
//
// Sections: class relations / resolving calls / the checking context / walking the tree
#include "platform/engine/template_check.h"

#include <cxxabi.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <set>

#include "platform/engine/close_names.h"
#include "platform/engine/log.h"
#include "platform/engine/object_operations.h"
#include "platform/engine/registry.h"

namespace engine {

// --- Class relations ---------------------------------------------------------------------------

bool ClassDerivesFrom(const ClassInfo& candidate, const ClassInfo& wanted) {
  // The declared bases are asked first, so no instance is built when they already settle the
  // question.
  if (candidate.IsA(wanted.type)) return true;
  // The registration may not declare every base (Base<B>() needs B registered first), so ask the
  // wanted class about a throwaway instance. Component constructors do no work (Awake does).
  if (!candidate.create || !wanted.isInstance) return false;
  const std::unique_ptr<Component> probe = candidate.create();
  return wanted.isInstance(probe.get());
}

namespace {

// For messages only. A registered class gives its registered name; otherwise the compiler's name
// is made readable, so engine::Image is shown as "Image".
std::string ReadableTypeName(const Registry& registry, std::type_index type) {
  if (const ClassInfo* info = registry.Find(type)) return info->name;
  int status = 0;
  // The demangler allocates its result with malloc, hence the free below, which also accepts the
  // null returned on failure.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  if (name.rfind("engine::", 0) == 0) name = name.substr(8);
  return name;
}

// A component of a derived class counts as well. Unregistered types are passed over, because
// CheckNode reports them itself.
bool NodeHasClass(const Registry& registry, const TemplateNode& node, const ClassInfo& wanted) {
  for (const TemplateComponent& c : node.components)
    if (const ClassInfo* info = registry.Find(c.type); info && ClassDerivesFrom(*info, wanted)) return true;
  return false;
}

std::string ComponentList(const TemplateNode& node) {
  if (node.components.empty()) return "it has no components";
  std::string list;
  for (const TemplateComponent& c : node.components) list += (list.empty() ? "" : ", ") + c.type;
  return "it has " + list;
}

std::vector<std::string> OperationNames(const ClassInfo& info) {
  std::vector<std::string> names;
  // Inherited operations are included by following the base links, the class's own names first.
  for (const ClassInfo* c = &info; c; c = c->base)
    for (const OperationInfo& op : c->operations) names.push_back(op.name);
  return names;
}

std::vector<std::string> FieldNames(const ClassInfo& info) {
  // "enabled" is accepted by CheckNode for each component without a FieldInfo, so it has to be
  // added by hand to be suggested.
  std::vector<std::string> names{"enabled"};
  for (const ClassInfo* c = &info; c; c = c->base)
    for (const FieldInfo& f : c->fields) names.push_back(f.name);
  return names;
}

}  // namespace

// --- Resolving calls ---------------------------------------------------------------------------

ResolvedCall ResolveCall(const Registry& registry, const TemplateNode& target, std::string_view call) {
  // The caller tests op: when it is null, problem holds the message. className may already be set
  // in that case, so it does not signal success.
  ResolvedCall out;
  const size_t dot = call.find('.');
  if (dot != std::string_view::npos) {
    const std::string className(call.substr(0, dot));
    const std::string opName(call.substr(dot + 1));
    // The object's own operations need no component, so the target is not looked at in this
    // branch.
    if (className == kGameObjectClassName) {
      out.className = className;
      out.op = FindObjectOperation(opName);
      if (!out.op) out.problem = "GameObject has no operation '" + opName + "'" + DidYouMean(opName, ObjectOperationNames());
      return out;
    }
    const ClassInfo* info = registry.Find(className);
    if (!info) {
      out.problem = "unknown class '" + className + "'" + DidYouMean(className, registry.ClassNames());
      return out;
    }
    const OperationInfo* op = info->FindOperation(opName);
    if (!op) {
      out.problem = className + " has no operation '" + opName + "'" + DidYouMean(opName, OperationNames(*info));
      return out;
    }
    // Checked after the class and the operation, so a misspelt name is reported as such and not as
    // a missing component. A component derived from the named class is enough.
    if (!NodeHasClass(registry, target, *info)) {
      out.problem = "'" + target.path + "' has no " + className + " component (" + ComponentList(target) + ")";
      return out;
    }
    // This is the class as written in the call, possibly a base of the actual component. A bare
    // name yields the component's own class instead.
    out.className = info->name;
    out.op = op;
    return out;
  }

  // A bare name: the first component of the target offering it, then the object's own operations.
  std::vector<std::string> offered = ObjectOperationNames();
  // Components come before the object's own operations, so a component operation hides an object
  // operation of the same name. Among several components, their order in the template decides.
  for (const TemplateComponent& c : target.components) {
    const ClassInfo* info = registry.Find(c.type);
    if (!info) continue;
    if (const OperationInfo* op = info->FindOperation(call)) {
      out.className = info->name;
      out.op = op;
      return out;
    }
    // Collected only for the suggestion in the failure message.
    for (std::string& n : OperationNames(*info)) offered.push_back(std::move(n));
  }
  if (const OperationInfo* op = FindObjectOperation(call)) {
    out.className = std::string(kGameObjectClassName);
    out.op = op;
    return out;
  }
  out.problem = "no component of '" + target.path + "' offers an operation '" + std::string(call) + "'" +
                DidYouMean(call, offered) + " (" + ComponentList(target) + ")";
  return out;
}

// --- The checking context ----------------------------------------------------------------------

namespace {

// Completes the sentence "'X' takes ..." in CheckArgument.
const char* ArgumentKindName(CallbackArgument::Kind k) {
  switch (k) {
    case CallbackArgument::Kind::None: return "nothing";
    case CallbackArgument::Kind::Object: return "an object name";
    case CallbackArgument::Kind::Transform: return "an object name (its transform)";
    case CallbackArgument::Kind::Int: return "a whole number";
    case CallbackArgument::Kind::Float: return "a number";
    case CallbackArgument::Kind::Bool: return "true or false";
    case CallbackArgument::Kind::String: return "a text in quotes";
  }
  return "?";
}

// The FieldContext used while nothing has been instantiated: field validators call its Check
// methods, which answer with a message, or with an empty string when all is well. It keeps
// references to the template and registry and so must not outlive them.
class CheckContext : public FieldContext {
 public:
  CheckContext(const Template& tmpl, const Registry& registry, const AssetNames* names)
      : tmpl_(tmpl), registry_(registry), names_(names) {
    // Needs the finished tree, included parts and all, because suggestions and duplicate counts
    // draw on every node's name.
    CollectNames(tmpl.root());
  }

  std::string CheckObject(const std::string& ref) override {
    if (tmpl_.Find(ref)) {
      WarnIfAmbiguous(ref);
      return "";
    }
    // The collected names are single names, so only the last step is compared. For "Sky/Clowd" the
    // suggestion is sought for "Clowd".
    const size_t slash = ref.rfind('/');
    const std::string last = slash == std::string::npos ? ref : ref.substr(slash + 1);
    return "no object '" + ref + "' in this template" + DidYouMean(last, objectNames_);
  }

  std::string CheckComponent(const std::string& ref, std::type_index type) override {
    // A reference that passes CheckObject is sure to be found again, which is what allows the
    // dereference on the next line.
    if (std::string problem = CheckObject(ref); !problem.empty()) return problem;
    const TemplateNode& node = *tmpl_.Find(ref);
    const std::string typeName = ReadableTypeName(registry_, type);
    const ClassInfo* wanted = registry_.Find(type);
    if (!wanted) return "needs a " + typeName + ", which is not a registered component class";
    if (NodeHasClass(registry_, node, *wanted)) return "";
    return "'" + ref + "' has no " + typeName + " component (" + ComponentList(node) + ")";
  }

  std::string CheckPicture(const std::string& name) override {
    // Without a catalogue any name passes; CheckSound follows the same rule.
    if (!names_ || names_->HasPicture(name)) return "";
    return "unknown picture '" + name + "'" + DidYouMean(name, names_->pictures);
  }

  std::string CheckSound(const std::string& name) override {
    if (!names_ || names_->HasSound(name)) return "";
    return "unknown sound '" + name + "'" + DidYouMean(name, names_->sounds);
  }

  // One message for the whole list, naming every entry that is wrong.
  std::string CheckCallbacks(const nlohmann::json& list) override {
    std::string all;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string problem = CheckEntry(list[i]);
      // Two bad entries out of three read as "entry 0: ...; entry 2: ...", with indexes counted
      // from 0.
      if (!problem.empty()) all += (all.empty() ? "" : "; ") + ("entry " + std::to_string(i) + ": " + problem);
    }
    return all;
  }

  // There are no live objects during checking, so the resolving half of the interface does
  // nothing.
  GameObject* ResolveObject(const std::string&) override { return nullptr; }
  Component* ResolveComponent(const std::string&, std::type_index) override { return nullptr; }
  void BindCallbacks(const nlohmann::json&, CallbackList&) override {}

 private:
  // Stops at the first problem of an entry, because each test relies on the ones before: the call
  // can be resolved only against a target that exists, and the argument only against a known
  // operation.
  std::string CheckEntry(const nlohmann::json& e) {
    if (!e.is_object()) return "expected { \"target\": \"...\", \"call\": \"...\", \"arg\": ... }";
    for (auto& [key, value] : e.items())
      if (key != "target" && key != "call" && key != "arg")
        return "unknown key '" + key + "' (an entry has target, call and arg)";
    auto target = e.find("target");
    auto call = e.find("call");
    if (target == e.end() || !target->is_string()) return "\"target\" must name an object";
    if (call == e.end() || !call->is_string()) return "\"call\" must name an operation";

    const std::string targetName = target->get<std::string>();
    if (std::string problem = CheckObject(targetName); !problem.empty()) return "target: " + problem;
    const ResolvedCall resolved = ResolveCall(registry_, *tmpl_.Find(targetName), call->get<std::string>());
    if (!resolved.op) return resolved.problem;

    auto arg = e.find("arg");
    // A null pointer means that no "arg" was written. An explicit "arg": null is passed on as a
    // JSON value and counts as given.
    return CheckArgument(*resolved.op, arg == e.end() ? nullptr : &*arg);
  }

  std::string CheckArgument(const OperationInfo& op, const nlohmann::json* arg) {
    using Kind = CallbackArgument::Kind;
    const std::string wants = "'" + op.name + "' takes " + ArgumentKindName(op.argument);
    // An operation without a parameter refuses any "arg", even null.
    if (op.argument == Kind::None) return arg ? wants + ", but an \"arg\" is given" : "";
    if (!arg) return wants + "; add an \"arg\"";
    switch (op.argument) {
      case Kind::Object:
      case Kind::Transform:
        // Null is allowed for object and transform parameters and is accepted without a lookup.
        if (arg->is_null()) return "";
        if (!arg->is_string()) return wants;
        if (std::string problem = CheckObject(arg->get<std::string>()); !problem.empty()) return "arg: " + problem;
        return "";
      case Kind::Int:
        // Unsigned values are tested first, because is_number_integer is true for them too and
        // converting a huge one to long long could turn it negative: 18446744073709551615 would
        // become -1 and pass. 3000000000 is above INT_MAX, 2147483647, and is refused here, while
        // -5 goes on to the next test. 2.0 is a floating-point value and fits neither.
        if (arg->is_number_unsigned()) return arg->get<unsigned long long>() <= INT_MAX ? "" : wants;
        if (arg->is_number_integer() && arg->get<long long>() >= INT_MIN && arg->get<long long>() <= INT_MAX)
          return "";
        return wants;
      // Whole numbers are welcome here too, so both 2 and 2.5 pass.
      case Kind::Float: return arg->is_number() ? "" : wants;
      case Kind::Bool: return arg->is_boolean() ? "" : wants;
      case Kind::String: return arg->is_string() ? "" : wants;
      // Already answered above; listed so that the switch names each kind.
      case Kind::None: break;
    }
    return "";
  }

  void CollectNames(const TemplateNode& node) {
    objectNames_.push_back(node.name);
    ++nameCount_[node.name];
    for (const auto& child : node.children) CollectNames(*child);
  }

  // Duplicate names are allowed, but a reference by a shared name takes the first object only.
  void WarnIfAmbiguous(const std::string& ref) {
    // A path is taken as a deliberate choice and not warned about. The insert comes last, so only
    // names that are really shared are recorded, and each is reported once per check however many
    // references use it.
    if (ref.find('/') != std::string::npos || nameCount_[ref] < 2 || !warned_.insert(ref).second) return;
    // This goes to the log and not into the problems list, so the template still loads.
    Debug::LogWarning(tmpl_.file() + ": " + std::to_string(nameCount_[ref]) + " objects are named '" + ref +
                      "'; references to it take the first, '" + tmpl_.Find(ref)->path + "'");
  }

  const Template& tmpl_;
  const Registry& registry_;
  const AssetNames* names_;
  std::vector<std::string> objectNames_;
  std::map<std::string, int> nameCount_;
  std::set<std::string> warned_;
};

// --- Walking the tree --------------------------------------------------------------------------

void CheckNode(const TemplateNode& node, CheckContext& ctx, const Template& tmpl, const Registry& registry,
               std::vector<LoadProblem>& problems) {
  // An included node reports its own file, so the message points to where the text has to be
  // corrected; the template's file is the fallback for a node that has none.
  auto problem = [&](std::string field, std::string message) {
    problems.push_back({node.file.empty() ? tmpl.file() : node.file, node.path, std::move(field), std::move(message)});
  };
  for (size_t i = 0; i < node.components.size(); ++i) {
    const TemplateComponent& c = node.components[i];
    const ClassInfo* info = registry.Find(c.type);
    if (!info) {
      problem("components[" + std::to_string(i) + "]",
              "unknown component type '" + c.type + "'" + DidYouMean(c.type, registry.ClassNames()));
      // With the type unknown there is nothing to check its fields against, so only the type is
      // reported.
      continue;
    }
    if (!info->create) {
      problem("components[" + std::to_string(i) + "]", "'" + c.type + "' cannot be created from a template");
      continue;
    }
    for (auto& [key, value] : c.fields.items()) {
      // Messages name the field together with its component type, as in "Image.sprite", since an
      // object can have several components.
      const std::string field = c.type + "." + key;
      if (key == "enabled") {
        if (!value.is_boolean()) problem(field, "expected true or false");
        continue;
      }
      const FieldInfo* f = info->FindField(key);
      if (!f) {
        problem(field, "unknown field of " + c.type + DidYouMean(key, FieldNames(*info)));
        continue;
      }
      // A validator may read the JSON value as a type it does not hold, which throws. Turning that
      // into a problem lets the remaining fields and nodes still be checked.
      try {
        if (std::string message = f->validate(value, ctx); !message.empty()) problem(field, message);
      } catch (const nlohmann::json::exception& e) {
        problem(field, std::string("unreadable value: ") + e.what());
      }
    }
  }
  // Parents are reported before their children, so the list follows the order of the tree.
  for (const auto& child : node.children) CheckNode(*child, ctx, tmpl, registry, problems);
}

}  // namespace

void CheckTemplate(const Template& tmpl, const Registry& registry, const AssetNames* names,
                   std::vector<LoadProblem>& problems) {
  // One context serves the whole tree, so names are collected once and the repeat guard for
  // warnings spans all nodes. Problems are appended to what reading already found; Parse judges
  // the total.
  CheckContext ctx(tmpl, registry, names);
  CheckNode(tmpl.root(), ctx, tmpl, registry, problems);
}

}  // namespace engine
