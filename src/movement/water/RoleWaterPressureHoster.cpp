/*
 * Turns a role's depth, measured by its jump logic, into an extra drain through a quadratic
 * formula. The fraction and the flat value share one calculation with different coefficients, and
 * both are zero while the role is out of the water.
 */
#include "movement/water/RoleWaterPressureHoster.h"

#include <algorithm>

#include "movement/water/RoleJumpWaterBaseLogic.h"
#include "movement/water/WaterHorizontalPlaneYHeight.h"
#include "platform/content/Schema.h"

namespace fathom {

void RoleWaterPressureHosterBase::Describe(Schema<RoleWaterPressureHosterBase>& schema) {
  schema.Field("bUseThisFunction", &RoleWaterPressureHosterBase::bUseThisFunction);
}

FATHOM_REGISTER(RoleWaterPressureHosterMain);

void RoleWaterPressureHosterMain::Describe(Schema<RoleWaterPressureHosterMain>& schema) {
  schema.Base<RoleWaterPressureHosterBase>();
  schema.Field("fDepth2Start", &RoleWaterPressureHosterMain::fDepth2Start);
  schema.Field("bUsePer", &RoleWaterPressureHosterMain::bUsePer);
  schema.Field("kPer", &RoleWaterPressureHosterMain::kPer);
  schema.Field("bUseValue", &RoleWaterPressureHosterMain::bUseValue);
  schema.Field("kValue", &RoleWaterPressureHosterMain::kValue);
}

float RoleWaterPressureHosterMain::CurrentInWaterHeight() const {
  if (!CurrentInWater2CountPressure()) return 0;
  const Ref<WaterHorizontalPlaneYHeight> water = MyJumyWaterLogic->MyCurrentShouldUseWHPYH();
  // Measured from the slab's top down to the barrier's lowest point, and never negative.
  return water ? std::max(0.0f, water->Top() - MyJumyWaterLogic->MyProhibitWaterDownPos().y) : 0;
}

bool RoleWaterPressureHosterMain::CurrentInWater2CountPressure() const {
  return MyJumyWaterLogic && MyJumyWaterLogic->InWaterStatus();
}

void RoleWaterPressureHosterMain::OnCreated() { MyJumyWaterLogic = GetObject().Find<RoleJumpWaterBaseLogic>(); }

float RoleWaterPressureHosterMain::PressureBy(Vec3 coefficients) const {
  if (!bUseThisFunction || !CurrentInWater2CountPressure()) return 0;
  const float depth = CurrentInWaterHeight();
  // With coefficients (0.1, 0.5, 1) and a start of 10, a depth of 20 gives 40 + 10 + 1 = 51, and 9
  // gives 0. At exactly 10 the result jumps to 16, since the whole depth counts.
  return depth < fDepth2Start ? 0 : coefficients.x * depth * depth + coefficients.y * depth + coefficients.z;
}

}  // namespace fathom
