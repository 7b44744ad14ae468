// Templates: object trees kept as data files under assets/ (JSON, comments allowed).
//
//   {
//     "name": "Level2",                      // root object
//     "rect": [1080, 1400],                  // user-interface rectangle (size); "pivot": [0.5, 0.5]
//     "components": [ { "type": "Level2", "levelQuestion": "...", "cloudDraggable": "Cloud" } ],
//     "children": [
//       { "name": "Cloud", "pos": [-200, 500], "rot": [0, 0, 0], "scale": [1, 1, 1], "active": true,
//         "tag": "Untagged",
//         "components": [
//           { "type": "Image", "sprite": "cloud" },
//           { "type": "DraggableObject", "HasTarget": true,
//             "FunctionOnPointerUp": [ { "target": "Level2", "call": "Level2.IsKeyOnTheDoor" } ],
//             "FunctionOnBeginDrag": [ { "target": "Level2", "call": "CloudBeginDrag", "arg": "Cloud" } ] } ] }
//     ]
//   }
//
// References to objects are names (first match depth-first from the template's root, the root
// included) or paths "A/B" (B somewhere under A). A call names "Class.Operation", or just
// "Operation" for the first component of the target that has it; "GameObject.SetActive" is built in.
// "arg" is read as the operation's parameter: an object name for objects and transforms, a number,
// true/false or a text.
//
// Screens of every shape. A root object with a Canvas is the whole window: its size in reference
// units follows the window's shape (screen.h: 1080 wide on a tall phone, 1920 high on a wide
// screen) and its local origin stays the centre of the reference 1080 x 1920 rectangle, which
// sits in the middle of the safe area. Objects without anchors are placed from their parent's
// pivot as always, so they stay where they are on every screen. Anchored objects follow the
// rectangle of their parent (as a user-interface rectangle does in the usual engines):
//
//   { "name": "Background", "anchors": [0, 0, 1, 1], "rect": [20, 20] }    // the whole window, 10 over each edge
//   { "name": "SafeArea", "anchors": [0, 0, 1, 1], "rect": [0, 0], "safeArea": true }
//   { "name": "TopBar", "anchors": [0.5, 1, 0.5, 1], "rect": [1080, 180], "pivot": [0.5, 1] }  // at the top edge
//   { "name": "Middle", "anchors": [0.5, 0, 0.5, 1], "rect": [1080, -350], "pos": [0, -5] }
//
//   "anchors": [minX, minY, maxX, maxY]  where on the parent's rectangle (0..1 of its width and
//        height, from the lower left) the object hangs. On an axis whose min and max are equal,
//        "rect" is the size and "pos" the offset of the pivot from that anchor point. On an axis
//        whose min and max differ, the object stretches between them: "rect" is added to the span
//        (negative: smaller than it) and "pos" moves the pivot from its place on the span. Needs
//        "rect". The middle row above is 350 shorter than its parent, 5 below its centre.
//   "safeArea": true  the anchors refer to the parent's rectangle less the window's safe-area
//        insets (notch, rounded corners, home indicator). For children of a canvas.
// Code that moves or resizes an anchored object works as usual; when the window changes, the
// layout moves and resizes it by what its anchors moved (transform.h, rect_layout.h).
//
// A child written as { "include": "MainScene/Settings" } is replaced by the root of that template
// file (resolved like a resource path); references then resolve across the combined tree. Parts
// of a large scene live in their own files this way.
//
// Loading checks everything before anything is instantiated and reports every problem, each
// naming the file, the object path and the field.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/math.h"

namespace engine {

class Registry;
class GameObject;
class Scene;

struct TemplateComponent {
  std::string type;          // registered class name
  nlohmann::json fields;     // the component's object minus "type"
};

struct TemplateNode {
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  Vec3 position{};
  Vec3 rotation{};
  Vec3 scale{1, 1, 1};
  bool hasRect = false;
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
  bool hasAnchors = false, insideSafeArea = false;
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  std::vector<TemplateComponent> components;
  std::vector<std::unique_ptr<TemplateNode>> children;
  TemplateNode* parent = nullptr;
  std::string path;  // "Level2/Sky/Cloud", for messages
  std::string file;  // the file this node was read from (an included part names its own file)
};

struct LoadProblem {
  std::string file;
  std::string objectPath;
  std::string field;  // "" when about the object itself; "components[2]" or a field name
  std::string message;
  std::string ToString() const;  // "file: object 'path', field 'f': message"
};

// Names of pictures and sounds that templates may use (from the catalogues in assets/).
struct AssetNames {
  std::vector<std::string> pictures;
  std::vector<std::string> sounds;
  bool HasPicture(std::string_view n) const;
  bool HasSound(std::string_view n) const;
};

// Reads the text of an included template: the resource path in, the file name and text out.
using IncludeReader = std::function<bool(const std::string& resource, std::string& file, std::string& text)>;

class Template {
 public:
  const TemplateNode& root() const { return *root_; }
  const std::string& file() const { return file_; }
  // Finds a node by reference (see above), or null.
  const TemplateNode* Find(std::string_view ref) const;
  // Parses and checks a template; returns null and fills `problems` when anything is wrong.
  static std::shared_ptr<const Template> Parse(std::string_view text, const std::string& file, const Registry& registry,
                                               const AssetNames* names, std::vector<LoadProblem>& problems,
                                               const IncludeReader* includes = nullptr);
  static std::shared_ptr<const Template> LoadFile(const std::string& path, const Registry& registry,
                                                  const AssetNames* names, std::vector<LoadProblem>& problems,
                                                  const IncludeReader* includes = nullptr);

 private:
  std::unique_ptr<TemplateNode> root_;
  std::string file_;
};

// Resolves resource paths ("Levels/Level12" -> <assets>/Levels/Level12.json) and caches templates.
class TemplateLibrary {
 public:
  TemplateLibrary(std::string assetDir, const Registry& registry, const AssetNames* names);
  // The template, or null with `error` holding every problem found (one per line).
  std::shared_ptr<const Template> Load(std::string_view resourcePath, std::string* error);
  bool Exists(std::string_view resourcePath) const;
  std::string FilePath(std::string_view resourcePath) const;
  const std::string& assetDir() const { return assetDir_; }
  // Resources under `prefix` (for example "Levels/") are looked for in `dir` first: prefix
  // "Levels/" and dir "fixtures" make "Levels/Level3" resolve to fixtures/Level3.json when that
  // file exists, else to the asset folder as usual. Tests and scenarios use fixture levels so.
  void AddOverlay(std::string prefix, std::string dir);

 private:
  struct Overlay {
    std::string prefix, dir;
  };
  std::string assetDir_;
  std::vector<Overlay> overlays_;
  const Registry& registry_;
  const AssetNames* names_;
  std::vector<std::pair<std::string, std::shared_ptr<const Template>>> cache_;
};

// Makes objects from a template node (used by Scene::Instantiate).
GameObject* InstantiateTemplate(Scene& scene, const std::shared_ptr<const Template>& tmpl, const TemplateNode& node,
                                GameObject* parent);

}  // namespace engine
