#pragma once

#include "platform/physics/geometry/Slider.h"

namespace fathom {

class RigidBody;

/// Works out where one physics step takes a body, given the scenery that each of its colliders meets.
class Mover {
 public:
  /// How far the body gets from where its object is. `velocity` loses whatever runs into a surface.
  /// A body that was `teleported` may be anywhere, even deep inside a rock.
  geometry::Vector Move(const RigidBody& body, const geometry::Vector& freeAxes, geometry::Vector& velocity,
                        bool teleported);

 private:
  /// Sets the slider up with all that the body could meet within `travel` of `offset`.
  void Survey(const RigidBody& body, const geometry::Vector& offset, const geometry::Vector& freeAxes, double travel);

  geometry::Slider slider_;  // kept, so that a step allocates nothing
};

}  // namespace fathom
