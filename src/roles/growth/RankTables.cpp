/*
 * Ties the authored keys of the rank, combo gear and alchemy time rows to their fields, for the
 * tables that RoleLevelManager describes and reads.
 */
#include "roles/growth/RankTables.h"

#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"

namespace fathom {

// RoleLevelManager finds a rank both by its place in the table and by RankLV, so the rows have to
// stand in order with RankLV counting 1, 2, 3.
void RankUnit::Describe(Schema<RankUnit>& schema) {
  schema.Field("RankLV", &RankUnit::RankLV);
  schema.Field("RankName", &RankUnit::RankName);
  schema.Field("RankUPExp", &RankUnit::RankUPExp);
  schema.Field("Catastrophe", &RankUnit::Catastrophe);
  schema.Field("RankIocnName", &RankUnit::RankIocnName).Names(kSprite);
  schema.Field("RankDescribeIconName", &RankUnit::RankDescribeIconName).Names(kSprite);
  schema.Field("BodyChangePer", &RankUnit::BodyChangePer);
  schema.Field("CameraZoomOutDistance", &RankUnit::CameraZoomOutDistance);
  schema.Field("RankSpeedPer", &RankUnit::RankSpeedPer);
  schema.Field("RankSettlementAddition", &RankUnit::RankSettlementAddition);
  schema.Field("rankGetExpShowValue", &RankUnit::rankGetExpShowValue);
}

// The combo takes a gear by its place in the table, so moving a row changes which gear it is,
// whatever Gear says.
void EXPGearUnit::Describe(Schema<EXPGearUnit>& schema) {
  schema.Field("Gear", &EXPGearUnit::Gear);
  schema.Field("ExpMultiple", &EXPGearUnit::ExpMultiple);
  schema.Field("BatterCount", &EXPGearUnit::BatterCount);
  schema.Field("GearDownTimeLen", &EXPGearUnit::GearDownTimeLen);
}

void AlchemyTimeGearUnit::Describe(Schema<AlchemyTimeGearUnit>& schema) {
  schema.Field("Rank", &AlchemyTimeGearUnit::Rank);
  schema.Field("BatterAddCount", &AlchemyTimeGearUnit::BatterAddCount);
  schema.Field("ExpMultiple", &AlchemyTimeGearUnit::ExpMultiple);
  schema.Field("AlchemyTimeEnterEXP", &AlchemyTimeGearUnit::AlchemyTimeEnterEXP);
}

}  // namespace fathom
