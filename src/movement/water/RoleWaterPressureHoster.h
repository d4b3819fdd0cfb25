#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

class RoleJumpWaterBaseLogic;

/// What a role knows of the weight of the water above it.
class RoleWaterPressureHosterBase : public EventRegeisterWrapMono<RoleWaterPressureHosterBase> {
 public:
  static void Describe(Schema<RoleWaterPressureHosterBase>& schema);

  /// The depth below the surface.
  virtual float CurrentInWaterHeight() const { return 0.0f; }
  virtual bool CurrentInWater2CountPressure() const { return false; }

 protected:
  bool bUseThisFunction = true;
};

/// Turns the depth of the player's fish into an extra drain on its HP. From `fDepth2Start` down, the whole depth
/// counts.
class RoleWaterPressureHosterMain : public RoleWaterPressureHosterBase {
 public:
  static void Describe(Schema<RoleWaterPressureHosterMain>& schema);

  float CurrentInWaterHeight() const override;
  bool CurrentInWater2CountPressure() const override;

  /// A fraction of the ordinary drain.
  float WaterPressureByAddedPer() const { return bUsePer ? PressureBy(kPer) : 0.0f; }
  /// HP a second.
  float WaterPressureByAddedValue() const { return bUseValue ? PressureBy(kValue) : 0.0f; }

 private:
  void OnCreated() override;

  float PressureBy(Vec3 coefficients) const;

  float fDepth2Start = 0.0f;
  bool bUsePer = true;
  Vec3 kPer{0};  // a, b and c of a·depth² + b·depth + c
  bool bUseValue = true;
  Vec3 kValue{0};

  Ref<RoleJumpWaterBaseLogic> MyJumyWaterLogic;
};

}  // namespace fathom
