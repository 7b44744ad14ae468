// Templates: reading the JSON into a node tree, finding nodes by reference, and the library that
// maps resource paths to files. The checks are in template_check.cpp, instantiation in
// template_instantiate.cpp.
//
// Sections: problems and asset names / node lookup / reading nodes / Parse and LoadFile / library
#include "platform/engine/template.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/close_names.h"
#include "platform/engine/field_types.h"
#include "platform/engine/json_text.h"
#include "platform/engine/template_check.h"

namespace engine {

// --- Problems and asset names ----------------------------------------------------------------

std::string LoadProblem::ToString() const {
  // Builds the prefix in parts, leaving out those that are empty. With file "a.json", path
  // "Level2/Cloud" and field "pos" the result is "a.json: object 'Level2/Cloud', field 'pos': "
  // plus the message; with neither path nor field, as for a file that does not parse, it is
  // "a.json: " plus the message.
  std::string text = file + ": ";
  if (!objectPath.empty()) {
    text += "object '" + objectPath + "'";
    if (!field.empty()) text += ", field '" + field + "'";
    text += ": ";
  } else if (!field.empty()) {
    text += "field '" + field + "': ";
  }
  return text + message;
}

// Exact, case-sensitive match by a linear scan; the list needs no particular order.
bool AssetNames::HasPicture(std::string_view n) const {
  return std::find(pictures.begin(), pictures.end(), n) != pictures.end();
}

bool AssetNames::HasSound(std::string_view n) const {
  return std::find(sounds.begin(), sounds.end(), n) != sounds.end();
}

// --- Node lookup -------------------------------------------------------------------------------

namespace {

// Depth-first, first match; `from` itself counts only when includeSelf.
const TemplateNode* FindByName(const TemplateNode& from, std::string_view name, bool includeSelf) {
  if (includeSelf && from.name == name) return &from;
  // One child's whole subtree is searched before the next child, so a deep match under the first
  // child wins over a direct second child of the same name.
  for (const auto& child : from.children)
    if (const TemplateNode* found = FindByName(*child, name, true)) return found;
  return nullptr;
}

}  // namespace

// Takes one step at a time and does not go back: for "A/B" the first A is final, and if no B lies
// below it the answer is null even when another A has one. An empty reference gives null.
const TemplateNode* Template::Find(std::string_view ref) const {
  if (!root_) return nullptr;
  // "A/B/C": A anywhere from the root (the root included), each later step somewhere below.
  const TemplateNode* at = nullptr;
  while (!ref.empty()) {
    const size_t slash = ref.find('/');
    const std::string_view step = ref.substr(0, slash);
    ref = slash == std::string_view::npos ? std::string_view{} : ref.substr(slash + 1);
    // Empty steps are skipped, so "/A//B" resolves like "A/B", and "/" alone leaves `at` null.
    if (step.empty()) continue;
    // Only the first step may match its own starting node. Later steps leave it out, so "A/A"
    // means an A somewhere below the first A, not the same object twice.
    at = at ? FindByName(*at, step, false) : FindByName(*root_, step, true);
    if (!at) return nullptr;
  }
  return at;
}

// --- Reading nodes -----------------------------------------------------------------------------

namespace {

// Objects inside objects, counted across included files. Our deepest scene is a fraction of this;
// the limit keeps every walk over the tree (checks, instantiation, drawing) off the stack's edge.
constexpr int kMaxObjectDepth = 100;

// Counts the node itself, so the root has depth 1. It follows the parent links, which Read sets
// before it looks at children; an included root is linked to the including node, so its depth
// carries on from there.
int DepthOf(const TemplateNode& node) {
  int depth = 1;
  for (const TemplateNode* p = node.parent; p; p = p->parent) ++depth;
  return depth;
}

// Used only for the unknown-key message and its suggestion. The keys really accepted are the
// branches in TreeReader::Read, so a new key has to be added in both places.
constexpr std::array<const char*, 12> kNodeKeys{"name",  "tag",  "active", "pos",     "rot",        "scale",
                                                 "rect", "pivot", "anchors", "safeArea", "components", "children"};

// "anchors": [minX, minY, maxX, maxY], each 0..1, min not above max.
bool ParseAnchors(const nlohmann::json& v, Vec2& min, Vec2& max) {
  // The length is checked before the elements are read. `min` and `max` are written only once all
  // four numbers have passed, so a refused list leaves the node's default anchors as they were.
  if (!v.is_array() || v.size() != 4) return false;
  float f[4];
  for (int i = 0; i < 4; ++i) {
    if (!v[i].is_number()) return false;
    f[i] = v[i].get<float>();
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(f[i] >= 0 && f[i] <= 1)) return false;
  }
  // Equal values pass: [0.5, 1, 0.5, 1] is a single point on the top edge. [0.6, 0, 0.5, 1] is
  // refused because 0.6 is above 0.5.
  if (f[0] > f[2] || f[1] > f[3]) return false;
  min = {f[0], f[1]};
  max = {f[2], f[3]};
  return true;
}

// Turns the JSON of one file into nodes. Read and ReadChildren call each other down the tree, and
// ReadInclude starts a new reader for each included file. Mistakes are added to the shared problem
// list and reading goes on, so one pass can report many of them; Parse then discards the tree if
// the list has grown.
class TreeReader {
 public:
  TreeReader(const std::string& file, std::vector<LoadProblem>& problems, const IncludeReader* includes,
             std::vector<std::string> chain = {})
      : file_(file), problems_(problems), includes_(includes), chain_(std::move(chain)) {
    // The chain holds the files from the main template down to this one, this one last;
    // ReadInclude looks in it for cycles.
    chain_.push_back(file);
  }

