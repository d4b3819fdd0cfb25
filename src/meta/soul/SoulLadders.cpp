/*
 * Ties the authored rows of soul levels and stages to the field names of their tables, and answers
 * from the live save whether a stage's award is taken. A level row nests one unlock row, and a
 * stage row holds a list of award rows. Ids and sprite names are marked with the kind of content
 * they name, while the texts shown to the player are bound as they are.
 */
#include "meta/soul/SoulLadders.h"

#include <algorithm>

#include "foundation/ContentNames.h"
#include "meta/soul/SoulLogicSystem.h"
#include "platform/content/Schema.h"

namespace fathom {

void SoulPowerLevelUnlockUnit::Describe(Schema<SoulPowerLevelUnlockUnit>& schema) {
  schema.Field("mainRoleMaxRank", &SoulPowerLevelUnlockUnit::mainRoleMaxRank);
  schema.Field("rankIconName", &SoulPowerLevelUnlockUnit::rankIconName).Names(kSprite);
  schema.Field("unLockCardList", &SoulPowerLevelUnlockUnit::unLockCardList).Names(kCardId);
  schema.Field("unLockSwallowTarget", &SoulPowerLevelUnlockUnit::unLockSwallowTarget).Names(kSprite);
}

void SoulPowerLevelUnit::Describe(Schema<SoulPowerLevelUnit>& schema) {
  schema.Field("soulLv", &SoulPowerLevelUnit::soulLv);
  schema.Field("soulPowerValue", &SoulPowerLevelUnit::soulPowerValue);
  schema.Field("soulIconName", &SoulPowerLevelUnit::soulIconName).Names(kSprite);
  schema.Field("soulModelName", &SoulPowerLevelUnit::soulModelName);
  // The range starts at 0 because a pair of zeros stands for a level without stages. Both ends
  // count, so 4 to 6 means three stages.
  schema.Field("SoulStageDistributed", &SoulPowerLevelUnit::SoulStageDistributed).Range(0, 10'000);
  schema.Field("MySoulPowerLevelUnlockUnit", &SoulPowerLevelUnit::MySoulPowerLevelUnlockUnit);
}

void SoulStageAwardUnit::Describe(Schema<SoulStageAwardUnit>& schema) {
  schema.Field("soulAwardType", &SoulStageAwardUnit::soulAwardType);
  // The type is described first because it decides what this number names: a card for AWARD_CARD,
  // a kind of egg for AWARD_DAN. For AWARD_JINJING it names nothing, and paying such an award
  // doesn't read it.
  const auto award = schema.Field("awardUID", &SoulStageAwardUnit::awardUID);
  if (schema.Self().soulAwardType == SOULSTAGEAWARD_TYPE::AWARD_CARD) award.Names(kCardId);
  if (schema.Self().soulAwardType == SOULSTAGEAWARD_TYPE::AWARD_DAN) award.Names(kEggId);
  schema.Field("awardNum", &SoulStageAwardUnit::awardNum);
}

void SoulPowerStageUnit::Describe(Schema<SoulPowerStageUnit>& schema) {
  schema.Field("soulStage", &SoulPowerStageUnit::soulStage);
  schema.Field("soulPowerValue", &SoulPowerStageUnit::soulPowerValue);
  schema.Field("soulStageDescribe", &SoulPowerStageUnit::soulStageDescribe);
  schema.Field("unlockFunType", &SoulPowerStageUnit::unlockFunType);
  schema.Field("unlockFunDescribe", &SoulPowerStageUnit::unlockFunDescribe);
  schema.Field("attributesUpType", &SoulPowerStageUnit::attributesUpType);
  schema.Field("AttributesUpValue", &SoulPowerStageUnit::AttributesUpValue);
  schema.Field("AttributesUpDescribe", &SoulPowerStageUnit::AttributesUpDescribe);
  schema.Field("soulStageAwardUnits", &SoulPowerStageUnit::soulStageAwardUnits);
}

// Looks for the stage's number, not its place in the table, among those recorded in the save, so
// two rows must not share a number. Without a loaded save the answer is false.
bool SoulPowerStageUnit::SoulStageAwardReceived() const {
  const auto progress = SoulLogicSystem::MySoulPowerSaveData();
  return progress && std::ranges::count(progress->soulAwardStage, soulStage) > 0;
}

}  // namespace fathom
