/*
 * Ties bus subscriptions to a component's life: destruction always ends them, disabling only while
 * the flag is set.
 */
#include "foundation/events/EventOwners.h"

namespace fathom {

void EventIDDestroierAndRecorder::OnDisabled() {
  if (IfOnDisable2ClearAllEvents) RemoveAllRegeists();
}

void EventIDDestroierAndRecorder::OnDestroyed() { RemoveAllRegeists(); }

std::string EventIDDestroierAndRecorder::DuplicateIDMessage() const { return "_uLID重复~:" + GetObject().Name(); }

}  // namespace fathom