  // Always returns a node, even for a faulty object; a refused value is reported. `placeholder`
  // stands in for a missing name in the path, for example "Level2/children[3]". The parent pointer
  // does not own: each parent owns its children through unique_ptr, so a node's address stays
  // valid while the list of children grows.
  std::unique_ptr<TemplateNode> Read(const nlohmann::json& j, TemplateNode* parent, const std::string& placeholder) {
    auto node = std::make_unique<TemplateNode>();
    node->parent = parent;
    node->file = file_;
    const std::string prefix = parent ? parent->path + "/" : "";

    // The name first: every later message names the object by its path.
    auto name = j.find("name");
    // The test for a missing key has to come first, since the iterator may not be read when it is
    // at the end.
    if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) {
      node->path = prefix + placeholder;
      Problem(*node, "name", name == j.end() ? "missing; every object needs a name" : "expected a non-empty text");
    } else {
      node->name = name->get<std::string>();
      node->path = prefix + node->name;
      // Find cuts references at '/', so no step could ever equal such a name.
      if (node->name.find('/') != std::string::npos)
        Problem(*node, "name", "a name cannot contain '/' (references use it to separate path steps)");
    }

    // An "include" key matches no branch here and is reported as unknown. Includes therefore work
    // only as entries of "children", not as the root of a file.
    for (auto& [key, value] : j.items()) {
      if (key == "name") continue;
      if (key == "tag") {
        if (value.is_string()) node->tag = value.get<std::string>();
        else Problem(*node, key, "expected a text");
      } else if (key == "active") {
        if (value.is_boolean()) node->active = value.get<bool>();
        else Problem(*node, key, "expected true or false");
      } else if (key == "pos" || key == "rot" || key == "scale") {
        Vec3& target = key == "pos" ? node->position : key == "rot" ? node->rotation : node->scale;
        if (!ParseVec3(value, target)) Problem(*node, key, "expected [x, y] or [x, y, z]");
        // A flat scale [x, y] leaves depth alone; z 0 would flatten 3D children and bodies.
        else if (key == "scale" && value.size() == 2) target.z = 1;
      } else if (key == "rect") {
        if (ParseVec2(value, node->size)) node->hasRect = true;
        else Problem(*node, key, "expected [width, height]");
      } else if (key == "pivot") {
        if (!ParseVec2(value, node->pivot)) Problem(*node, key, "expected [x, y] from 0 to 1");
      } else if (key == "anchors") {
        if (ParseAnchors(value, node->anchorMin, node->anchorMax)) node->hasAnchors = true;
        else Problem(*node, key, "expected [minX, minY, maxX, maxY], each from 0 to 1, each min not above its max");
      } else if (key == "safeArea") {
        if (value.is_boolean()) node->insideSafeArea = value.get<bool>();
        else Problem(*node, key, "expected true or false");
      } else if (key == "components") {
        ReadComponents(*node, value);
      } else if (key == "children") {
        ReadChildren(*node, value);
      } else {
        std::vector<std::string> known(kNodeKeys.begin(), kNodeKeys.end());
        std::string list;
        for (const char* k : kNodeKeys) list += std::string(list.empty() ? "" : ", ") + k;
        Problem(*node, key, "unknown key" + DidYouMean(key, known) + "; an object has " + list);
      }
    }
    // These two checks wait for the end of the loop because they compare keys with each other:
    // items() yields the keys sorted, so "anchors" is read before "rect". A malformed "rect"
    // leaves hasRect false and so brings this message as well as its own.
    if (node->hasAnchors && !node->hasRect)
      Problem(*node, "anchors", "an anchored object needs a \"rect\" (on a stretched axis: what is added to the span)");
    if (node->insideSafeArea && !node->hasAnchors)
      Problem(*node, "safeArea", "needs \"anchors\": the safe area is what the anchors refer to");
    return node;
  }

