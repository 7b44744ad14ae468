/*
 * Converts between local and world placement by walking the owner's parent chain, and fits
 * anchored rectangles to a parent's rectangle. World values are not stored; they are recomputed
 * from the local fields on each read. Anchored layout is incremental: SetAnchors clears what was
 * last laid against, and LayOutAgainst adds only the change since then.
 */
#include "platform/engine/transform.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace engine {

Mat4 Transform::LocalToWorld() const {
  const Mat4 local = LocalMatrix();
  const GameObject* p = owner_->parent();
  return p ? p->transform()->LocalToWorld() * local : local;
}

Vec3 Transform::position() const { return LocalToWorld().Translation(); }

// Takes the world point back through the parent's matrix: under an unrotated parent at x 10 with
// scale 2, world x 14 is stored as 2.
void Transform::SetPosition(Vec3 world) {
  const GameObject* p = owner_->parent();
  localPosition_ = p ? p->transform()->LocalToWorld().Inverse().MultiplyPoint(world) : world;
}

Vec3 Transform::eulerAngles() const {
  Vec3 sum = localEuler_;
  for (const GameObject* p = owner_->parent(); p; p = p->parent()) sum += p->transform()->localEulerAngles();
  return sum;
}

void Transform::SetEulerAngles(Vec3 world) {
  const GameObject* p = owner_->parent();
  localEuler_ = p ? world - p->transform()->eulerAngles() : world;
}

// Multiplies scales axis by axis and ignores rotations in between.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const GameObject* p = owner_->parent(); p; p = p->parent()) s = Vec3::Scale(s, p->transform()->localScale());
  return s;
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? p->transform() : nullptr;
}

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::GetChild(int index) const {
  GameObject* c = owner_->GetChild(index);
  return c ? c->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

void Transform::GetWorldCorners(Vec3 out[4]) const {
  const float x0 = -pivot_.x * size_.x, x1 = (1 - pivot_.x) * size_.x;
  const float y0 = -pivot_.y * size_.y, y1 = (1 - pivot_.y) * size_.y;
  const Mat4 m = LocalToWorld();
  out[0] = m.MultiplyPoint({x0, y0, 0});
  out[1] = m.MultiplyPoint({x0, y1, 0});
  out[2] = m.MultiplyPoint({x1, y1, 0});
  out[3] = m.MultiplyPoint({x1, y0, 0});
}

// With the laid values zeroed, the next layout adds the full anchor point and span, so the current
// position and size become offsets from them.
void Transform::SetAnchors(Vec2 min, Vec2 max, bool insideSafeArea) {
  owner_->scene().NoteHierarchyChanged();
  hasAnchors_ = true;
  insideSafeArea_ = insideSafeArea;
  anchorMin_ = min;
  anchorMax_ = max;
  laidAnchorPoint_ = {};
  laidSpan_ = {};
}

void Transform::LayOutAgainst(Vec2 parentMin, Vec2 parentSize) {
  if (!hasAnchors_) return;
  const Vec2 lo{parentMin.x + anchorMin_.x * parentSize.x, parentMin.y + anchorMin_.y * parentSize.y};
  const Vec2 hi{parentMin.x + anchorMax_.x * parentSize.x, parentMin.y + anchorMax_.y * parentSize.y};
  const Vec2 span = hi - lo;
  // The pivot sits at the same share of the anchors' span as of the rectangle.
  const Vec2 point{lo.x + span.x * pivot_.x, lo.y + span.y * pivot_.y};
  // With anchors 0 to 1, pivot 0.5 and width -20, a parent from -100 to 100 gives span 200 and
  // width 180. If it widens to -150 to 150, only 100 is added, giving 280.
  const Vec2 move = point - laidAnchorPoint_, grow = span - laidSpan_;
  if (move == Vec2{} && grow == Vec2{}) return;
  localPosition_.x += move.x;
  localPosition_.y += move.y;
  size_ += grow;
  hasRect_ = true;
  laidAnchorPoint_ = point;
  laidSpan_ = span;
}

// Without the laid values, the copy's next layout would add the anchor point and span a second
// time.
void Transform::CopyAnchorsFrom(const Transform& other) {
  hasAnchors_ = other.hasAnchors_;
  insideSafeArea_ = other.insideSafeArea_;
  anchorMin_ = other.anchorMin_;
  anchorMax_ = other.anchorMax_;
  laidAnchorPoint_ = other.laidAnchorPoint_;
  laidSpan_ = other.laidSpan_;
}

Vec3 Transform::RectCenterWorld() const {
  return LocalToWorld().MultiplyPoint({(0.5f - pivot_.x) * size_.x, (0.5f - pivot_.y) * size_.y, 0});
}

}  // namespace engine
