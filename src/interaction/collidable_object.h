// Contact components: remember the object last in contact (CollidedObject) and call the level on a
// trigger or solid contact. The object also carries a box collider and a rigid body (2D or 3D);
// at start the collider becomes a trigger unless isCollision, and the body becomes a weightless,
// kinematic one (frozen when freezeAllConst).
#pragma once

#include "platform/engine/callback_list.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace engine {
class Registry;
}

namespace lateral {

class CollidableObject : public engine::Component {
 public:
  engine::ObjectRef CollidedObject;
  bool isCollision = false;
  engine::CallbackList FunctionOnTriggerEnter;
  engine::CallbackList FunctionOnCollisionEnter;
  bool freezeAllConst = true;

  void Start() override;
  void OnTriggerEnter2D(const engine::Contact& c) override;
  void OnCollisionEnter2D(const engine::Contact& c) override;
  void OnTriggerStay2D(const engine::Contact& c) override { Stay(c); }
  void OnCollisionStay2D(const engine::Contact& c) override { Stay(c); }
  void OnTriggerExit2D(const engine::Contact&) override { CollidedObject = nullptr; }
  void OnCollisionExit2D(const engine::Contact&) override { CollidedObject = nullptr; }

 private:
  void Stay(const engine::Contact& c);
};

class CollidableObject3D : public engine::Component {
 public:
  engine::ObjectRef CollidedObject;
  bool isCollision = false;
  engine::CallbackList FunctionOnTriggerEnter;
  engine::CallbackList FunctionOnCollisionEnter;
  bool freezeAllConst = true;

  void Start() override;
  void OnTriggerEnter(const engine::Contact& c) override;
  void OnCollisionEnter(const engine::Contact& c) override;
  void OnTriggerStay(const engine::Contact& c) override { Stay(c); }
  void OnCollisionStay(const engine::Contact& c) override { Stay(c); }
  void OnTriggerExit(const engine::Contact&) override { CollidedObject = nullptr; }
  void OnCollisionExit(const engine::Contact&) override { CollidedObject = nullptr; }

 private:
  void Stay(const engine::Contact& c);
};

void RegisterCollidableObjects(engine::Registry& r);

}  // namespace lateral
