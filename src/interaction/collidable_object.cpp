/*
 * Turns an object's box collider and rigid body into a contact sensor and passes contacts on to
 * the level's callbacks. Start sets up the physics parts once; after that the enter handlers store
 * the other object and invoke the matching callback list, while stay contacts only refresh the
 * stored object. The 2D and 3D classes run the same logic on different engine components and share
 * no state.
 */
#include "interaction/collidable_object.h"

#include "platform/engine/game_object.h"
#include "platform/engine/physics.h"
#include "platform/engine/registry.h"

namespace lateral {

using engine::GameObject;

void CollidableObject::Start() {
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) {
    box->isTrigger = true;
    box->isTrigger = !isCollision;
  }
  // A missing collider or body is passed over silently, so each part is set up independently of
  // the other.
  if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) {
    body->mass = 0;
    body->gravityScale = 0;
    body->bodyType = engine::RigidbodyType2D::Kinematic;
    // With freezeAllConst off, the body keeps the constraints it already had; nothing here clears
    // them.
    if (freezeAllConst)
      body->constraints = engine::kFreeze2DPositionX | engine::kFreeze2DPositionY | engine::kFreeze2DRotation;
    body->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
  }
}

void CollidableObject::OnTriggerEnter2D(const engine::Contact& c) {
  // Stored before the callbacks run, so a callback can read CollidedObject to learn what was
  // touched.
  CollidedObject = c.other;
  FunctionOnTriggerEnter.Invoke();
}

void CollidableObject::OnCollisionEnter2D(const engine::Contact& c) {
  CollidedObject = c.other;
  FunctionOnCollisionEnter.Invoke();
}

// Restores the reference when contacts overlap: touching A and B, the exit of A sets
// CollidedObject to null, and the next stay from B sets it to B. An object being destroyed is not
// stored again.
void CollidableObject::Stay(const engine::Contact& c) {
  if (c.other && !c.other->isDestroying()) CollidedObject = c.other;
}

void CollidableObject3D::Start() {
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) {
    box->isTrigger = true;
    box->isTrigger = !isCollision;
  }
  if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) {
    body->mass = 0;
    body->useGravity = false;
    body->isKinematic = true;
    if (freezeAllConst) body->constraints = engine::kFreezeAll;
    body->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
  }
}

void CollidableObject3D::OnTriggerEnter(const engine::Contact& c) {
  CollidedObject = c.other;
  FunctionOnTriggerEnter.Invoke();
}

void CollidableObject3D::OnCollisionEnter(const engine::Contact& c) {
  CollidedObject = c.other;
  FunctionOnCollisionEnter.Invoke();
}

void CollidableObject3D::Stay(const engine::Contact& c) {
  if (c.other && !c.other->isDestroying()) CollidedObject = c.other;
}

void RegisterCollidableObjects(engine::Registry& r) {
  // CollidedObject is not registered in either class, since contacts fill it at run time.
  r.Class<CollidableObject>("CollidableObject")
      .Field("isCollision", &CollidableObject::isCollision)
      .Field("FunctionOnTriggerEnter", &CollidableObject::FunctionOnTriggerEnter)
      .Field("FunctionOnCollisionEnter", &CollidableObject::FunctionOnCollisionEnter)
      .Field("freezeAllConst", &CollidableObject::freezeAllConst);
  r.Class<CollidableObject3D>("CollidableObject3D")
      .Field("isCollision", &CollidableObject3D::isCollision)
      .Field("FunctionOnTriggerEnter", &CollidableObject3D::FunctionOnTriggerEnter)
      .Field("FunctionOnCollisionEnter", &CollidableObject3D::FunctionOnCollisionEnter)
      .Field("freezeAllConst", &CollidableObject3D::freezeAllConst);
}

}  // namespace lateral
