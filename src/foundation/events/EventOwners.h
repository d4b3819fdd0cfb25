#pragma once

#include <string>

#include "foundation/events/Subscriber.h"
#include "platform/scene/Component.h"

namespace fathom {

/// The base of components that listen to the bus. Their subscriptions end when they are destroyed and, by default,
/// whenever they are disabled. Enabling doesn't bring them back: subscribe in `OnEnabled`, or clear
/// `IfOnDisable2ClearAllEvents`. An override of either hook calls this one's.
class EventIDDestroierAndRecorder : public Component, public Subscriber {
 protected:
  void OnDisabled() override;
  void OnDestroyed() override;

  bool IfOnDisable2ClearAllEvents = true;

 private:
  std::string DuplicateIDMessage() const override;
};

/// The same owner, for components that name themselves in their base.
template <class K>
class EventRegeisterWrapMono : public EventIDDestroierAndRecorder {};

/// The base of plain objects that listen to the bus. They keep their subscriptions until they remove them, or die.
class EventRegeisterWrapNonMono : public Subscriber {
 protected:
  EventRegeisterWrapNonMono() = default;
};

}  // namespace fathom
