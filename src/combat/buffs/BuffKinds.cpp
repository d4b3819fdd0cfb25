/*
 * Binds the fields of the buff rows to their content names.
 */
#include "combat/buffs/BuffKinds.h"

#include "platform/content/Schema.h"

namespace fathom {

void BonusBuff::Describe(Schema<BonusBuff>& schema) {
  schema.Base<cBuffDebuffIniDataUnit>();
  schema.Field("fValue", &BonusBuff::fValue);
}

void cBuffUnitIniAddMaxHP::Describe(Schema<cBuffUnitIniAddMaxHP>& schema) {
  // Naming the common base instead of BonusBuff keeps `fValue` from becoming a second key for the
  // same member that `fAddMaxValue` fills.
  schema.Base<cBuffDebuffIniDataUnit>();
  schema.Field("fAddMaxValue", &BonusBuff::fValue);
}

void cBuffUnitIniColdIce::Describe(Schema<cBuffUnitIniColdIce>& schema) {
  schema.Base<cBuffDebuffIniDataUnit>();
  schema.Field("fValue", &cBuffUnitIniColdIce::fValue);
  schema.Field("fInterval", &cBuffUnitIniColdIce::fInterval);
  schema.Field("fDistanceLimit", &cBuffUnitIniColdIce::fDistanceLimit);
}

}  // namespace fathom
