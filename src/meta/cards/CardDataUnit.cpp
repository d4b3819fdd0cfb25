/*
 * Binds the authored card and level rows to their schema names and answers lookups by level. A
 * stat getter finds the row with FindLevel and reads one member from it through ValueOf, while the
 * affix getters pass one of the card's two lists to UnlockedAt. The lookups don't change the rows,
 * so their results depend only on the authored data and the level asked for.
 */
#include "meta/cards/CardDataUnit.h"

#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"

namespace fathom {
namespace {

// The member pointer lets the four stat getters share one null check, so a level without a row
// reads as 0 instead of failing.
float ValueOf(const CardTargetRoleValueUnit* row, float CardTargetRoleValueUnit::*value) {
  return row ? row->*value : 0;
}

// Ids keep the authored order: affixes unlocking at 1, 5 and 10 give the first two ids at level 5,
// and an empty list at level 0.
UnlockedAffixes UnlockedAt(int lv, const std::vector<CardAttributesUnit>& affixes) {
  if (affixes.empty()) return std::nullopt;
  std::vector<int> ids;
  for (const CardAttributesUnit& affix : affixes) {
    if (affix.IfUnlock(lv)) ids.push_back(affix.affixUID);
  }
  return ids;
}

}  // namespace

void CardTargetRoleValueUnit::Describe(Schema<CardTargetRoleValueUnit>& schema) {
  schema.Field("lv", &CardTargetRoleValueUnit::lv);
  schema.Field("HPValue", &CardTargetRoleValueUnit::HPValue);
  schema.Field("SPValue", &CardTargetRoleValueUnit::SPValue);
  schema.Field("AttackValue", &CardTargetRoleValueUnit::AttackValue);
  schema.Field("DEFValue", &CardTargetRoleValueUnit::DEFValue);
}

void CardTargeRoleDateUnit::Describe(Schema<CardTargeRoleDateUnit>& schema) {
  schema.Field("cardTargetRoleUID", &CardTargeRoleDateUnit::cardTargetRoleUID).Names(kFishId);
  schema.Field("cardTargetRoleValueUnits", &CardTargeRoleDateUnit::cardTargetRoleValueUnits);
}

const CardTargetRoleValueUnit* CardTargeRoleDateUnit::FindLevel(int lv) const {
  // Matches the lv value, not the position, so rows may skip levels; if two share a level the
  // first wins. The result points into the vector and lasts only as long as its rows stay put.
  for (const CardTargetRoleValueUnit& row : cardTargetRoleValueUnits) {
    if (row.lv == lv) return &row;
  }
  return nullptr;
}

float CardTargeRoleDateUnit::GetHPValue(int lv) const {
  return ValueOf(FindLevel(lv), &CardTargetRoleValueUnit::HPValue);
}

float CardTargeRoleDateUnit::GetSPValue(int lv) const {
  return ValueOf(FindLevel(lv), &CardTargetRoleValueUnit::SPValue);
}

float CardTargeRoleDateUnit::GetAttactValue(int lv) const {
  return ValueOf(FindLevel(lv), &CardTargetRoleValueUnit::AttackValue);
}

float CardTargeRoleDateUnit::GetDEFValue(int lv) const {
  return ValueOf(FindLevel(lv), &CardTargetRoleValueUnit::DEFValue);
}

void CardAttributesUnit::Describe(Schema<CardAttributesUnit>& schema) {
  schema.Field("affixDescribe", &CardAttributesUnit::affixDescribe);
  schema.Field("affixUnLockLv", &CardAttributesUnit::affixUnLockLv);
  schema.Field("affixUID", &CardAttributesUnit::affixUID).Names(kAffixId);
}

void CardCharacteristicUnit::Describe(Schema<CardCharacteristicUnit>& schema) {
  schema.Field("cardMainAffixs", &CardCharacteristicUnit::cardMainAffixs);
  schema.Field("cardAssociateAffixs", &CardCharacteristicUnit::cardAssociateAffixs);
}

UnlockedAffixes CardCharacteristicUnit::GetUnlockedMainAffixs(int lv) const { return UnlockedAt(lv, cardMainAffixs); }

UnlockedAffixes CardCharacteristicUnit::GetUnlockedAssociateAffixs(int lv) const {
  return UnlockedAt(lv, cardAssociateAffixs);
}

void CardDataUnit::Describe(Schema<CardDataUnit>& schema) {
  schema.Field("cardName", &CardDataUnit::cardName);
  // One number both defines the card and names a fish, so it carries both marks.
  schema.Field("cardIniID", &CardDataUnit::cardIniID).Defines(kCardId).Names(kFishId);
  schema.Field("cardDescribe", &CardDataUnit::cardDescribe);
  schema.Field("cardIconName", &CardDataUnit::cardIconName).Names(kSprite);
  schema.Field("cardUnlockLv", &CardDataUnit::cardUnlockLv);
  schema.Field("cardQualityType", &CardDataUnit::cardQualityType);
  schema.Field("cardTargetRoleDataUnit", &CardDataUnit::cardTargetRoleDataUnit);
  schema.Field("cardCharacteristicUnit", &CardDataUnit::cardCharacteristicUnit);
}

void CardLevelUPDataUnit::Describe(Schema<CardLevelUPDataUnit>& schema) {
  // Level and quality together pick a row; neither identifies one alone.
  schema.Field("cardLv", &CardLevelUPDataUnit::cardLv);
  schema.Field("cardQualityType", &CardLevelUPDataUnit::cardQualityType);
  schema.Field("SoulPowerValue", &CardLevelUPDataUnit::SoulPowerValue);
  schema.Field("LvUpCardConsume", &CardLevelUPDataUnit::LvUpCardConsume);
  schema.Field("LvUpCoinsConsume", &CardLevelUPDataUnit::LvUpCoinsConsume);
}

}  // namespace fathom
