#pragma once

#include "foundation/events/Subscriber.h"
#include "platform/animation/StateBehaviour.h"

namespace fathom {

/// The base of state behaviours that listen to the bus. Leaving the state doesn't end their subscriptions: they keep
/// them until they remove them, or die with their animator.
class EventRegeisterWrapStateMachineScript : public StateBehaviour, public Subscriber {
 public:
  void RemoveAllREgeistID() { RemoveAllRegeists(); }
};

}  // namespace fathom
