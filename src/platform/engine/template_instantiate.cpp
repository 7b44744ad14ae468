// Making objects from a checked template: the object tree first, then every component, then the
// template values (references need every object and component of the tree to exist), then Awake.
#include <unordered_map>

#include "platform/engine/game_object.h"
#include "platform/engine/localised_text.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/template.h"
#include "platform/engine/template_check.h"
#include "platform/engine/widgets.h"

namespace engine {

namespace {

// Resolves a template's references against the objects made by this one instantiation.
class BuildContext : public FieldContext {
 public:
  BuildContext(Scene& scene, const Template& tmpl) : scene_(scene), tmpl_(tmpl) {}

  // MakeObjects fills this map for the whole tree before any value is applied. Keys are node
  // addresses, so they are good only while the template stays alive.
  void Record(const TemplateNode* node, GameObject* object) { made_[node] = object; }

  // Looks among the objects of this instantiation first, then in the scene. The order matters:
  // with several copies of a template alive, a reference inside the new copy must reach its own
  // sibling, not an older copy's. Returns null for a null node or when neither place has the
  // object.
  GameObject* ObjectFor(const TemplateNode* node) {
    if (!node) return nullptr;
    if (auto it = made_.find(node); it != made_.end()) return it->second;
    // The node lies outside the part being made (a copy of one object of a larger template): like
    // a copied object, keep pointing at the live object that node produced.
    GameObject* found = nullptr;
    // The walk has no early exit, so the test on `found` makes the first match win. Inactive
    // objects count too, because a reference may point at something switched off.
    scene_.ForEachObject(
        [&](GameObject* o) {
          if (!found && !o->isDestroying() && o->sourceNode() == node && o->sourceTemplate().get() == &tmpl_)
            found = o;
        },
        /*includeInactive=*/true);
    if (!found)
      Debug::LogWarning(tmpl_.file() + ": '" + node->path + "' is outside the copied objects and not in the scene; "
                        "the reference stays empty");
    return found;
  }

  GameObject* ResolveObject(const std::string& ref) override { return ObjectFor(tmpl_.Find(ref)); }

  // Gives the first matching component in the object's own order. A registered type matches
  // through its class information; an unregistered one needs the exact dynamic type, so a derived
  // component is passed over.
  Component* ResolveComponent(const std::string& ref, std::type_index type) override {
    GameObject* o = ResolveObject(ref);
    if (!o) return nullptr;
    const ClassInfo* wanted = scene_.registry().Find(type);
    for (const auto& c : o->components())
      if (wanted ? wanted->isInstance(c.get()) : std::type_index(typeid(*c)) == type) return c.get();
    return nullptr;
  }

  // Replaces whatever `out` held and keeps the template's order. A bad entry is skipped on its
  // own, so the result can be shorter than the list.
  void BindCallbacks(const nlohmann::json& list, CallbackList& out) override {
    out.entries.clear();
    for (const nlohmann::json& e : list) {
      if (!e.is_object() || !e.contains("target") || !e["target"].is_string() || !e.contains("call") ||
          !e["call"].is_string())
        continue;  // the checks reported it; a template that skipped them gets what resolves
      const TemplateNode* targetNode = tmpl_.Find(e["target"].get<std::string>());
      if (!targetNode) continue;
      // The call is resolved on the template node, not the live object, so an entry can have an
      // operation while its target below is null; such an entry is still added.
      const ResolvedCall call = ResolveCall(scene_.registry(), *targetNode, e["call"].get<std::string>());
      if (!call.op) {
        Debug::LogWarning(tmpl_.file() + ": callback '" + e["call"].get<std::string>() + "' skipped: " + call.problem);
        continue;
      }
      CallbackEntry entry;
      entry.target = ObjectFor(targetNode);
      entry.className = call.className;
      entry.op = call.op;
      // The kind comes from the operation, not from the JSON, and must be set before ReadArgument,
      // which switches on it.
      entry.argument.kind = call.op->argument;
      if (auto arg = e.find("arg"); arg != e.end()) ReadArgument(*arg, entry.argument);
      out.entries.push_back(std::move(entry));
    }
  }

  // Instantiation only applies values, so the checking half of FieldContext has nothing to report
  // here.
  std::string CheckObject(const std::string&) override { return ""; }
  std::string CheckComponent(const std::string&, std::type_index) override { return ""; }
  std::string CheckPicture(const std::string&) override { return ""; }
  std::string CheckSound(const std::string&) override { return ""; }
  std::string CheckCallbacks(const nlohmann::json&) override { return ""; }

