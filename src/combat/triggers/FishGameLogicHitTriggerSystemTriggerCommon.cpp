/*
 * Supplies the rank, health and survival conditions that a trigger can demand of a fish. Flags
 * choose which of them join the base's checker list, and the base then wants every one on the list
 * to be met. A condition reads the fish through its agent, and counts as not met when the agent is
 * of another kind or the part it needs is absent.
 */
#include "combat/triggers/FishGameLogicHitTriggerSystemTriggerCommon.h"

#include "app/GameSceneManager.h"
#include "combat/triggers/FishGameLogicHitTriggerSystemAgentCommon.h"
#include "platform/content/Schema.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/health/HPLogicBase.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"

namespace fathom {
namespace {

using Trigger = FishGameLogicHitTriggerSystemTriggerCommon;
using RankCondition = Trigger::cGameLogicTriggerConditionFG_RankLevel;
using HealthCondition = Trigger::cGameLogicTriggerConditionFG_HPPer;
using AgeCondition = Trigger::cGameLogicTriggerConditionFG_MainSurriveTimeLen;
using FishAgent = FishGameLogicHitTriggerSystemAgentCommon;

// Gives null both for an agent that isn't a fish and for a fish without eating logic, so callers
// need just one check.
Ref<RoleEatAttackLogic> FishOf(const Trigger::Agent& agent) {
  const auto* fish = dynamic_cast<const FishAgent*>(&agent);
  return fish ? fish->MyRoleEatAttackLogic : nullptr;
}

}  // namespace

FATHOM_REGISTER(FishGameLogicHitTriggerSystemTriggerCommon);

void RankCondition::Describe(Schema<RankCondition>& schema) { schema.Field("kRankRange", &RankCondition::kRankRange); }

bool RankCondition::IfConditionSatisfied(const Agent& agent) const {
  const auto* fish = dynamic_cast<const FishAgent*>(&agent);
  if (!fish || !fish->MyRoleRunningInfoCommon) return false;
  const int rank = fish->MyRoleRunningInfoCommon->MyRankLv();
  // A range of 3 to 5 admits ranks 3, 4 and 5. If x is greater than y, no rank fits.
  return kRankRange.x <= rank && rank <= kRankRange.y;
}

void HealthCondition::Describe(Schema<HealthCondition>& schema) {
  schema.Field("kHPPerRange", &HealthCondition::kHPPerRange);
}

// Full health is meant to read as just under 1, but from 2048 HP on a float rounds that up.
bool HealthCondition::IfConditionSatisfied(const Agent& agent) const {
  const Ref<RoleEatAttackLogic> fish = FishOf(agent);
  if (!fish || !fish->MyHPLogic()) return false;
  // The comparison below leaves out both ends, so an uncapped 1.0 would fail the default range of
  // 0 to 1. Capped to the nearest float below 1 it passes, while a health of 0 still fails.
  const float health = std::min(fish->MyHPLogic()->CurrentHPPer(), std::nextafter(1.0f, 0.0f));
  return kHPPerRange.x < health && health < kHPPerRange.y;
}

void AgeCondition::Describe(Schema<AgeCondition>& schema) {
  schema.Field("kSurriveTimeMoreThan", &AgeCondition::kSurriveTimeMoreThan);
}

bool AgeCondition::IfConditionSatisfied(const Agent& agent) const {
  const Ref<RoleEatAttackLogic> fish = FishOf(agent);
  // The scene is asked about only for the player's fish, and the run's age is read only inside a
  // game scene.
  if (!fish || !fish->bIfMainRoleFish || !GameSceneManager::kInstance()->CurrentInGameScene()) return false;
  const auto run = MainRoleSceneRunningTimeInfo::MainRoleInfo();
  // The limit itself isn't enough: with 300, a run of exactly 300 seconds fails and one of 300.5
  // passes.
  return run && run->AliveTimeLen() > kSurriveTimeMoreThan;
}

void Trigger::Describe(Schema<Trigger>& schema) {
  schema.Base<GameLogicHitTriggerSystemBaseTrigger>();
  schema.Field("bUseRankLevelCondition", &Trigger::bUseRankLevelCondition);
  schema.Field("kLevelConditionNeed", &Trigger::kLevelConditionNeed);
  schema.Field("bUseHPPerCondition", &Trigger::bUseHPPerCondition);
  schema.Field("kHPPerConditionNeed", &Trigger::kHPPerConditionNeed);
  schema.Field("bUseMainSurriveTimeLenCondition", &Trigger::bUseMainSurriveTimeLenCondition);
  schema.Field("kMainSurriveTimeLen", &Trigger::kMainSurriveTimeLen);
}

// The span points at a static constant, so it stays valid after the return, as one over a local
// array would not.
std::span<const int> Trigger::OnlyThePlayer() { return {&FishGameLogicHitTriggerSystemAgentFishRoleMain::kType, 1}; }

// The list holds pointers to this trigger's own members, so it must not outlive the trigger. Flags
// are read here and not at each check, so changing one later has no effect until this runs again.
// With two flags set it returns 2, whatever the list held before; with none set, it adds no
// demand.
int Trigger::CollectAllCOnditions2Container() {
  const size_t before = MyAllConditionsChecker.size();
  if (bUseRankLevelCondition) MyAllConditionsChecker.push_back(&kLevelConditionNeed);
  if (bUseHPPerCondition) MyAllConditionsChecker.push_back(&kHPPerConditionNeed);
  if (bUseMainSurriveTimeLenCondition) MyAllConditionsChecker.push_back(&kMainSurriveTimeLen);
  return static_cast<int>(MyAllConditionsChecker.size() - before);
}

}  // namespace fathom
