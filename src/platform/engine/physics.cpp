// Contacts without a solver: bodies drift by their velocity, boxes are tested for overlap once per
// step, and the changes since the last step are reported afterwards.
//
// Sections: body motion, box shapes and overlap (separating axes), the step and its reports,
// registration.
//
// What a pair of colliders reports, step by step (one row per physics step):
//   step  touching?           reported to both sides
//   n     no
//   n+1   yes                 Enter
//   n+2   yes                 Stay
//   n+3   yes                 Stay
//   n+4   no                  Exit
// A side that goes inactive, whose collider is disabled, or that is destroyed counts as "no" at
// the next step: the other side gets Exit (and `other` is null when that object is already gone).
// Within one step Exits are reported first, then Enters, then Stays, so a component that keeps
// "the object last touched" ends the step with one that still touches.
#include "platform/engine/physics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/engine/engine_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace engine {

bool PhysicsWorld::Pair::operator<(const Pair& o) const {
  // The trigger flag is what the contact is, not which contact it is.
  return std::tie(a.index, a.generation, b.index, b.generation, is3D) <
         std::tie(o.a.index, o.a.generation, o.b.index, o.b.generation, o.is3D);
}

namespace {

bool Live(const GameObject* o) { return o && !o->isDestroying() && o->activeInHierarchy(); }

// --- Body motion -----------------------------------------------------------------------------

// Adds a world-space displacement to an object's local position. Going through the parent's inverse
// for the displacement only (not the whole position) keeps axes that do not move exactly where
// they are.
void Displace(Transform& t, Vec3 worldDelta) {
  if (worldDelta == Vec3{}) return;
  const Transform* parent = t.parent();
  const Vec3 local = parent ? parent->LocalToWorld().Inverse().MultiplyVector(worldDelta) : worldDelta;
  t.SetLocalPosition(t.localPosition() + local);
}

void Move2D(Rigidbody2D& body, float dt) {
  if (body.bodyType == RigidbodyType2D::Static) return;
  if (body.bodyType == RigidbodyType2D::Dynamic) body.velocity.y += PhysicsWorld::kGravity * body.gravityScale * dt;
  if (body.constraints & kFreeze2DPositionX) body.velocity.x = 0;
  if (body.constraints & kFreeze2DPositionY) body.velocity.y = 0;
  if (body.constraints & kFreeze2DRotation) body.angularVelocity = 0;
  Transform& t = *body.transform();
  Displace(t, Vec3{body.velocity.x * dt, body.velocity.y * dt, 0});
  if (body.angularVelocity != 0) {
    Vec3 e = t.localEulerAngles();
    e.z += body.angularVelocity * dt;
    t.SetLocalEulerAngles(e);
  }
}

void Move3D(Rigidbody& body, float dt) {
  if (body.isKinematic) return;  // moved by code only
  if (body.useGravity) body.velocity.y += PhysicsWorld::kGravity * dt;
  if (body.constraints & kFreezePositionX) body.velocity.x = 0;
  if (body.constraints & kFreezePositionY) body.velocity.y = 0;
  if (body.constraints & kFreezePositionZ) body.velocity.z = 0;
  Displace(*body.transform(), body.velocity * dt);
}

// --- Box shapes ------------------------------------------------------------------------------

constexpr float kTiny = 1e-9f;

Vec2 Perp(Vec2 v) { return {-v.y, v.x}; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A box as it stands in the world: its corners and the directions of its edges. A box scaled flat
// (a panel at scale 0 on one axis) keeps a full set of directions, so the separating axes of the
// flat sides are still tried.
struct Shape2D {
  Vec2 corners[4];
  Vec2 dirs[2];
  Vec2 min, max;
};

struct Shape3D {
  Vec3 corners[8];
  Vec3 dirs[3];
  Vec3 min, max;
};

// The box in the object's local units. A box that takes the rectangle follows the rectangle (whose
// centre is off the origin when the pivot is not centred); an explicit size is centred on the origin.
void LocalBox(const Transform& t, Vec3 size, Vec3 center, bool takeRect, float rectDepth, Vec3& outCenter,
              Vec3& outHalf) {
  outCenter = center;
  if (takeRect) {
    const Vec2 s = t.size(), p = t.pivot();
    size = {s.x, s.y, rectDepth};
    outCenter += Vec3{(0.5f - p.x) * s.x, (0.5f - p.y) * s.y, 0};
  }
  outHalf = {std::fabs(size.x) / 2, std::fabs(size.y) / 2, std::fabs(size.z) / 2};
}

Shape2D MakeShape(const BoxCollider2D& c) {
  const Transform& t = *c.transform();
  Vec3 center, half;
  LocalBox(t, {c.size.x, c.size.y, 0}, {c.offset.x, c.offset.y, 0}, c.size == Vec2{}, 0, center, half);
  const Mat4 m = t.LocalToWorld();
  Shape2D s;
  s.corners[0] = m.MultiplyPoint(center + Vec3{-half.x, -half.y, 0}).xy();
  s.corners[1] = m.MultiplyPoint(center + Vec3{-half.x, half.y, 0}).xy();
  s.corners[2] = m.MultiplyPoint(center + Vec3{half.x, half.y, 0}).xy();
  s.corners[3] = m.MultiplyPoint(center + Vec3{half.x, -half.y, 0}).xy();
  // Directions from the matrix, so that a box of size 0 on one side still has them.
  Vec2 e[2] = {m.MultiplyVector({1, 0, 0}).xy(), m.MultiplyVector({0, 1, 0}).xy()};
  bool ok[2];
  for (int i = 0; i < 2; ++i) {
    ok[i] = e[i].Length() > kTiny;
    s.dirs[i] = ok[i] ? e[i].Normalized() : Vec2{};
  }
  if (!ok[0] && !ok[1]) {
    s.dirs[0] = {1, 0};
    s.dirs[1] = {0, 1};
  } else if (!ok[0]) {
    s.dirs[0] = -Perp(s.dirs[1]);
  } else if (!ok[1]) {
    s.dirs[1] = Perp(s.dirs[0]);
  }
  s.min = s.max = s.corners[0];
  for (const Vec2& p : s.corners) {
    s.min = {std::min(s.min.x, p.x), std::min(s.min.y, p.y)};
    s.max = {std::max(s.max.x, p.x), std::max(s.max.y, p.y)};
  }
  return s;
}

// Completes the directions of a box to three independent ones (for flat or collapsed boxes).
void CompleteBasis(Vec3 d[3], const bool ok[3]) {
  int good[3], n = 0;
  for (int i = 0; i < 3; ++i)
    if (ok[i]) good[n++] = i;
  if (n == 2) {
    const int missing = 3 - good[0] - good[1];
    const Vec3 c = Cross(d[good[0]], d[good[1]]);
    if (c.Length() > kTiny) {
      d[missing] = c.Normalized();
      return;
    }
    n = 1;  // the two were parallel: start again from one
  }
  if (n == 0) {
    d[0] = {1, 0, 0};
    d[1] = {0, 1, 0};
    d[2] = {0, 0, 1};
    return;
  }
  if (n == 1) {
    const Vec3 a = d[good[0]];
    const Vec3 helper = std::fabs(a.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    const Vec3 p = Cross(a, helper).Normalized();
    const Vec3 q = Cross(a, p).Normalized();
    const Vec3 fill[2] = {p, q};
    int k = 0;
    for (int i = 0; i < 3; ++i)
      if (i != good[0]) d[i] = fill[k++];
  }
}

Shape3D MakeShape(const BoxCollider& c) {
  constexpr float kRectDepth = 100;  // a rectangle's box is this deep
  const Transform& t = *c.transform();
  Vec3 center, half;
  LocalBox(t, c.size, c.center, c.size == Vec3{}, kRectDepth, center, half);
  const Mat4 m = t.LocalToWorld();
  Shape3D s;
  int k = 0;
  for (float sx : {-1.f, 1.f})
    for (float sy : {-1.f, 1.f})
      for (float sz : {-1.f, 1.f}) s.corners[k++] = m.MultiplyPoint(center + Vec3{sx * half.x, sy * half.y, sz * half.z});
  const Vec3 e[3] = {m.MultiplyVector({1, 0, 0}), m.MultiplyVector({0, 1, 0}), m.MultiplyVector({0, 0, 1})};
  bool ok[3];
  for (int i = 0; i < 3; ++i) {
    ok[i] = e[i].Length() > kTiny;
    s.dirs[i] = ok[i] ? e[i].Normalized() : Vec3{};
  }
  if (!(ok[0] && ok[1] && ok[2])) CompleteBasis(s.dirs, ok);
  s.min = s.max = s.corners[0];
  for (const Vec3& p : s.corners) {
    s.min = {std::min(s.min.x, p.x), std::min(s.min.y, p.y), std::min(s.min.z, p.z)};
    s.max = {std::max(s.max.x, p.x), std::max(s.max.y, p.y), std::max(s.max.z, p.z)};
  }
  return s;
}

// --- Overlap: separating axes ----------------------------------------------------------------
// Boxes that only touch count as overlapping, so that flat boxes lying in one plane still meet.

template <class V, size_t N>
void Project(const V (&corners)[N], V axis, float& lo, float& hi) {
  lo = hi = 0;
  bool first = true;
  for (const V& p : corners) {
    float d;
    if constexpr (std::is_same_v<V, Vec2>) d = Vec2::Dot(p, axis);
    else d = Dot(p, axis);
    if (first || d < lo) lo = d;
    if (first || d > hi) hi = d;
    first = false;
  }
}

template <class S, class V>
bool SeparatedAlong(const S& a, const S& b, V axis) {
  float aLo, aHi, bLo, bHi;
  Project(a.corners, axis, aLo, aHi);
  Project(b.corners, axis, bLo, bHi);
  return aHi < bLo || bHi < aLo;
}

bool Overlap(const Shape2D& a, const Shape2D& b) {
  if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y) return false;
  // The edges of a box (a parallelogram under shear) are normal to the other pair's perpendicular.
  for (const Shape2D* s : {&a, &b})
    for (const Vec2& d : s->dirs)
      if (SeparatedAlong(a, b, Perp(d))) return false;
  return true;
}

bool Overlap(const Shape3D& a, const Shape3D& b) {
  if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y || a.max.z < b.min.z ||
      b.max.z < a.min.z)
    return false;
  auto tryAxis = [&](Vec3 axis) { return axis.Length() > 1e-6f && SeparatedAlong(a, b, axis); };
  for (const Shape3D* s : {&a, &b})
    for (int i = 0; i < 3; ++i)
      if (tryAxis(Cross(s->dirs[(i + 1) % 3], s->dirs[(i + 2) % 3]))) return false;
  for (const Vec3& da : a.dirs)
    for (const Vec3& db : b.dirs)
      if (tryAxis(Cross(da, db))) return false;
  return true;
}

// --- Gathering -------------------------------------------------------------------------------

// The body a collider belongs to: the nearest one on its object or up the hierarchy, if enabled.
template <class Body>
const Body* BodyOf(const GameObject* o) {
  const Body* b = o ? o->GetComponentInParent<Body>() : nullptr;
  return b && b->enabled() ? b : nullptr;
}

template <class Collider, class Shape>
struct Entry {
  const Collider* collider;
  const Component* body;  // null when the collider has none
  Shape shape;
};

}  // namespace

