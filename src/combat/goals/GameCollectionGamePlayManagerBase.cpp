/*
 * Goals end here in two ways: the tick runs their time out, or a pickup event completes them.
 * Either way the goal is only marked as ended, and the sweep at the end of the next tick drops it
 * from the list.
 */
#include "combat/goals/GameCollectionGamePlayManagerBase.h"

#include <algorithm>

#include "app/events/DropEvents.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

using Manager = GameCollectionGamePlayManagerBase;

}  // namespace

void Manager::OnStarted() { AddRegeistID(&Manager::On_E_CollectThingTriggered); }

void Manager::OnLateFrameUpdate() { LoopAllCollectionGamePlay(Time::Delta()); }

// Whoever hears of a goal's end may change the list.
void Manager::LoopAllCollectionGamePlay(float dt) {
  for (size_t i = 0; i < CurrentAllGamePlayForCollection.size(); ++i) {
    // This copy keeps the goal alive during its update even if a listener takes it off the list.
    const Goal goal = CurrentAllGamePlayForCollection[i];
    goal->OnUpdate(dt);
  }
  std::erase_if(CurrentAllGamePlayForCollection, [](const Goal& goal) { return goal->Ended; });
}

Manager::Goal Manager::FindcCollectionGamePlayServerBase(int sid) const {
  const auto found = std::ranges::find(CurrentAllGamePlayForCollection, sid, &cCollectionGamePlayServerBase::MySID);
  return found == CurrentAllGamePlayForCollection.end() ? nullptr : *found;
}

void Manager::On_E_CollectThingTriggered(const E_CollectThingTriggered& event) {
  const Goal goal = FindcCollectionGamePlayServerBase(event.iKeySIDOfGamePlay);
  // A goal that has ended can still be listed until the sweep, and a late pickup must not end it
  // again.
  if (!goal || goal->Ended) return;
  if (goal->OnRecvCollection(event.iKeySIDOfGamePlay, event.iKeyTypeOfSelf, event.iNumDlt)) {
    goal->OnCollectionEnd2Do(true, false);
  }
}

}  // namespace fathom
