#pragma once

#include "movement/speed/SpeedControllerBase.h"

namespace fathom {

/// The speed controller of the player's fish, which gets faster with its rank and with the run's bonuses.
class SpeedControllerMainPlayer : public SpeedControllerBase {
 public:
  float GetMyBaseSpeedAddjustedNonRush(float originSpeed) const;
  float GetMyBaseSpeedAddjustedRush(float originSpeed) const;

  /// The rank's bonus, as a fraction of the standard speed.
  float LvSPD() const { return rankBonus_; }
  void SetLvSPD(float bonus) { rankBonus_ = bonus; }

 private:
  float rankBonus_ = 0.0f;
};

}  // namespace fathom
