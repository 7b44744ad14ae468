// Widget behaviour: button press and tint, canvas placement, the confetti burst, and the
// registration of every widget class. (Tweens of widget values live with the tweens.)
#include "platform/engine/widgets.h"

#include <cmath>

#include "platform/engine/engine_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/rect_layout.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace engine {

// --- Button ----------------------------------------------------------------------------------
//
// One tap on an interactable button, frame by frame (tint as drawn after the frame):
//   frame  event                       pressed  tint            onClick
//   1      finger down: PointerDown    yes      pressedColor
//   2      finger held                 yes      pressedColor
//   3      finger up: PointerUp, Click no       normalColor     once
// A held finger that slides off shows normalColor, and pressedColor again when it comes back.
// Not interactable (itself or through a CanvasGroup): tint disabledColor, no press, no onClick.

void Button::Awake() {
  if (!targetGraphic)
    if (Graphic* g = gameObject()->GetComponent<Image>() ? gameObject()->GetComponent<Image>()
                                                          : gameObject()->GetComponent<Graphic>())
      targetGraphic = g;
}

bool Button::IsInteractable() const {
  if (!interactable) return false;
  for (const GameObject* o = gameObject(); o; o = o->parent())
    if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
  return true;
}

void Button::OnPointerDown(const PointerEventData&) {
  held_ = IsInteractable();
  inside_ = true;
  pressed_ = held_;
}
void Button::OnPointerUp(const PointerEventData&) { held_ = pressed_ = false; }
void Button::OnPointerEnter(const PointerEventData&) {
  inside_ = true;
  pressed_ = held_;
}
void Button::OnPointerExit(const PointerEventData&) { inside_ = pressed_ = false; }

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::LateUpdate() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  if (!IsInteractable()) g->tint = disabledColor;
  else if (pressed_) g->tint = pressedColor;
  else g->tint = normalColor;
}

void Button::OnDisable() {
  pressed_ = held_ = inside_ = false;
  if (Graphic* g = targetGraphic.get()) g->tint = Color::White();
}

// --- Canvas ----------------------------------------------------------------------------------

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode = mode;
  Place();
}

