/*
 * Equips an agent with the eating logic and running info that the fish conditions read, looked up
 * once at creation.
 */
#include "combat/triggers/FishGameLogicHitTriggerSystemAgentCommon.h"

#include "platform/content/Schema.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/stats/RoleRunningInfoCommon.h"

namespace fathom {

FATHOM_REGISTER(FishGameLogicHitTriggerSystemAgentCommon);
FATHOM_REGISTER(FishGameLogicHitTriggerSystemAgentFishRole);
FATHOM_REGISTER(FishGameLogicHitTriggerSystemAgentFishRoleMain);
FATHOM_REGISTER(FishGameLogicHitTriggerSystemAgentFishRoleEnemy);

void FishGameLogicHitTriggerSystemAgentCommon::OnCreated() {
  // The base call registers the agent and adds its own object to the check points. Without it,
  // triggers would not come across this agent.
  GameLogicHitTriggerSystemBaseAgent::OnCreated();
  MyRoleEatAttackLogic = GetObject().FindBelow<RoleEatAttackLogic>();
  MyRoleRunningInfoCommon = GetObject().FindBelow<RoleRunningInfoCommon>();
}

}  // namespace fathom
