// Reading assets/pictures.json. Every problem is reported with the file and the picture it is in, and
// a catalogue that fails to load leaves the previous one untouched.
#include "platform/engine/pictures.h"

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/json_text.h"

namespace engine {
namespace {

using nlohmann::json;

// A search that may only match at position 0, so this is a prefix test. Such keys are skipped
// among the picture names, inside a picture and inside a layer, and they may repeat without
// counting as duplicates.
bool IsComment(const std::string& key) { return key.rfind("//", 0) == 0; }

// The value 0 to 15, or -1 for anything that is not a hex digit, which ParseColor turns into a
// refusal.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Each pair of hex digits becomes a channel from 0 to 1: "#ff8000" gives 1, 128/255 (about 0.502)
// and 0, and alpha stays at its preset 1 because the text has no fourth pair. `out` is written
// only once the whole text has proved valid.
bool ParseColor(const json& value, Color* out) {
  if (!value.is_string()) return false;
  const std::string s = value.get<std::string>();
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  // The length is 7 or 9 here, so this runs for i = 0 to 2 or 0 to 3, and the second digit at 2 +
  // i * 2 is at most the last character.
  for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  *out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool ParseNumber(const json& value, float* out) {
  if (!value.is_number()) return false;
  *out = value.get<float>();
  return true;
}

bool ParsePoint(const json& value, Vec2* out) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
  *out = {value[0].get<float>(), value[1].get<float>()};
  return true;
}

// A path inside the asset folder: relative, no "..", no backslashes or drive letters.
bool IsSafeAssetPath(const std::string& path) {
  if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos ||
      path.find(':') != std::string::npos)
    return false;
  // Parts are compared whole: "a/../b" is refused for its middle part and "a//b" for its empty
  // one, while "a..b/c" passes.
  std::stringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/'))
    if (part == ".." || part.empty()) return false;
  return true;
}

// Turns the JSON of one picture into a PictureDef, stopping at the first problem. Layers and
// points are appended, so Parse needs a freshly made def, and a def it has refused may be half
// filled.
class DefParser {
 public:
  DefParser(const std::string& file, const std::string& name) : where_(file + ": picture '" + name + "': ") {}

  bool Parse(const json& body, PictureDef* def, std::string* error) {
    if (!body.is_object()) return Fail("must be an object", error);
    const char* kinds[] = {"emoji", "shape", "layers", "file"};
    int kindCount = 0;
    // Exactly one of these keys may be present, since each sets def->kind and a second would
    // overwrite the first. An empty object counts 0 and one with "emoji" and "shape" counts 2;
    // both are refused.
    for (const char* k : kinds) kindCount += body.contains(k) ? 1 : 0;
    if (kindCount != 1) return Fail("needs exactly one of \"emoji\", \"shape\", \"layers\" or \"file\"", error);

    for (const auto& [key, value] : body.items()) {
      if (IsComment(key)) continue;
      if (!ParseKey(key, value, def, error)) return false;
    }
    // Has to wait until all keys are read: "points" and "shape" are handled separately, and
    // neither alone tells whether a polygon is complete.
    if (def->kind == PictureDef::Kind::Shape && def->shape == "polygon" && def->points.size() < 3)
      return Fail("a polygon needs at least 3 \"points\"", error);
    return true;
  }

 private:
  // The result is false in every case, so callers can report and leave in one statement. A null
  // `error` drops the message but not the failure.
  bool Fail(const std::string& what, std::string* error) const {
    if (error) *error = where_ + what;
    return false;
  }