 private:
  void ReadComponents(TemplateNode& node, const nlohmann::json& list) {
    if (!list.is_array()) {
      Problem(node, "components", "expected a list of components");
      return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      // The index counts every entry of the list from 0, including those that were skipped, so
      // "components[2]" is the third entry as written in the file.
      const std::string where = "components[" + std::to_string(i) + "]";
      const nlohmann::json& c = list[i];
      if (!c.is_object()) {
        Problem(node, where, "expected a component: { \"type\": \"...\", fields... }");
        continue;
      }
      auto type = c.find("type");
      if (type == c.end() || !type->is_string() || type->get<std::string>().empty()) {
        Problem(node, where, "missing \"type\" (the component's class name)");
        continue;
      }
      TemplateComponent component;
      component.type = type->get<std::string>();
      // Copies the whole object and then removes "type", so `fields` holds nothing but the
      // component's own values.
      component.fields = c;
      component.fields.erase("type");
      node.components.push_back(std::move(component));
    }
  }

  void ReadChildren(TemplateNode& node, const nlohmann::json& list) {
    if (!list.is_array()) {
      Problem(node, "children", "expected a list of objects");
      return;
    }
    // A node at depth 100 may still have an empty "children" list; only real children would make
    // level 101. Stopping here also bounds the recursion of this reader.
    if (!list.empty() && DepthOf(node) >= kMaxObjectDepth) {
      Problem(node, "children", "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
      return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = "children[" + std::to_string(i) + "]";
      if (!list[i].is_object()) {
        Problem(node, where, "expected an object: { \"name\": \"...\", ... }");
        continue;
      }
      // Has to be tested before the ordinary Read. A null result means that the problem is already
      // in the list, so the entry is simply dropped.
      if (list[i].contains("include")) {
        if (auto included = ReadInclude(node, list[i], where)) node.children.push_back(std::move(included));
        continue;
      }
      node.children.push_back(Read(list[i], &node, where));
    }
  }

  std::unique_ptr<TemplateNode> ReadInclude(TemplateNode& parent, const nlohmann::json& j, const std::string& where) {
    // The caller must have checked that "include" exists: operator[] on a const JSON object may
    // not be used with a missing key.
    const nlohmann::json& what = j["include"];
    // The size test refuses other keys beside "include", such as a "pos" meant to move the
    // included root.
    if (j.size() != 1 || !what.is_string()) {
      Problem(parent, where, "an include is { \"include\": \"Resource/Path\" } and nothing else");
      return nullptr;
    }
    const std::string resource = what.get<std::string>();
    std::string file, text;
    // Without an include reader, as when Parse is called with the default argument, each include
    // is reported as unreadable.
    if (!includes_ || !(*includes_)(resource, file, text)) {
      Problem(parent, where, "cannot read the included template '" + resource + "'");
      return nullptr;
    }
    // Compares resolved file names, not resource paths. The chain starts with the main file, so up
    // to nine files can be nested; one more is refused here even if it is not a repeat.
    if (std::find(chain_.begin(), chain_.end(), file) != chain_.end() || chain_.size() > 8) {
      Problem(parent, where, "'" + resource + "' includes itself");
      return nullptr;
    }
    nlohmann::json parsed;
    std::string error;
    if (!ParseJson(text, &parsed, &error)) {
      problems_.push_back({file, "", "", error});
      return nullptr;
    }
    if (!parsed.is_object()) {
      problems_.push_back({file, "", "", "a template is one object: { \"name\": \"...\", ... }"});
      return nullptr;
    }
    // The chain is passed by copy, so two sibling entries may include the same file; only a file
    // inside itself is refused. The new reader puts its own file name in messages, while object
    // paths carry on from `parent`.
    return TreeReader(file, problems_, includes_, chain_).Read(parsed, &parent, where);
  }

  void Problem(const TemplateNode& node, std::string field, std::string message) {
    problems_.push_back({file_, node.path, std::move(field), std::move(message)});
  }

  std::string file_;
  // Shared by the readers of all nested files, so problems from included parts land in the
  // caller's list.
  std::vector<LoadProblem>& problems_;
  const IncludeReader* includes_;
  std::vector<std::string> chain_;
};

}  // namespace

// --- Parse and LoadFile ------------------------------------------------------------------------

std::shared_ptr<const Template> Template::Parse(std::string_view text, const std::string& file,
                                                const Registry& registry, const AssetNames* names,
                                                std::vector<LoadProblem>& problems, const IncludeReader* includes) {
  // The caller's list may already hold entries. Comparing with this count makes only problems
  // added during this call fail the template.
  const size_t before = problems.size();
  nlohmann::json j;
  std::string error;
  if (!ParseJson(text, &j, &error)) {
    problems.push_back({file, "", "", error});
    return nullptr;
  }
  if (!j.is_object()) {
    problems.push_back({file, "", "", "a template is one object: { \"name\": \"...\", ... }"});
    return nullptr;
  }

  auto tmpl = std::make_shared<Template>();
  tmpl->file_ = file;
  tmpl->root_ = TreeReader(file, problems, includes).Read(j, nullptr, "(root)");
  // Runs even when reading has already found problems, so that both sets are reported together. It
  // needs root_ in place, and Read always supplies one.
  CheckTemplate(*tmpl, registry, names, problems);
  if (problems.size() != before) return nullptr;
  return tmpl;
}

