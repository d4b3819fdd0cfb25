/*
 * Exposes the value tables of enemies and of the base stats to the content system, and looks up an
 * enemy's extra values by variation type. Both getters go through GetVariationUnitByType, so they
 * agree on which row belongs to a type.
 */
#include "roles/stats/ValueLogicOfEnemy.h"

#include "foundation/containers/Rows.h"
#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(ValueLogicOfEnemy);
FATHOM_REGISTER(ValueLogicBase);

void ValueLogicOfVariationUnit::Describe(Schema<ValueLogicOfVariationUnit>& schema) {
  schema.Field("variationType", &ValueLogicOfVariationUnit::variationType);
  schema.Field("VScore", &ValueLogicOfVariationUnit::VScore);
  schema.Field("VCoin", &ValueLogicOfVariationUnit::VCoin);
}

void ValueLogicOfEnemy::Describe(Schema<ValueLogicOfEnemy>& schema) {
  schema.Field("RLV", &ValueLogicOfEnemy::RLV);
  schema.Field("EHP", &ValueLogicOfEnemy::EHP);
  schema.Field("EATK", &ValueLogicOfEnemy::EATK);
  schema.Field("EEXP", &ValueLogicOfEnemy::EEXP);
  schema.Field("EScore", &ValueLogicOfEnemy::EScore);
  schema.Field("ECoin", &ValueLogicOfEnemy::ECoin);
  schema.Field("EHeal", &ValueLogicOfEnemy::EHeal);
  schema.Field("VariationUnitList", &ValueLogicOfEnemy::VariationUnitList);
}

void ValueLogicBase::Describe(Schema<ValueLogicBase>& schema) {
  schema.Field("BaseHP", &ValueLogicBase::BaseHP);
  schema.Field("BaseATK", &ValueLogicBase::BaseATK);
}

// The pointer leads into VariationUnitList, so it must not be kept across a change to that list.
// It is null when no row has the type.
const ValueLogicOfVariationUnit* ValueLogicOfEnemy::GetVariationUnitByType(ENEMY_VARIATION_TYPE type) const {
  return FindRow(VariationUnitList, &ValueLogicOfVariationUnit::variationType, type);
}

int ValueLogicOfEnemy::GetVariationVCoinByType(ENEMY_VARIATION_TYPE type) const {
  const ValueLogicOfVariationUnit* row = GetVariationUnitByType(type);
  // A type without a row is worth 0 coins, which a caller can't tell from a row whose VCoin is 0.
  return row ? row->VCoin : 0;
}

int ValueLogicOfEnemy::GetVariationVScoreByType(ENEMY_VARIATION_TYPE type) const {
  const ValueLogicOfVariationUnit* row = GetVariationUnitByType(type);
  return row ? row->VScore : 0;
}

}  // namespace fathom
