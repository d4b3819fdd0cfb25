/*
 * Raises a given speed by the rank's bonus and a stat bonus, which counts as 0 without a stat
 * system.
 */
#include "movement/speed/SpeedControllerMainPlayer.h"

#include "platform/content/Schema.h"
#include "roles/stats/ValueLogicSystem.h"

namespace fathom {

FATHOM_REGISTER(SpeedControllerMainPlayer);

// The bonuses are added before they multiply: 0.2 and 0.3 turn a speed of 2 into 3.
float SpeedControllerMainPlayer::GetMyBaseSpeedAddjustedNonRush(float originSpeed) const {
  const Ref<ValueLogicSystem> values = ValueLogicSystem::kInstance();
  return (rankBonus_ + 1 + (values ? values->USPD : 0)) * originSpeed;
}

float SpeedControllerMainPlayer::GetMyBaseSpeedAddjustedRush(float originSpeed) const {
  const Ref<ValueLogicSystem> values = ValueLogicSystem::kInstance();
  return (rankBonus_ + 1 + (values ? values->USPDM() : 0)) * originSpeed;
}

}  // namespace fathom