std::shared_ptr<const Template> Template::LoadFile(const std::string& path, const Registry& registry,
                                                   const AssetNames* names, std::vector<LoadProblem>& problems,
                                                   const IncludeReader* includes) {
  std::string text, error;
  if (!ReadTextFile(path, &text, &error)) {
    problems.push_back({path, "", "", error});
    return nullptr;
  }
  return Parse(text, path, registry, names, problems, includes);
}

// --- Library -----------------------------------------------------------------------------------

namespace {

// Resource paths come from code and templates ("Levels/Level" + n) but are still checked: they must
// stay inside the asset folder.
bool IsResourcePath(std::string_view p) {
  // Backslashes and colons are refused because Windows reads them as separators and drive or
  // stream marks; a zero character would end the file name early in system calls.
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos ||
      p.find('\0') != std::string_view::npos || p.find(':') != std::string_view::npos)
    return false;
  size_t start = 0;
  // The bound includes p.size() so that a trailing slash is caught: for "A/" the second round
  // starts at 2, finds an empty step and refuses the path. For "A/B" the start goes 0, 2, 4 and
  // the loop ends.
  while (start <= p.size()) {
    const size_t slash = std::min(p.find('/', start), p.size());
    const std::string_view step = p.substr(start, slash - start);
    if (step.empty() || step == "." || step == "..") return false;
    start = slash + 1;
  }
  return true;
}

}  // namespace

TemplateLibrary::TemplateLibrary(std::string assetDir, const Registry& registry, const AssetNames* names)
    : assetDir_(std::move(assetDir)), registry_(registry), names_(names) {}

std::string TemplateLibrary::FilePath(std::string_view resourcePath) const {
  // Overlays are tried in the order they were added, and the first one that has the file wins. No
  // check of the path happens here; Load, Exists and the include reader call IsResourcePath first.
  for (const Overlay& o : overlays_) {
    if (!resourcePath.starts_with(o.prefix)) continue;
    std::string candidate = o.dir + "/" + std::string(resourcePath.substr(o.prefix.size())) + ".json";
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined counts as absent and the
    // search moves on.
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return assetDir_ + "/" + std::string(resourcePath) + ".json";
}

void TemplateLibrary::AddOverlay(std::string prefix, std::string dir) {
  overlays_.push_back({std::move(prefix), std::move(dir)});
  // Templates already handed out stay alive through their shared_ptr; only later loads see the
  // overlay.
  cache_.clear();  // a template read before may now come from the overlay
}

bool TemplateLibrary::Exists(std::string_view resourcePath) const {
  std::error_code ec;
  return IsResourcePath(resourcePath) && std::filesystem::is_regular_file(FilePath(resourcePath), ec);
}

std::shared_ptr<const Template> TemplateLibrary::Load(std::string_view resourcePath, std::string* error) {
  // Only paths that loaded successfully are in the cache, so a hit needs no path check. `error` is
  // left untouched on success, so callers should judge by the returned pointer.
  for (auto& [path, tmpl] : cache_)
    if (path == resourcePath) return tmpl;

  std::vector<LoadProblem> problems;
  std::shared_ptr<const Template> tmpl;
  if (!IsResourcePath(resourcePath))
    problems.push_back({std::string(resourcePath), "", "",
                        "not a resource path (steps separated by '/', no '..', inside the asset folder)"});
  else {
    // Passed on by address and used only during LoadFile, so a local is enough. The reason for a
    // failed read is dropped here; ReadInclude reports the resource name instead.
    const IncludeReader includes = [this](const std::string& resource, std::string& file, std::string& text) {
      if (!IsResourcePath(resource)) return false;
      file = FilePath(resource);
      std::string error;
      return ReadTextFile(file, &text, &error);
    };
    tmpl = Template::LoadFile(FilePath(resourcePath), registry_, names_, problems, &includes);
  }

  if (!tmpl) {
    // Failures are not cached: a corrected file loads on the next try.
    if (error) {
      // Cleared first because the loop uses an empty text to tell the first problem, which gets no
      // line break before it.
      error->clear();
      for (const LoadProblem& p : problems) *error += (error->empty() ? "" : "\n") + p.ToString();
    }
    return nullptr;
  }
  cache_.emplace_back(std::string(resourcePath), tmpl);
  return tmpl;
}

}  // namespace engine
