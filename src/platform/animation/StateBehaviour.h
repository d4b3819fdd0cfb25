#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace fathom {

class Animator;
struct AnimatorState;

template <class T>
class Schema;

/// Code attached to a state of an animator graph. Each animator has its own instance, which lasts until the animator
/// goes or changes its graph. A subclass is registered and describes its authored fields just as a component does.
class StateBehaviour : public Referable {
 public:
  virtual void OnAnimStateEnter(Animator&, const AnimatorState&) {}
  /// Once in every animator pass, the one that entered the state included.
  virtual void OnAnimStateUpdate(Animator&, const AnimatorState&) {}
  /// Also when the animator is disabled or changes its graph.
  virtual void OnAnimStateExit(Animator&, const AnimatorState&) {}

  std::string DebugName() const override;

 private:
  friend class Animator;

  const Referable* animator_ = nullptr;
};

}  // namespace fathom
