#include "movement/speed/SpeedControllerMainPlayer.h"

#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(SpeedControllerMainPlayer);

float SpeedControllerMainPlayer::GetMyBaseSpeedAddjustedNonRush(float originSpeed) const {
  const float runBonus = 0.0f;  // WIRE: ValueLogicSystem's USPD (0 without the service)
  return (rankBonus_ + 1 + runBonus) * originSpeed;
}

float SpeedControllerMainPlayer::GetMyBaseSpeedAddjustedRush(float originSpeed) const {
  const float runBonus = 0.0f;  // WIRE: ValueLogicSystem's USPDM (0 without the service)
  return (rankBonus_ + 1 + runBonus) * originSpeed;
}

}  // namespace fathom