bool PhysicsWorld::Overlap2D(const BoxCollider2D& a, const BoxCollider2D& b) {
  return Overlap(MakeShape(a), MakeShape(b));
}

bool PhysicsWorld::Overlap3D(const BoxCollider& a, const BoxCollider& b) {
  return Overlap(MakeShape(a), MakeShape(b));
}

namespace {

enum class Phase { Enter, Stay, Exit };

// One report to one object, collected before any is delivered.
struct Report {
  ObjectRef receiver;
  ObjectRef other;
  Phase phase;
  bool is3D;
  bool trigger;
};

void Deliver(Component& c, const Report& r, const Contact& contact) {
  if (r.is3D) {
    if (r.trigger) {
      if (r.phase == Phase::Enter) c.OnTriggerEnter(contact);
      else if (r.phase == Phase::Stay) c.OnTriggerStay(contact);
      else c.OnTriggerExit(contact);
    } else {
      if (r.phase == Phase::Enter) c.OnCollisionEnter(contact);
      else if (r.phase == Phase::Stay) c.OnCollisionStay(contact);
      else c.OnCollisionExit(contact);
    }
  } else {
    if (r.trigger) {
      if (r.phase == Phase::Enter) c.OnTriggerEnter2D(contact);
      else if (r.phase == Phase::Stay) c.OnTriggerStay2D(contact);
      else c.OnTriggerExit2D(contact);
    } else {
      if (r.phase == Phase::Enter) c.OnCollisionEnter2D(contact);
      else if (r.phase == Phase::Stay) c.OnCollisionStay2D(contact);
      else c.OnCollisionExit2D(contact);
    }
  }
}

// The objects that hear about a collider's contacts: its own object and its body's object.
void AddReceivers(GameObject* colliderObject, GameObject* otherObject, bool is3D, Phase phase, bool trigger,
                  std::vector<Report>& out) {
  if (!Live(colliderObject)) return;  // gone, inactive or being destroyed: it hears nothing more
  out.push_back({colliderObject, otherObject, phase, is3D, trigger});
  const Component* body = is3D ? static_cast<const Component*>(BodyOf<Rigidbody>(colliderObject))
                               : static_cast<const Component*>(BodyOf<Rigidbody2D>(colliderObject));
  if (body && body->gameObject() != colliderObject) out.push_back({body->gameObject(), otherObject, phase, is3D, trigger});
}

}  // namespace