 private:
  // An argument of the wrong JSON type leaves the default in place. For an Int, 2 is read but 2.0
  // is ignored; a Float takes both.
  void ReadArgument(const nlohmann::json& arg, CallbackArgument& out) {
    using Kind = CallbackArgument::Kind;
    switch (out.kind) {
      case Kind::Object:
      case Kind::Transform:
        if (arg.is_string()) out.object = ResolveObject(arg.get<std::string>());
        break;
      case Kind::Int:
        if (arg.is_number_integer()) out.i = arg.get<int>();
        break;
      case Kind::Float:
        if (arg.is_number()) out.f = arg.get<float>();
        break;
      case Kind::Bool:
        if (arg.is_boolean()) out.b = arg.get<bool>();
        break;
      case Kind::String:
        if (arg.is_string()) out.s = arg.get<std::string>();
        break;
      case Kind::None: break;
    }
  }

  Scene& scene_;
  const Template& tmpl_;
  std::unordered_map<const TemplateNode*, GameObject*> made_;
};

// Links a new component to its class and template entry between the creating and the value passes.
// All three are borrowed: the object owns the component once it is attached.
struct MadeComponent {
  Component* component;
  const ClassInfo* info;
  const TemplateComponent* source;
};

// Creates the parent before its children, and the children in template order; MakeComponents
// relies on that order to pair nodes with objects by index.
GameObject* MakeObjects(Scene& scene, const std::shared_ptr<const Template>& tmpl, const TemplateNode& node,
                        GameObject* parent, BuildContext& ctx) {
  GameObject* o = scene.CreateObject(node.name, parent);
  o->SetTag(node.tag);
  Transform* t = o->transform();
  t->SetLocalPosition(node.position);
  t->SetLocalEulerAngles(node.rotation);
  t->SetLocalScale(node.scale);
  // SetSize also marks the transform as having a rectangle, so it is called only for nodes that
  // declare one.
  if (node.hasRect) t->SetSize(node.size);
  t->SetPivot(node.pivot);
  if (node.hasAnchors) t->SetAnchors(node.anchorMin, node.anchorMax, node.insideSafeArea);
  // ObjectFor searches the scene by this template and node pair when a later partial copy refers
  // to this object.
  o->SetSource(tmpl, &node);
  o->SetActive(node.active);  // no components yet, so nothing is told
  ctx.Record(&node, o);
  for (const auto& child : node.children) MakeObjects(scene, tmpl, *child, o, ctx);
  return o;
}

// Fills `out` parent first, then each child's subtree, which is also the order in which values are
// applied. A component that cannot be created is logged and left out; the rest of the tree still
// gets built.
void MakeComponents(const Registry& registry, const Template& tmpl, const TemplateNode& node, GameObject* o,
                    std::vector<MadeComponent>& out) {
  for (const TemplateComponent& c : node.components) {
    const ClassInfo* info = registry.Find(c.type);
    if (!info || !info->create) {
      Debug::LogError(tmpl.file() + ": object '" + node.path + "': component '" + c.type + "' cannot be created");
      continue;
    }
    std::unique_ptr<Component> component = info->create();
    // The raw pointer is taken before the move below empties the unique_ptr.
    out.push_back({component.get(), info, &c});
    o->AttachComponent(std::move(component));
  }
  // Child i of the node must be child i of the object.
  for (size_t i = 0; i < node.children.size(); ++i)
    MakeComponents(registry, tmpl, *node.children[i], o->GetChild(static_cast<int>(i)), out);
}

void ApplyValues(const Template& tmpl, const MadeComponent& made, BuildContext& ctx) {
  for (auto& [key, value] : made.source->fields.items()) {
    // Handled before the field lookup, so a class field registered under this name would never be
    // reached from a template.
    if (key == "enabled") {
      if (value.is_boolean()) made.component->SetEnabled(value.get<bool>());  // before Awake: no OnEnable yet
      continue;
    }
    const FieldInfo* f = made.info->FindField(key);
    if (!f) continue;  // reported by the checks
    // Caught per field: a value of the wrong JSON type costs only that field, and the loop goes
    // on. Other exception types pass through.
    try {
      f->apply(made.component, value, ctx);
    } catch (const nlohmann::json::exception& e) {
      Debug::LogError(tmpl.file() + ": object '" + made.component->gameObject()->path() + "', field '" +
                      made.info->name + "." + key + "': " + e.what());
    }
  }
}

}  // namespace

// `node` may be any node of `tmpl`, not just its root; references leading out of that subtree then
// go through ObjectFor's scene search. Returns null without a template.
GameObject* InstantiateTemplate(Scene& scene, const std::shared_ptr<const Template>& tmpl, const TemplateNode& node,
                                GameObject* parent) {
  if (!tmpl) return nullptr;
  BuildContext ctx(scene, *tmpl);
  GameObject* root = MakeObjects(scene, tmpl, node, parent, ctx);
  std::vector<MadeComponent> made;
  MakeComponents(scene.registry(), *tmpl, node, root, made);
  for (const MadeComponent& m : made) {
    ApplyValues(*tmpl, m, ctx);
    // Runs after the label's own values, so it sees the text the template gave.
    if (auto* label = dynamic_cast<Text*>(m.component)) LocaliseTemplateText(*label);
  }
  scene.AwakeTree(root);
  return root;
}

}  // namespace engine