  // Handles one key. The type is tested before each get<std::string>(), which would throw on
  // another JSON type. An unknown key is an error, so a misspelt name is reported instead of being
  // ignored.
  bool ParseKey(const std::string& key, const json& value, PictureDef* def, std::string* error) {
    if (key == "emoji") {
      if (!value.is_string() || value.get<std::string>().empty()) return Fail("\"emoji\" must be a non-empty string", error);
      def->kind = PictureDef::Kind::Emoji;
      def->emoji = value.get<std::string>();
    } else if (key == "shape") {
      static const std::set<std::string> shapes = {"rect", "roundrect", "ellipse", "polygon"};
      if (!value.is_string() || !shapes.count(value.get<std::string>()))
        return Fail("unknown \"shape\" " + value.dump() + " (rect, roundrect, ellipse or polygon)", error);
      def->kind = PictureDef::Kind::Shape;
      def->shape = value.get<std::string>();
    } else if (key == "file") {
      if (!value.is_string() || !IsSafeAssetPath(value.get<std::string>()))
        return Fail("\"file\" must be a relative path inside the asset folder", error);
      def->kind = PictureDef::Kind::File;
      def->file = value.get<std::string>();
    } else if (key == "layers") {
      if (!value.is_array() || value.empty()) return Fail("\"layers\" must be a non-empty list", error);
      def->kind = PictureDef::Kind::Layers;
      // Only the form of each layer is checked here. Whether its picture exists is left to
      // CheckLayers, because the named picture may not have been read yet.
      for (size_t i = 0; i < value.size(); ++i) {
        PictureLayer layer;
        if (!ParseLayer(value[i], &layer, i, error)) return false;
        def->layers.push_back(layer);
      }
    } else if (key == "fill") {
      if (!ParseColor(value, &def->fill)) return Fail("\"fill\" must be \"#rrggbb\" or \"#rrggbbaa\"", error);
    } else if (key == "outline") {
      if (!ParseColor(value, &def->outline)) return Fail("\"outline\" must be \"#rrggbb\" or \"#rrggbbaa\"", error);
    } else if (key == "outlineWidth") {
      // ParseNumber stores the value before the range is tested, so a negative width does reach
      // def; LoadFromJson then discards that def.
      if (!ParseNumber(value, &def->outlineWidth) || def->outlineWidth < 0)
        return Fail("\"outlineWidth\" must be a number >= 0", error);
    } else if (key == "radius") {
      if (!ParseNumber(value, &def->radius) || def->radius < 0) return Fail("\"radius\" must be a number >= 0", error);
    } else if (key == "points") {
      if (!value.is_array()) return Fail("\"points\" must be a list of [x, y]", error);
      for (const json& p : value) {
        Vec2 point;
        if (!ParsePoint(p, &point)) return Fail("\"points\" must be a list of [x, y]", error);
        def->points.push_back(point);
      }
    } else if (key == "aspect") {
      Vec2 aspect;
      if (!ParsePoint(value, &aspect) || aspect.x <= 0 || aspect.y <= 0)
        return Fail("\"aspect\" must be [width, height] with both above 0", error);
      def->aspect = aspect;
      def->fixedAspect = true;
    } else {
      return Fail("unknown key \"" + key + "\"", error);
    }
    return true;
  }

  // `index` counts from 0, so the first layer is reported as "layer 0".
  bool ParseLayer(const json& value, PictureLayer* layer, size_t index, std::string* error) {
    const std::string at = "layer " + std::to_string(index) + ": ";
    if (!value.is_object()) return Fail(at + "must be an object", error);
    for (const auto& [key, v] : value.items()) {
      if (IsComment(key)) continue;
      if (key == "picture") {
        if (!v.is_string() || v.get<std::string>().empty()) return Fail(at + "\"picture\" must be a name", error);
        layer->picture = v.get<std::string>();
      } else if (key == "rect") {
        if (!v.is_array() || v.size() != 4) return Fail(at + "\"rect\" must be [x0, y0, x1, y1]", error);
        for (int i = 0; i < 4; ++i)
          if (!ParseNumber(v[i], &layer->rect[i])) return Fail(at + "\"rect\" must be [x0, y0, x1, y1]", error);
      } else if (key == "rotation") {
        if (!ParseNumber(v, &layer->rotation)) return Fail(at + "\"rotation\" must be a number of degrees", error);
      } else if (key == "tint") {
        if (!ParseColor(v, &layer->tint)) return Fail(at + "\"tint\" must be \"#rrggbb\" or \"#rrggbbaa\"", error);
      } else {
        return Fail(at + "unknown key \"" + key + "\"", error);
      }
    }
    if (layer->picture.empty()) return Fail(at + "needs a \"picture\"", error);
    return true;
  }

