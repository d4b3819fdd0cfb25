#pragma once

#include "platform/scene/Component.h"

namespace fathom {

/// While enabled, the solid models and the particles on and below its object are drawn over the rest of the world
/// that their camera sees, though still by depth among themselves: the one thing that the player must never lose
/// behind another.
class InFront : public Component {
 public:
  static void Describe(Schema<InFront>& schema);

  /// Whether an enabled one is on the object or above it.
  static bool Covers(const Object& object);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace fathom