void PhysicsWorld::Step(Scene& scene, float dt) {
  // Everything that takes part this step, gathered first.
  std::vector<Rigidbody2D*> bodies2D;
  std::vector<Rigidbody*> bodies3D;
  std::vector<const BoxCollider2D*> colliders2D;
  std::vector<const BoxCollider*> colliders3D;
  scene.ForEachObject([&](GameObject* o) {
    if (o->isDestroying()) return;
    for (auto& c : o->components()) {
      if (!c->enabled()) continue;
      if (auto* b2 = dynamic_cast<Rigidbody2D*>(c.get())) bodies2D.push_back(b2);
      else if (auto* b3 = dynamic_cast<Rigidbody*>(c.get())) bodies3D.push_back(b3);
      else if (auto* c2 = dynamic_cast<const BoxCollider2D*>(c.get())) colliders2D.push_back(c2);
      else if (auto* c3 = dynamic_cast<const BoxCollider*>(c.get())) colliders3D.push_back(c3);
    }
  });

  for (Rigidbody2D* b : bodies2D) Move2D(*b, dt);
  for (Rigidbody* b : bodies3D) Move3D(*b, dt);

  // Pairs touching now; the value is whether the contact is a trigger.
  std::map<Pair, bool> touching;
  auto findPairs = [&]<class ColliderT, class BodyT>(const std::vector<const ColliderT*>& colliders,
                                                      std::type_identity<BodyT>, bool is3D) {
    using ShapeT = decltype(MakeShape(std::declval<const ColliderT&>()));
    std::vector<Entry<ColliderT, ShapeT>> entries;
    entries.reserve(colliders.size());
    for (const ColliderT* c : colliders) entries.push_back({c, BodyOf<BodyT>(c->gameObject()), MakeShape(*c)});
    for (size_t i = 0; i < entries.size(); ++i)
      for (size_t j = i + 1; j < entries.size(); ++j) {
        const auto &x = entries[i], &y = entries[j];
        if (x.collider->gameObject() == y.collider->gameObject()) continue;
        if (!x.body && !y.body) continue;  // nothing moves: nothing to report
        if (x.body == y.body) continue;    // parts of one body do not touch each other
        if (!Overlap(x.shape, y.shape)) continue;
        ObjectHandle ha = x.collider->gameObject()->handle(), hb = y.collider->gameObject()->handle();
        if (std::tie(hb.index, hb.generation) < std::tie(ha.index, ha.generation)) std::swap(ha, hb);
        touching.emplace(Pair{ha, hb, is3D, false}, x.collider->isTrigger || y.collider->isTrigger);
      }
  };
  findPairs(colliders2D, std::type_identity<Rigidbody2D>{}, false);
  findPairs(colliders3D, std::type_identity<Rigidbody>{}, true);

  // Compare with the last step.
  std::vector<Report> exits, enters, stays;
  auto report = [&](const Pair& p, Phase phase, bool trigger, std::vector<Report>& out) {
    GameObject* a = scene.Resolve(p.a);
    GameObject* b = scene.Resolve(p.b);
    AddReceivers(a, b, p.is3D, phase, trigger, out);
    AddReceivers(b, a, p.is3D, phase, trigger, out);
  };
  for (const Pair& old : contacts_) {
    auto now = touching.find(old);
    if (now == touching.end()) {
      report(old, Phase::Exit, old.trigger, exits);
    } else if (now->second != old.trigger) {
      // A collider switched between trigger and solid while touching: one contact ends, another begins.
      report(old, Phase::Exit, old.trigger, exits);
      report(old, Phase::Enter, now->second, enters);
    } else {
      report(old, Phase::Stay, old.trigger, stays);
    }
  }
  for (const auto& [pair, trigger] : touching)
    if (!contacts_.count(pair)) report(pair, Phase::Enter, trigger, enters);

  contacts_.clear();
  for (const auto& [pair, trigger] : touching) contacts_.insert(Pair{pair.a, pair.b, pair.is3D, trigger});

  // Deliver. Callbacks may destroy, deactivate or create objects: check everything before each call.
  std::vector<Ref<Component>> listeners;
  for (const auto* list : {&exits, &enters, &stays})
    for (const Report& r : *list) {
      GameObject* receiver = r.receiver.get();
      if (!Live(receiver)) continue;
      listeners.clear();
      for (auto& c : receiver->components()) listeners.emplace_back(c.get());
      const Contact contact{r.other.get()};
      for (auto& ref : listeners) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || receiver->isDestroying()) continue;
        Deliver(*c, r, contact);
      }
    }
}

// --- Registration ----------------------------------------------------------------------------

void RegisterPhysicsTypes(Registry& r) {
  r.Class<Rigidbody2D>("Rigidbody2D")
      .Field("bodyType", &Rigidbody2D::bodyType)
      .Field("mass", &Rigidbody2D::mass)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("constraints", &Rigidbody2D::constraints)
      .Field("velocity", &Rigidbody2D::velocity)
      .Field("angularVelocity", &Rigidbody2D::angularVelocity)
      .Field("collisionDetectionMode", &Rigidbody2D::collisionDetectionMode);
  r.Class<BoxCollider2D>("BoxCollider2D")
      .Field("size", &BoxCollider2D::size)
      .Field("offset", &BoxCollider2D::offset)
      .Field("isTrigger", &BoxCollider2D::isTrigger);
  r.Class<Rigidbody>("Rigidbody")
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("mass", &Rigidbody::mass)
      .Field("constraints", &Rigidbody::constraints)
      .Field("velocity", &Rigidbody::velocity)
      .Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode);
  r.Class<BoxCollider>("BoxCollider")
      .Field("size", &BoxCollider::size)
      .Field("center", &BoxCollider::center)
      .Field("isTrigger", &BoxCollider::isTrigger);
}

}  // namespace engine
