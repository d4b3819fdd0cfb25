#pragma once

#include <vector>

#include "platform/physics/Mover.h"

namespace fathom {

/// The enabled bodies, and the three moments of a frame at which the engine moves them. It calls no game code.
class PhysicsWorld {
 public:
  void Add(RigidBody& body) { bodies_.push_back(&body); }
  void Remove(RigidBody& body) { std::erase(bodies_, &body); }

  /// Before a step's physics updates, which should see interpolated bodies where they really are.
  void PrepareStep() { ShowBodies(1); }
  void Step();
  /// After the frame's last step, or none.
  void Interpolate();

 private:
  void ShowBodies(double blend);

  std::vector<RigidBody*> bodies_;
  Mover mover_;
};

}  // namespace fathom
