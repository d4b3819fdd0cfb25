#pragma once

#include <string>
#include <vector>

#include "meta/soul/SoulPowerSaveData.h"
#include "platform/core/Math.h"

// The authored rows of the two ladders that soul power climbs.
namespace fathom {

template <class T>
class Schema;

FATHOM_ENUM(SOULSTAGE_LVUP_UNLLOCKFUN_TYPE, UNLLOCKFUN_NULL, UNLLOCKFUN_ADDCARDBIT);
FATHOM_ENUM(SOULSTAGEAWARD_TYPE, AWARD_JINJING, AWARD_DAN, AWARD_CARD);

/// What a soul level opens. Only the rank cap is a rule; the rest is shown to the player.
struct SoulPowerLevelUnlockUnit {
  static void Describe(Schema<SoulPowerLevelUnlockUnit>& schema);

  int mainRoleMaxRank = 0;
  std::string rankIconName;
  std::vector<int> unLockCardList;
  std::vector<std::string> unLockSwallowTarget;  // sprites of prey
};

struct SoulPowerLevelUnit {
  static void Describe(Schema<SoulPowerLevelUnit>& schema);

  int StageNum() const { return SoulStageDistributed.y - SoulStageDistributed.x + 1; }

  int soulLv = 0;  // from 1
  int soulPowerValue = 0;
  std::string soulIconName;
  std::string soulModelName;
  Vec2Int SoulStageDistributed{0};  // the first and last stage on the way to this level; zero for none
  SoulPowerLevelUnlockUnit MySoulPowerLevelUnlockUnit;
};

struct SoulStageAwardUnit {
  static void Describe(Schema<SoulStageAwardUnit>& schema);

  SOULSTAGEAWARD_TYPE soulAwardType{};
  int awardUID = 0;  // a kind of egg, or a card
  int awardNum = 1;  // an egg is always one
};

/// A step between soul levels, with an award that can be taken once.
struct SoulPowerStageUnit {
  static void Describe(Schema<SoulPowerStageUnit>& schema);

  const SoulStageAwardUnit* GetFristsoulStageAward() const {
    return soulStageAwardUnits.empty() ? nullptr : &soulStageAwardUnits.front();
  }
  /// As the live save has it.
  bool SoulStageAwardReceived() const;

  int soulStage = 0;  // from 1
  int soulPowerValue = 0;
  std::string soulStageDescribe;
  SOULSTAGE_LVUP_UNLLOCKFUN_TYPE unlockFunType{};
  std::string unlockFunDescribe;
  ATTRIBUTESUP_TYPE attributesUpType{};
  float AttributesUpValue = 0;
  std::string AttributesUpDescribe;
  std::vector<SoulStageAwardUnit> soulStageAwardUnits;
};

}  // namespace fathom
