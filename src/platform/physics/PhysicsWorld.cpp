/*
 * Steps the moving bodies in the order they were added, all through one mover, and places the
 * interpolated ones at a given blend for display.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"

namespace fathom {

void PhysicsWorld::Step() {
  for (RigidBody* body : bodies_) {
    if (body->IsMoving()) body->Step(mover_);
  }
}

void PhysicsWorld::Interpolate() { ShowBodies(Time::PhysicsBlend()); }

void PhysicsWorld::ShowBodies(double blend) {
  for (RigidBody* body : bodies_) {
    if (body->IsInterpolated() && body->IsMoving()) body->Show(blend);
  }
}

}  // namespace fathom
