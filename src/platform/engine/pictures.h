// The picture catalogue (assets/pictures.json): every picture a template may name.
//
//   "sun":    { "emoji": "☀️" }
//   "panel":  { "shape": "roundrect", "fill": "#ffffffff", "outline": "#33333380", "outlineWidth": 6,
//               "radius": 40, "aspect": [1, 1] }
//   "badge":  { "shape": "ellipse", "fill": "#e53935" }
//   "arrow":  { "shape": "polygon", "points": [[0,0],[1,0.5],[0,1]], "fill": "#ffffff" }
//   "kid_happy": { "layers": [ { "picture": "kid", "rect": [0,0,1,1] },
//                              { "picture": "sparkle", "rect": [0.6,0.6,1,1], "rotation": 15 } ] }
//   "logo":   { "file": "pictures/logo.png" }
//
// Shapes are drawn into the rectangle they are given (points and layer rects in 0..1 of it, origin
// bottom-left); "aspect" is the natural width:height used when an image preserves its aspect.
// Shapes and layered pictures without "aspect" stretch to their rectangle; emoji and files keep
// their own proportions. Colours are "#rrggbb" or "#rrggbbaa".
// Keys starting with "//" are comments (section headings in the file) and are skipped.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/math.h"

namespace engine {

struct PictureLayer {
  std::string picture;
  float rect[4] = {0, 0, 1, 1};  // x0, y0, x1, y1 in 0..1 of the parent rectangle
  float rotation = 0;            // degrees, about the layer's centre
  Color tint = Color::White();
};

struct PictureDef {
  enum class Kind { Emoji, Shape, Layers, File } kind = Kind::Shape;
  std::string emoji;             // Emoji: the glyph sequence (UTF-8)
  std::string shape;             // Shape: rect, roundrect, ellipse, polygon
  Color fill = Color::White();
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;        // pixels at the picture's drawn size
  float radius = 0;              // roundrect corner radius, pixels
  std::vector<Vec2> points;      // polygon, 0..1
  std::vector<PictureLayer> layers;
  std::string file;              // File: path relative to assets/
  Vec2 aspect{1, 1};
  bool fixedAspect = false;      // "aspect" was given (shapes and layers stretch without it)
};

class PictureCatalogue {
 public:
  // Reads the catalogue; returns false and an error naming the file and the picture.
  bool Load(const std::string& path, std::string* error);
  bool LoadFromText(const std::string& text, const std::string& file, std::string* error);
  // The whole catalogue of an asset folder: pictures.json and every *.json under pictures/ (levels
  // keep their pictures in files of their own). A name defined in two files is an error.
  bool LoadAssetDir(const std::string& assetDir, std::string* error);
  const PictureDef* Find(const std::string& name) const;
  std::vector<std::string> Names() const;
  const std::map<std::string, PictureDef>& all() const { return pictures_; }

 private:
  // The pictures of an already parsed catalogue (an object of pictures by name).
  bool LoadFromJson(const nlohmann::json& root, const std::string& file, std::string* error);
  std::map<std::string, PictureDef> pictures_;
};

}  // namespace engine
