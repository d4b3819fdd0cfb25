/*
 * Plain records for drops, rewards, pooled objects and hit triggers. Item lists travel as integer
 * pairs, and a reward goes as separate amounts that default to zero, so a sender fills in just
 * what it grants.
 */
#pragma once

// Drops, rewards, pools and hit triggers.

#include <any>
#include <vector>

#include "combat/drops/DropItemPropType.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace fathom {

class GameLogicHitTriggerSystemBaseAgent;
class GameLogicHitTriggerSystemBaseTrigger;

struct E_EnemyDeathOnDropItem {
  // An entry of (12, 3) stands for three of item 12.
  std::vector<Vec2Int> DropItemID_Num;  // item id, count
};

struct E_OnGetDropItem {
  DROPITEM_PROP_TYPE ItemType{};
  int ItemNum = 0;
};

struct E_AddLGMoney {
  int LMoney = 0;
  int GMoney = 0;
};

struct E_OpenTreasureBoxDropItem {
  std::vector<Vec2Int> DropItemID_Num;  // item id, count
};

struct E_GiveRewardInGameNormally {
  int iExp = 0;
  float fHPValue = 0.0f;
  float fHpPer = 0.0f;
  int iGameLMoney = 0;
  int iGameJMoney = 0;
  float fDelayGive = 0.0f;
};

struct E_AddExpForMainFishInGame {
  int Exp = 0;
};

struct E_BaseObjectOnReturn2Pool {
  int iSID = 0;
};

struct E_GameLogicTriggered {
  Ref<GameLogicHitTriggerSystemBaseTrigger> kSrcTriggerHoster;
  Ref<GameLogicHitTriggerSystemBaseAgent> kSrcTriggerAgent;
};

struct E_CollectThingTriggered {
  int iKeySIDOfGamePlay = 0;
  int iKeyTypeOfSelf = 0;
  int iNumDlt = 0;
  // A reader must any_cast to the exact type the sender stored, as std::any does no conversion.
  std::any kStatusData{};
};

struct E_CollectionEnd {
  int iMyGamePlaySID = 0;
  bool bSuccessfull = false;
};

}  // namespace fathom
