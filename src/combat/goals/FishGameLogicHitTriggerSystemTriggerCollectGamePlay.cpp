/*
 * Reports a touch as an `E_CollectThingTriggered` event and leaves the counting to the goal
 * manager, which finds the goal by the SID carried in it. The pickup keeps no link to the goal
 * itself and just waits for `E_CollectionEnd`.
 */
#include "combat/goals/FishGameLogicHitTriggerSystemTriggerCollectGamePlay.h"

#include "app/events/DropEvents.h"
#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(FishGameLogicHitTriggerSystemTriggerCollectGamePlay);
FATHOM_REGISTER(FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GEM);
FATHOM_REGISTER(FishGameLogicHitTriggerSystemTriggerCollectGamePlay_DifferentThing);

void FishGameLogicHitTriggerSystemTriggerCollectGamePlay::OnCreated() {
  IfOnDisable2ClearAllEvents = false;
  AddRegeistID<E_CollectionEnd>([this] { KillSelf(); });
}

void FishGameLogicHitTriggerSystemTriggerCollectGamePlay::OnTriggeredByThisTrigger(Agent& agent) {
  FishGameLogicHitTriggerSystemTriggerCommon::OnTriggeredByThisTrigger(agent);
  EventManager::Call(
      E_CollectThingTriggered{KeyCodeForCollectKey, KeyTypeForCollection, NumForCollection, MyStatusObj()});
}

}  // namespace fathom
