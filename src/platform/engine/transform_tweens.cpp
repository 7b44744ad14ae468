// Tweens of a transform: moves, turns, scales, shakes and punches. Each is owned by the
// transform's object (it dies with it) and targeted at the transform (StopAnimations stops only these).
//
// Rotations: Fast takes the shortest way on each axis and lands on the target exactly as given;
// FastBeyond360 interpolates the raw Euler angles, so 0 -> 360 is one full turn.
// Shakes and punches move about the value the tween starts from and end exactly on it; they do not
// use the easing curve. A shake's offsets are drawn from engine::Random when it starts.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace engine {

namespace {

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

TweenManager& Tweens(Transform* t) { return t->gameObject()->scene().tweens(); }

Tweener& TweenVector(Transform* tr, Vec3 to, float duration, Getter get, Setter set) {
  return Tweens(tr).ToVec3(
      tr->gameObject(), tr, [tr, get] { return (tr->*get)(); }, [tr, set](Vec3 v) { (tr->*set)(v); }, to, duration);
}

// One axis of a vector; the other axes keep whatever they are at each step, so a tween of x and
// one of y can run side by side.
Tweener& TweenAxis(Transform* tr, float to, float duration, Getter get, Setter set, float Vec3::*axis) {
  return Tweens(tr).To(
      tr->gameObject(), tr, [tr, get, axis] { return (tr->*get)().*axis; },
      [tr, get, set, axis](float value) {
        Vec3 v = (tr->*get)();
        v.*axis = value;
        (tr->*set)(v);
      },
      to, duration);
}

Tweener& TweenRotation(Transform* tr, Vec3 to, float duration, RotateMode mode, Getter get, Setter set) {
  struct Turn {
    Vec3 start, end;  // the angles interpolated between
    Vec3 landing;     // what is set on the last step (the target as given)
  };
  auto turn = std::make_shared<Turn>();
  auto capture = [tr, get, turn, to, mode](bool from, bool relative) {
    const Vec3 current = (tr->*get)();
    const Vec3 target = relative ? current + to : to;
    const Vec3 a = from ? target : current;
    Vec3 b = from ? current : target;
    turn->landing = b;
    // A relative turn is an amount to turn by: it is never shortened.
    if (mode == RotateMode::Fast && !relative)
      b = a + Vec3{DeltaAngle(a.x, b.x), DeltaAngle(a.y, b.y), DeltaAngle(a.z, b.z)};
    turn->start = a;
    turn->end = b;
  };
  auto apply = [tr, set, turn](float eased, float) {
    (tr->*set)(eased == 1 ? turn->landing : Lerp(turn->start, turn->end, eased));
  };
  return Tweens(tr).Create(tr->gameObject(), tr, duration, capture, apply);
}

// --- Shakes ------------------------------------------------------------------------------------

// A shake is a path through random offsets, travelled at an even pace: from rest, `moves - 1`
// offsets, back to rest. Each offset turns roughly back on the previous one (180 degrees, give or
// take `randomness`), and with fadeOut the offsets shrink towards the end.
std::vector<Vec3> ShakePath(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  const int moves = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
  randomness = Clamp(randomness, 0, 180);
  std::vector<Vec3> path;
  path.reserve(moves + 1);
  path.push_back({});
  float planar = Random::Range(0.f, 360.f), depth = Random::Range(0.f, 360.f);
  for (int k = 1; k < moves; ++k) {
    if (k > 1) {
      planar += 180 + Random::Range(-randomness, randomness);
      depth += 180 + Random::Range(-randomness, randomness);
    }
    const float fade = fadeOut ? 1 - static_cast<float>(k) / moves : 1;
    path.push_back(Vec3{std::cos(planar * kDeg2Rad) * strength.x, std::sin(planar * kDeg2Rad) * strength.y,
                        std::sin(depth * kDeg2Rad) * strength.z} *
                   fade);
  }
  path.push_back({});
  return path;
}

Vec3 AlongPath(const std::vector<Vec3>& path, float raw) {
  const int segments = static_cast<int>(path.size()) - 1;
  const float at = Clamp(raw, 0, 1) * segments;
  const int i = std::min(static_cast<int>(at), segments - 1);
  return Lerp(path[i], path[i + 1], at - i);
}

Vec3 Snap(Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

Tweener& TweenShake(Transform* tr, float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut, Getter get, Setter set) {
  struct Shake {
    Vec3 rest;
    std::vector<Vec3> path;
  };
  auto shake = std::make_shared<Shake>();
  auto capture = [tr, get, shake, duration, strength, vibrato, randomness, fadeOut](bool, bool) {
    shake->rest = (tr->*get)();
    shake->path = ShakePath(duration, strength, vibrato, randomness, fadeOut);
  };
  auto apply = [tr, set, shake, snapping](float, float raw) {
    Vec3 v = shake->rest;
    if (raw > 0 && raw < 1) {
      v += AlongPath(shake->path, raw);
      if (snapping) v = Snap(v);
    }
    (tr->*set)(v);
  };
  return Tweens(tr).Create(tr->gameObject(), tr, duration, capture, apply, /*customCurve=*/true);
}

// --- Punches -----------------------------------------------------------------------------------

// A punch kicks the value towards `punch` and lets it swing back and forth about its rest value,
// dying out linearly. `vibrato` is swings per second (at least two: out and back); elasticity
// (0..1) is how far the swings go past the rest value, relative to the swings towards the punch.
Tweener& TweenPunch(Transform* tr, Vec3 punch, float duration, int vibrato, float elasticity, Getter get,
                    Setter set) {
  const int swings = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
  elasticity = Clamp(elasticity, 0, 1);
  auto rest = std::make_shared<Vec3>();
  auto capture = [tr, get, rest](bool, bool) { *rest = (tr->*get)(); };
  auto apply = [tr, set, rest, punch, swings, elasticity](float, float raw) {
    Vec3 v = *rest;
    if (raw > 0 && raw < 1) {
      float wave = std::sin(kPi * swings * raw);
      if (wave < 0) wave *= elasticity;
      v += punch * (wave * (1 - raw));
    }
    (tr->*set)(v);
  };
  return Tweens(tr).Create(tr->gameObject(), tr, duration, capture, apply, /*customCurve=*/true);
}

}  // namespace

Tweener& Transform::AnimateMove(Vec3 to, float duration) {
  return TweenVector(this, to, duration, &Transform::position, &Transform::SetPosition);
}
Tweener& Transform::AnimateLocalMove(Vec3 to, float duration) {
  return TweenVector(this, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}
Tweener& Transform::AnimateLocalMoveX(float to, float duration) {
  return TweenAxis(this, to, duration, &Transform::localPosition, &Transform::SetLocalPosition, &Vec3::x);
}
Tweener& Transform::AnimateLocalMoveY(float to, float duration) {
  return TweenAxis(this, to, duration, &Transform::localPosition, &Transform::SetLocalPosition, &Vec3::y);
}
Tweener& Transform::AnimateMoveX(float to, float duration) {
  return TweenAxis(this, to, duration, &Transform::position, &Transform::SetPosition, &Vec3::x);
}
Tweener& Transform::AnimateMoveY(float to, float duration) {
  return TweenAxis(this, to, duration, &Transform::position, &Transform::SetPosition, &Vec3::y);
}

Tweener& Transform::AnimateRotation(Vec3 toEuler, float duration, RotateMode mode) {
  return TweenRotation(this, toEuler, duration, mode, &Transform::eulerAngles, &Transform::SetEulerAngles);
}
Tweener& Transform::AnimateLocalRotation(Vec3 toEuler, float duration, RotateMode mode) {
  return TweenRotation(this, toEuler, duration, mode, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
}

Tweener& Transform::AnimateScale(Vec3 to, float duration) {
  return TweenVector(this, to, duration, &Transform::localScale, &Transform::SetLocalScale);
}
Tweener& Transform::AnimateScale(float to, float duration) { return AnimateScale(Vec3{to, to, to}, duration); }
Tweener& Transform::AnimateScaleX(float to, float duration) {
  return TweenAxis(this, to, duration, &Transform::localScale, &Transform::SetLocalScale, &Vec3::x);
}
Tweener& Transform::AnimateScaleY(float to, float duration) {
  return TweenAxis(this, to, duration, &Transform::localScale, &Transform::SetLocalScale, &Vec3::y);
}

Tweener& Transform::ShakePosition(float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
                                    bool fadeOut) {
  return TweenShake(this, duration, strength, vibrato, randomness, snapping, fadeOut, &Transform::localPosition,
                    &Transform::SetLocalPosition);
}
Tweener& Transform::ShakeRotation(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return TweenShake(this, duration, strength, vibrato, randomness, false, fadeOut, &Transform::localEulerAngles,
                    &Transform::SetLocalEulerAngles);
}

Tweener& Transform::PunchRotation(Vec3 punch, float duration, int vibrato, float elasticity) {
  return TweenPunch(this, punch, duration, vibrato, elasticity, &Transform::localEulerAngles,
                    &Transform::SetLocalEulerAngles);
}
Tweener& Transform::PunchScale(Vec3 punch, float duration, int vibrato, float elasticity) {
  return TweenPunch(this, punch, duration, vibrato, elasticity, &Transform::localScale, &Transform::SetLocalScale);
}
Tweener& Transform::PunchPosition(Vec3 punch, float duration, int vibrato, float elasticity) {
  return TweenPunch(this, punch, duration, vibrato, elasticity, &Transform::localPosition,
                    &Transform::SetLocalPosition);
}

int Transform::StopAnimations(bool complete) { return Tweens(this).Kill(this, complete); }

}  // namespace engine
