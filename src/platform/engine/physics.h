// Contacts: 2D and 3D box colliders (trigger or solid) and rigid bodies, with contact begin / stay /
// end found once per physics step and reported after the step. A pair reports only when at least
// one side has a rigid body (on the collider's object or a parent). There is no collision response:
// bodies move by their velocity (and gravity) and overlap; the game only needs to know who touches.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/field_types.h"
#include "platform/engine/math.h"

namespace engine {

class Scene;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class CollisionDetectionMode { Discrete, Continuous };

// Freeze flags of a 2D body.
enum RigidbodyConstraints2D : int {
  kFreeze2DNone = 0,
  kFreeze2DPositionX = 1,
  kFreeze2DPositionY = 2,
  kFreeze2DRotation = 4,
  kFreeze2DAll = 7,
};
// Freeze flags of a 3D body.
enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 2,
  kFreezePositionY = 4,
  kFreezePositionZ = 8,
  kFreezeRotationX = 16,
  kFreezeRotationY = 32,
  kFreezeRotationZ = 64,
  kFreezePosition = 14,
  kFreezeRotation = 112,
  kFreezeAll = 126,
};

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1;
  float gravityScale = 0;  // our scenes float: no gravity unless a template asks
  int constraints = kFreeze2DNone;
  Vec2 velocity;
  float angularVelocity = 0;  // degrees per second
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void SetKinematic(bool k) { bodyType = k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
};

class BoxCollider2D : public Component {
 public:
  Vec2 size;  // local units; (0, 0) takes the object's rectangle
  Vec2 offset;
  bool isTrigger = false;
};

class Rigidbody : public Component {
 public:
  bool isKinematic = false;
  bool useGravity = false;  // as for 2D: no gravity unless asked
  float mass = 1;
  int constraints = kFreezeNone;
  Vec3 velocity;
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
};

class BoxCollider : public Component {
 public:
  Vec3 size;  // local units; (0, 0, 0) takes the object's rectangle with a depth of 100
  Vec3 center;
  bool isTrigger = false;
};

class PhysicsWorld {
 public:
  static constexpr float kGravity = -9.81f;  // world units per second squared

  // One physics step: moves bodies, finds contacts, reports Enter / Stay / Exit to both sides.
  void Step(Scene& scene, float dt);
  // Overlap test of two colliders as they stand now (used by tests and by Step).
  static bool Overlap2D(const BoxCollider2D& a, const BoxCollider2D& b);
  static bool Overlap3D(const BoxCollider& a, const BoxCollider& b);
  // An object going away: ends its contacts (the other side gets Exit) at the next step.
  int contactCount() const { return static_cast<int>(contacts_.size()); }

 private:
  struct Pair {
    ObjectHandle a, b;  // collider objects, a < b by index
    bool is3D;
    bool trigger;
    bool operator<(const Pair& o) const;
  };
  std::set<Pair> contacts_;
};

template <> struct EnumNames<RigidbodyType2D> {
  static constexpr std::pair<const char*, RigidbodyType2D> table[] = {
      {"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}, {"Static", RigidbodyType2D::Static}};
};
template <> struct EnumNames<CollisionDetectionMode> {
  static constexpr std::pair<const char*, CollisionDetectionMode> table[] = {
      {"Discrete", CollisionDetectionMode::Discrete}, {"Continuous", CollisionDetectionMode::Continuous}};
};

}  // namespace engine
