// Tweens of widget values: colours, alphas and fill amounts. Each is owned by the widget's object
// and targeted at the widget, so a widget's StopAnimations leaves its transform's tweens running.
// The widget must be on an object (its scene runs the tween).
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace engine {

namespace {

TweenManager& Tweens(const Component* c) { return c->scene().tweens(); }

Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

}  // namespace

Tweener& Graphic::AnimateColor(Color to, float duration) {
  struct Span {
    Color start, end;
  };
  auto span = std::make_shared<Span>();
  auto capture = [this, span, to](bool from, bool relative) {
    const Color target = relative ? Add(color, to) : to;
    span->start = from ? target : color;
    span->end = from ? color : target;
  };
  auto apply = [this, span](float eased, float) {
    color = eased == 1 ? span->end : Color::Lerp(span->start, span->end, eased);
  };
  return Tweens(this).Create(gameObject(), this, duration, capture, apply);
}

Tweener& Graphic::AnimateFade(float toAlpha, float duration) {
  return Tweens(this).To(
      gameObject(), this, [this] { return color.a; }, [this](float a) { color.a = a; }, toAlpha, duration);
}

int Graphic::StopAnimations(bool complete) { return Tweens(this).Kill(this, complete); }

Tweener& Image::AnimateFillAmount(float to, float duration) {
  // Curves that overshoot (InBack, OutBack) would push the fill past its ends; it stays in 0..1.
  return Tweens(this).To(
      gameObject(), this, [this] { return fillAmount; }, [this](float f) { fillAmount = Clamp(f, 0, 1); }, to,
      duration);
}

Tweener& CanvasGroup::AnimateFade(float to, float duration) {
  return Tweens(this).To(
      gameObject(), this, [this] { return alpha; }, [this](float a) { alpha = a; }, to, duration);
}

}  // namespace engine
