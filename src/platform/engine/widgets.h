// User-interface widgets: images, texts, buttons, canvases, canvas groups, line drawing and the
// confetti burst. They hold what the front end draws; drawing itself is in draw_list.cpp and the
// SDL renderer. All sizes are in the object's local units (reference pixels on the canvas).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/callback_list.h"
#include "platform/engine/component.h"
#include "platform/engine/field_types.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/screen.h"

namespace engine {

class Tweener;

// Anything drawn with a colour that can catch touches.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Multiplied into `color` when drawn; a button's pressed / disabled look goes here, so that
  // game code's own colour changes are never overwritten by it.
  Color tint = Color::White();
  bool raycastTarget = true;  // catches touches inside its rectangle

  Tweener& AnimateColor(Color to, float duration);
  Tweener& AnimateFade(float toAlpha, float duration);
  int StopAnimations(bool complete = false);
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
 public:
  Sprite sprite;                 // picture from the catalogue; none draws a plain rectangle of `color`
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;          // 0..1, for Filled images
  int fillOrigin = 0;            // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial360: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;
  bool preserveAspect = true;    // keep the picture's proportions inside the rectangle

  Tweener& AnimateFillAmount(float to, float duration);
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }  // labels let touches through to what is behind them
  std::string text;
  std::string textKey;               // the key of `text` in the string tables; "" for numbers and names
  // Values of the key's {placeholders}, kept so that the English wording can be rebuilt.
  std::vector<std::pair<std::string, std::string>> textArgs;
  float fontSize = 56;               // pixels
  TextAlign alignment = TextAlign::MiddleCenter;
  bool bold = false;
  bool wrap = true;                  // wrap inside the rectangle's width
  bool outline = false;              // dark outline, for text over pictures
};

// A pressable button: calls onClick on a tap while interactable, and tints its graphic when
// pressed or not interactable.
class Button : public Component {
 public:
  bool interactable = true;
  CallbackList onClick;
  Ref<Graphic> targetGraphic;        // defaults to the Image on the same object
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void Awake() override;
  uint32_t pointerEvents() const override {
    return kPointerDown | kPointerUp | kPointerClick | kPointerEnter | kPointerExit;
  }
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerEnter(const PointerEventData&) override;  // a held finger back on the button
  void OnPointerExit(const PointerEventData&) override;
  void OnPointerClick(const PointerEventData&) override;
  void LateUpdate() override;       // applies the tint
  void OnDisable() override;        // lets go and gives the graphic its own colour back
  bool isPressed() const { return pressed_; }
  // Interactable, and no enclosing CanvasGroup switches interaction off.
  bool IsInteractable() const;

 private:
  bool pressed_ = false;  // held and the finger is on it
  bool held_ = false;     // pressed down on it and not yet released
  bool inside_ = false;
};

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of an interface. Overlay: its children's world units are screen pixels. Camera: it is
// placed in front of the scene camera and scaled so that one of its units is one screen pixel, so
// world positions of its children are camera units. Both look the same on screen.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
  int sortingOrder = 0;
  void SetRenderMode(RenderMode mode);
  void Awake() override { Place(); }
  void LateUpdate() override { Place(); }
  void Place();  // sets the canvas transform for its mode, and lays out its anchored objects

 private:
  bool laidOut_ = false;
  uint64_t laidOutVersion_ = 0;
  ScreenShape laidOutFor_;
};

// Fades and blocks a whole subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  Tweener& AnimateFade(float to, float duration);
};

// Clips what it and everything under it draw to its rectangle less `padding` on each side, with
// corners rounded by `cornerRadius` (local units). The nearest enabled mask above an object applies.
class RoundedRectMask : public Component {
 public:
  float cornerRadius = 0;
  Vec2 padding;
};

// Marks an object that draws outside the mask above it on purpose (a full-screen flash, a camera
// effect): it and its children are not clipped.
class DrawOutsideMask : public Component {};

// Draws a polyline through points (world units unless useWorldSpace is false).
class LineRenderer : public Component {
 public:
  std::vector<Vec3> positions;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor{0.15f, 0.15f, 0.18f, 1}, endColor{0.15f, 0.15f, 0.18f, 1};
  bool useWorldSpace = true;
  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : n); }
  void SetPositions(const std::vector<Vec3>& p) { positions = p; }
  void SetPosition(int i, Vec3 p) { if (i >= 0 && i < positionCount()) positions[i] = p; }
};

// A burst of confetti that plays each time its object is shown and hides the object when done.
// Pieces live in reference screen units (they rain over the whole screen wherever the object is).
class ConfettiBurst : public Component {
 public:
  int count = 120;
  float duration = 2.5f;             // seconds of game time
  std::vector<Color> colors;         // empty: a bright default palette
  struct Piece { Vec2 pos, vel; float rot, spin; Color color; Vec2 size; };
  const std::vector<Piece>& pieces() const { return pieces_; }
  float alpha() const { return alpha_; }  // the whole burst's fade, multiplied into every piece
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<Piece> pieces_;
  float age_ = 0;
  float alpha_ = 1;
};

template <> struct EnumNames<ImageType> {
  static constexpr std::pair<const char*, ImageType> table[] = {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}};
};
template <> struct EnumNames<FillMethod> {
  static constexpr std::pair<const char*, FillMethod> table[] = {
      {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial90", FillMethod::Radial90},
      {"Radial180", FillMethod::Radial180}, {"Radial360", FillMethod::Radial360}};
};
template <> struct EnumNames<TextAlign> {
  static constexpr std::pair<const char*, TextAlign> table[] = {
      {"UpperLeft", TextAlign::UpperLeft}, {"UpperCenter", TextAlign::UpperCenter}, {"UpperRight", TextAlign::UpperRight},
      {"MiddleLeft", TextAlign::MiddleLeft}, {"MiddleCenter", TextAlign::MiddleCenter}, {"MiddleRight", TextAlign::MiddleRight},
      {"LowerLeft", TextAlign::LowerLeft}, {"LowerCenter", TextAlign::LowerCenter}, {"LowerRight", TextAlign::LowerRight}};
};
template <> struct EnumNames<RenderMode> {
  static constexpr std::pair<const char*, RenderMode> table[] = {
      {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}};
};

}  // namespace engine
