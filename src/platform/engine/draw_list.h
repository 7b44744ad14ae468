// What one frame shows, in drawing order, in screen units (those of the 1080 x 1920 reference
// rectangle, origin at its bottom-left, y up; a window of another shape shows more of the
// plane). Built from the scene without any graphics library; the SDL renderer draws it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/widgets.h"

namespace engine {

class Scene;
class GameObject;

struct DrawItem {
  enum class Kind { Picture, Rect, Text, Line };
  Kind kind = Kind::Rect;
  const GameObject* source = nullptr;
  Vec2 corners[4];       // the rectangle on screen: bottom-left, top-left, top-right, bottom-right
  Color color;           // tint (alpha includes canvas-group fades)
  // Picture
  std::string picture;   // catalogue name
  bool preserveAspect = true;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Text (drawn into the rectangle; fontSize already multiplied by the object's scale)
  std::string text;
  float fontSize = 0;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool bold = false, wrap = true, outline = false;
  // Line
  std::vector<Vec2> points;
  float startWidth = 0, endWidth = 0;  // screen units
  Color endColor;
  // Index into DrawList::clips of the mask this item is cut to; -1 when nothing clips it.
  int clip = -1;

  bool operator==(const DrawItem&) const = default;
};

// The outline of a RoundedRectMask on screen: an upright rectangle with rounded corners.
struct ClipShape {
  Vec2 min, max;
  float radius = 0;
  // True when the point (screen units) is inside the outline.
  bool Contains(Vec2 p) const;
  bool operator==(const ClipShape&) const = default;
};

struct DrawList {
  Color clearColor{0.09f, 0.10f, 0.16f, 1};
  std::string textLanguage = "en";  // the string table shown: picks the Chinese, Japanese or Korean font
  // The part of the screen plane the window shows, and the window's size the layout was made for
  // (screen.h). The reference screen when nothing else is said.
  Vec2 viewMin{0, 0}, viewMax{1080, 1920};
  float windowWidth = 1080, windowHeight = 1920;
  std::vector<DrawItem> items;
  std::vector<ClipShape> clips;

  // Equal lists show the same picture: a front end need not draw the second one again.
  bool operator==(const DrawList&) const = default;
};

// Walks active objects in hierarchy order (later siblings on top) and collects what they draw.
void BuildDrawList(Scene& scene, DrawList& out);
// What `root`'s tree would draw if `root` were shown, whether it or its parents are active or not
// (inside it, inactive objects stay hidden unless `withHidden`: then everything it may show, as a
// panel whose parts appear as it is used): a front end prepares a screen before it shows.
void BuildDrawListOf(const GameObject& root, DrawList& out, bool withHidden = false);

// Every active object in drawing order (parents before children, later siblings later; root
// canvases sorted by sortingOrder). Touches test objects in the reverse of this order.
void CollectDrawOrder(const Scene& scene, std::vector<GameObject*>& out);
// Screen-space corners of an object's rectangle, through its canvas or the camera.
void ScreenCorners(const GameObject& object, Vec2 out[4]);
// Screen point of a world point as seen for this object (overlay canvas: identity; else camera).
Vec2 WorldToScreen(const GameObject& object, Vec3 world);
Vec3 ScreenToWorld(const GameObject& object, Vec2 screen);

}  // namespace engine
