// The placement of a scene object: local position, rotation (Euler degrees) and scale
// relative to the parent, and, for user-interface objects, a rectangle (size and pivot).
#pragma once

#include "platform/engine/math.h"

namespace engine {

class GameObject;
class Tweener;

enum class RotateMode { Fast, FastBeyond360 };
enum class LoopType { Restart, Yoyo };

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }

  // Local placement.
  Vec3 localPosition() const { return localPosition_; }
  Vec3 localEulerAngles() const { return localEuler_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  // World placement (through every parent).
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 eulerAngles() const;  // sum of the rotations up the chain (exact for rotations about z)
  void SetEulerAngles(Vec3 world);
  Vec3 lossyScale() const;
  Mat4 LocalToWorld() const;
  Mat4 LocalMatrix() const { return Mat4::TRS(localPosition_, localEuler_, localScale_); }
  void Rotate(Vec3 eulerDeg) { localEuler_ += eulerDeg; }  // about the object's own axes

  // Hierarchy (forwarded to the object).
  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  void SetParent(Transform* parent, bool worldPositionStays = true);

  // User-interface rectangle in local units; pivot (0..1) is where localPosition sits in the rect.
  bool hasRect() const { return hasRect_; }
  Vec2 size() const { return size_; }
  Vec2 pivot() const { return pivot_; }
  void SetSize(Vec2 s) { size_ = s; hasRect_ = true; }
  void SetPivot(Vec2 p) { pivot_ = p; }
  void SetHasRect(bool has) { hasRect_ = has; }
  // The rectangle's corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 out[4]) const;
  // The rectangle's centre in world space (the position when the pivot is centred).
  Vec3 RectCenterWorld() const;

  // Anchors: the rectangle follows its parent's rectangle (template key "anchors"; the rules are
  // in template.h). An axis whose two anchors are equal keeps its size and keeps its distance from
  // the anchor point; an axis whose anchors differ stretches with the parent, the size on that
  // axis being what is added to the anchors' span. After SetAnchors, the object's current position
  // and size are read that way at the next layout (rect_layout.h). Moving or resizing an anchored
  // object later works as usual: a layout only adds what the parent's rectangle changed.
  bool hasAnchors() const { return hasAnchors_; }
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max, bool insideSafeArea = false);
  // The anchors refer to the parent's rectangle less the screen's safe-area insets (children of a
  // canvas only: the insets are in canvas units).
  bool insideSafeArea() const { return insideSafeArea_; }
  // Places the rectangle against its parent's rectangle (given in the parent's local units, lower
  // corner and size). Nothing changes when the parent's rectangle is the same as last time.
  void LayOutAgainst(Vec2 parentMin, Vec2 parentSize);
  // A copy of a live object keeps its anchors and what they were last laid out against.
  void CopyAnchorsFrom(const Transform& other);

  // Tweens on this transform (the engine's tweening library; see tween.h). They run on game time.
  Tweener& AnimateMove(Vec3 to, float duration);
  Tweener& AnimateLocalMove(Vec3 to, float duration);
  Tweener& AnimateLocalMoveX(float to, float duration);
  Tweener& AnimateLocalMoveY(float to, float duration);
  Tweener& AnimateMoveX(float to, float duration);
  Tweener& AnimateMoveY(float to, float duration);
  Tweener& AnimateRotation(Vec3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
  Tweener& AnimateLocalRotation(Vec3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
  Tweener& AnimateScale(Vec3 to, float duration);
  Tweener& AnimateScale(float to, float duration);
  Tweener& AnimateScaleX(float to, float duration);
  Tweener& AnimateScaleY(float to, float duration);
  Tweener& ShakePosition(float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                           bool snapping = false, bool fadeOut = true);
  Tweener& ShakeRotation(float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                           bool fadeOut = true);
  Tweener& PunchRotation(Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  Tweener& PunchScale(Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  Tweener& PunchPosition(Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // Stops every tween whose target is this transform; returns how many were stopped.
  int StopAnimations(bool complete = false);

 private:
  GameObject* owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  bool hasRect_ = false;
  Vec2 size_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
  bool hasAnchors_ = false, insideSafeArea_ = false;
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
  // What the last layout placed against: the anchor point and the anchors' span (parent units).
  Vec2 laidAnchorPoint_{}, laidSpan_{};
};

}  // namespace engine
