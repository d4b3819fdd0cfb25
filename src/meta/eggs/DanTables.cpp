/*
 * Registers the fields of the authored egg tables with the content schema. A level row holds base
 * amounts and a quality row the factors on them; the lists in both go by card quality, so their
 * entries must keep the same order.
 */
#include "meta/eggs/DanTables.h"

#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"

namespace fathom {

void CardAllot::Describe(Schema<CardAllot>& schema) {
  schema.Field("CardQualityAllot", &CardAllot::CardQualityAllot).Range(0, 100);
  schema.Field("CardQualityProbability", &CardAllot::CardQualityProbability);
}

void CardAllotMultiplyingPower::Describe(Schema<CardAllotMultiplyingPower>& schema) {
  using Row = CardAllotMultiplyingPower;
  schema.Field("CardQualityAllotMultiplyingPower", &Row::CardQualityAllotMultiplyingPower).Range(0, 100);
  schema.Field("CardQualityProbabilityMultiplyingPower", &Row::CardQualityProbabilityMultiplyingPower);
}

void DanLvUnit::Describe(Schema<DanLvUnit>& schema) {
  schema.Field("danLvName", &DanLvUnit::danLvName);
  schema.Field("danLvID", &DanLvUnit::danLvID);
  schema.Field("danLvIcon", &DanLvUnit::danLvIcon).Names(kSprite);
  schema.Field("CardNum", &DanLvUnit::CardNum).Range(0, 100);
  // The upper end is left out: {100, 200} stands for 100 to 199 gold, before the quality's factor.
  schema.Field("GoldNum", &DanLvUnit::GoldNum);
  schema.Field("cardAllots", &DanLvUnit::cardAllots);
  schema.Field("CanOpenCardLv", &DanLvUnit::CanOpenCardLv);
}

void DanQualityUnit::Describe(Schema<DanQualityUnit>& schema) {
  // The row's place in the table, not danQualityID, says which quality it is, so moving a row
  // changes its meaning.
  schema.Field("danQualityName", &DanQualityUnit::danQualityName);
  schema.Field("danQualityID", &DanQualityUnit::danQualityID);
  schema.Field("danQualityIcon", &DanQualityUnit::danQualityIcon).Names(kSprite);
  schema.Field("CardNumMultiplyingPowers", &DanQualityUnit::CardNumMultiplyingPowers).Range(0, 100);
  schema.Field("GoldNumMultiplyingPowers", &DanQualityUnit::GoldNumMultiplyingPowers);
  schema.Field("cardAllotMultiplyingPowers", &DanQualityUnit::cardAllotMultiplyingPowers);
  schema.Field("openNeedSec", &DanQualityUnit::openNeedSec);
}

void DanGetDataUnit::Describe(Schema<DanGetDataUnit>& schema) {
  schema.Field("qualityType", &DanGetDataUnit::qualityType);
  // The rows share a total of 1: chances of 0.5 and 0.3 leave 0.2 for no egg.
  schema.Field("danGetPro", &DanGetDataUnit::danGetPro);
}

}  // namespace fathom
