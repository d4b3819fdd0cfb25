/*
 * Decides on a random timer whether an enemy takes fright: the bridge does the search for a
 * stronger fish, and a roll then settles whether to flee.
 */
#include "enemies/ai/senses/TriggerRetreatChecker.h"

#include "enemies/ai/AIControllerBridge.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace fathom {

void cTriggerRetreatChecker::Describe(Schema<cTriggerRetreatChecker>& schema) {
  using Self = cTriggerRetreatChecker;
  schema.Field("bUseThis", &Self::bUseThis);
  schema.Field("fLoopRetreatTimeMax", &Self::fLoopRetreatTimeMax);
  schema.Field("fLoopRetreatTimeMin", &Self::fLoopRetreatTimeMin);
  schema.Field("fPerExcuteRetreatEveryTriggerChance", &Self::fPerExcuteRetreatEveryTriggerChance);
  schema.Field("fRange2CheckForGo2Retreat", &Self::fRange2CheckForGo2Retreat);
  schema.Field("iSwallowAbilityHigherThanMe", &Self::iSwallowAbilityHigherThanMe);
  schema.Field("bEscapeFromMainOnly", &Self::bEscapeFromMainOnly);
}

bool cTriggerRetreatChecker::OnLoopCharge2Retreat(const AIControllerBridge& enemy,
                                                  Ref<RoleAttackedTargetUnitAgent>& threat, float radiusFactor) {
  // Cleared before the early returns, so the caller never keeps a threat from an earlier check.
  threat = nullptr;
  if (!bUseThis || Time::Real() < fNextTriggerRetreatCheck) return false;
  // A negative due time means that the clock has not started. It must be read before the refresh
  // overwrites it.
  const bool wasArmed = fNextTriggerRetreatCheck >= 0;
  RefreshNextRetreatCheckTimeStamp();
  if (!wasArmed) return false;

  threat = AIControllerBridge::FindInRangeHigherSwallowLevelTargetOrAttacker(
      enemy, fRange2CheckForGo2Retreat * radiusFactor, iSwallowAbilityHigherThanMe, bEscapeFromMainOnly);
  // Without a threat there is no roll. At 0.75, about three sightings in four lead to flight.
  return threat && Random::Float(0, 1) < fPerExcuteRetreatEveryTriggerChance;
}

void cTriggerRetreatChecker::RefreshNextRetreatCheckTimeStamp() {
  fNextTriggerRetreatCheck = Time::Real() + Random::Float(fLoopRetreatTimeMin, fLoopRetreatTimeMax);
}

}  // namespace fathom