void Canvas::Place() {
  // A canvas inside another one is laid out by its parent like any other rectangle.
  for (const GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return;

  // The canvas is the whole window (screen.h); its local origin stays the reference screen's
  // centre, which is where the camera looks.
  Transform& t = *transform();
  Scene& scene = gameObject()->scene();
  const Camera& cam = scene.camera();
  const ScreenGeometry& screen = scene.screen();
  Vec3 worldPos{Camera::kReferenceWidth / 2, Camera::kReferenceHeight / 2, 0};
  float worldScale = 1;
  if (renderMode == RenderMode::ScreenSpaceCamera) {
    worldPos = {cam.position.x, cam.position.y, 0};
    worldScale = 1 / cam.pixelsPerUnit();
  }
  t.SetSize(screen.canvasSize);
  t.SetPivot(screen.canvasPivot);
  t.SetPosition(worldPos);
  t.SetEulerAngles({});
  Vec3 parentScale = Vec3::One();
  if (const Transform* parent = t.parent()) parentScale = parent->lossyScale();
  auto divide = [](float s, float by) { return by != 0 ? s / by : s; };
  t.SetLocalScale({divide(worldScale, parentScale.x), divide(worldScale, parentScale.y), divide(worldScale, parentScale.z)});
  // Anchored objects only move when the window changed or objects came, went or moved.
  if (laidOut_ && laidOutVersion_ == scene.hierarchyVersion() && laidOutFor_ == screen.shape) return;
  LayOutCanvasTree(*gameObject(), screen.insets);
  laidOut_ = true;
  laidOutVersion_ = scene.hierarchyVersion();
  laidOutFor_ = screen.shape;
}

// --- Confetti --------------------------------------------------------------------------------

namespace {
constexpr Color kDefaultConfetti[] = {
    {0.96f, 0.26f, 0.21f, 1}, {1.00f, 0.76f, 0.03f, 1}, {0.30f, 0.69f, 0.31f, 1},
    {0.13f, 0.59f, 0.95f, 1}, {0.61f, 0.15f, 0.69f, 1}, {1.00f, 0.34f, 0.13f, 1},
};
constexpr float kConfettiGravity = 420;   // screen pixels per second squared
constexpr float kConfettiFadeShare = 0.2f;  // the last fifth of the burst fades out
}  // namespace

void ConfettiBurst::OnEnable() {
  age_ = 0;
  alpha_ = 1;
  pieces_.clear();
  const int n = count > 0 ? count : 0;
  pieces_.reserve(n);
  // Over the whole window, whatever its shape.
  const ScreenGeometry& screen = gameObject()->scene().screen();
  const float x0 = screen.viewMin.x, w = screen.viewMax.x - x0, top = screen.viewMax.y;
  const float h = screen.viewMax.y - screen.viewMin.y;
  for (int i = 0; i < n; ++i) {
    Piece p;
    // Start above the top edge, spread out in height so that they arrive over a while.
    p.pos = {x0 + Random::Range(0.f, w), Random::Range(top + 20, top + 0.35f * h)};
    p.vel = {Random::Range(-140.f, 140.f), Random::Range(-950.f, -450.f)};
    p.rot = Random::Range(0.f, 360.f);
    p.spin = Random::Range(-540.f, 540.f);
    if (colors.empty()) {
      p.color = kDefaultConfetti[Random::Range(0, static_cast<int>(std::size(kDefaultConfetti)))];
    } else {
      p.color = colors[Random::Range(0, static_cast<int>(colors.size()))];
    }
    p.size = {Random::Range(16.f, 30.f), Random::Range(9.f, 16.f)};
    pieces_.push_back(p);
  }
}

void ConfettiBurst::Update() {
  const float dt = static_cast<float>(gameObject()->scene().time().deltaTime);
  age_ += dt;
  if (age_ >= duration) {
    pieces_.clear();
    gameObject()->SetActive(false);  // so that showing it again plays it again
    return;
  }
  const float fadeStart = duration * (1 - kConfettiFadeShare);
  alpha_ = age_ <= fadeStart ? 1 : Clamp(1 - (age_ - fadeStart) / (duration - fadeStart), 0, 1);
  for (Piece& p : pieces_) {
    p.vel.y -= kConfettiGravity * dt;
    p.pos += p.vel * dt;
    p.rot += p.spin * dt;
  }
}

// --- Registration ----------------------------------------------------------------------------

void RegisterWidgetTypes(Registry& r) {
  r.Class<Graphic>("Graphic")
      .NoCreate()
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget);
  r.Class<Image>("Image")
      .Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      // "type" names the component's class in a template, so templates set this one.
      .Field("imageType", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect);
  r.Class<Text>("Text")
      .Base<Graphic>()
      .Field("text", &Text::text)
      .Field("textKey", &Text::textKey)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("bold", &Text::bold)
      .Field("wrap", &Text::wrap)
      .Field("outline", &Text::outline);
  r.Class<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("onClick", &Button::onClick)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor);
  r.Class<Canvas>("Canvas").Field("renderMode", &Canvas::renderMode).Field("sortingOrder", &Canvas::sortingOrder);
  r.Class<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  r.Class<RoundedRectMask>("RoundedRectMask")
      .Field("cornerRadius", &RoundedRectMask::cornerRadius)
      .Field("padding", &RoundedRectMask::padding);
  r.Class<DrawOutsideMask>("DrawOutsideMask");
  r.Class<LineRenderer>("LineRenderer")
      .Field("positions", &LineRenderer::positions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace);
  r.Class<ConfettiBurst>("ConfettiBurst")
      .Field("count", &ConfettiBurst::count)
      .Field("duration", &ConfettiBurst::duration)
      .Field("colors", &ConfettiBurst::colors);
}

}  // namespace engine
