#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace fathom {

class Collider;

/// A component that hears, once a physics step, of other colliders that come to overlap those of its object (or of
/// its object's body) and that leave again. One of each two must be a trigger, and their layers must meet.
/// Triggers that nobody listens to cost nothing.
class ContactListener : public Component {
 protected:
  virtual void OnContactEnter(Collider& /*other*/) {}
  /// Also when either collider was disabled or hidden, but not when the other was destroyed.
  virtual void OnContactExit(Collider& /*other*/) {}

 private:
  void OnPhysicsUpdate() final;

  std::vector<Ref<Collider>> FindContacts() const;

  std::vector<Ref<Collider>> contacts_;
};

}  // namespace fathom