  std::string where_;
};

// Layers must name pictures that exist and must not contain themselves.
bool CheckLayers(const std::map<std::string, PictureDef>& pictures, const std::string& file, std::string* error) {
  // A depth-first walk: Open means the picture is on the path being followed, Done that everything
  // below it has been checked. If a has layer b and b has layer a, the walk opens a, opens b, then
  // meets a still Open and reports a. A picture shared by several others is Done at the second
  // meeting, which is no error.
  enum class Mark { Unseen, Open, Done };
  std::map<std::string, Mark> marks;
  std::function<bool(const std::string&)> visit = [&](const std::string& name) {
    // A name seen for the first time gets a value-initialised mark, which is Unseen because that
    // enumerator is 0.
    Mark& mark = marks[name];
    if (mark == Mark::Done) return true;
    if (mark == Mark::Open) {
      if (error) *error = file + ": picture '" + name + "': its layers contain the picture itself";
      return false;
    }
    mark = Mark::Open;
    const PictureDef& def = pictures.at(name);
    for (const PictureLayer& layer : def.layers) {
      // Must come before the visit, where pictures.at would throw for an unknown name.
      if (!pictures.count(layer.picture)) {
        if (error) *error = file + ": picture '" + name + "': layer names unknown picture '" + layer.picture + "'";
        return false;
      }
      if (!visit(layer.picture)) return false;
    }
    marks[name] = Mark::Done;
    return true;
  };
  for (const auto& entry : pictures)
    if (!visit(entry.first)) return false;
  return true;
}

}  // namespace

bool PictureCatalogue::Load(const std::string& path, std::string* error) {
  std::string text, problem;
  if (!ReadTextFile(path, &text, &problem)) {
    if (error) *error = path + ": " + problem;
    return false;
  }
  return LoadFromText(text, path, error);
}

bool PictureCatalogue::LoadFromText(const std::string& text, const std::string& file, std::string* error) {
  // Two entries with one name would silently keep the last: catch that while parsing.
  std::set<std::string> topKeys;
  std::string duplicate;
  // Depth 1 is the keys of the root object, the picture names; keys such as "fill" lie deeper and
  // may recur from picture to picture. Only the first duplicate is remembered. Returning true
  // keeps every parsed value.
  json::parser_callback_t noteKeys = [&](int depth, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::key && depth == 1 && duplicate.empty()) {
      const std::string key = parsed.get<std::string>();
      if (!IsComment(key) && !topKeys.insert(key).second) duplicate = key;
    }
    return true;
  };
  json root;
  std::string problem;
  if (!ParseJson(text, &root, &problem, /*comments=*/false, noteKeys)) {
    if (error) *error = file + ": " + problem;
    return false;
  }
  if (!root.is_object()) {
    if (error) *error = file + ": must be an object of pictures by name";
    return false;
  }
  // Reported only after parsing, so a syntax error or a wrong root takes precedence.
  if (!duplicate.empty()) {
    if (error) *error = file + ": picture '" + duplicate + "' is defined twice";
    return false;
  }
  return LoadFromJson(root, file, error);
}

// Builds a complete new map on the side and moves it into pictures_ as the last step, so each
// early return leaves the loaded catalogue as it was.
bool PictureCatalogue::LoadFromJson(const json& root, const std::string& file, std::string* error) {
  std::map<std::string, PictureDef> pictures;
  for (const auto& [name, body] : root.items()) {
    if (IsComment(name)) continue;
    PictureDef def;
    if (!DefParser(file, name).Parse(body, &def, error)) return false;
    pictures.emplace(name, std::move(def));
  }
  // Needs the full map, since layers may refer to pictures in any order.
  if (!CheckLayers(pictures, file, error)) return false;
  pictures_ = std::move(pictures);
  return true;
}

// Null for an unknown name. The pointer leads into the catalogue's own map, so it must not be kept
// across a successful load, which replaces the contents.
const PictureDef* PictureCatalogue::Find(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

std::vector<std::string> PictureCatalogue::Names() const {
  std::vector<std::string> names;
  names.reserve(pictures_.size());
  for (const auto& entry : pictures_) names.push_back(entry.first);
  return names;
}

}  // namespace engine
