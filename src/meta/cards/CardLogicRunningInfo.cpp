/*
 * Reads a card's level range and base stats from its catalogue row, with level 1 standing in for
 * both ends when no levels are authored.
 */
#include "meta/cards/CardLogicRunningInfo.h"

#include "platform/core/Log.h"

namespace fathom {

int CardLogicRunningInfo::GetCardInitLv() const {
  const auto& levels = MyCardUnitData->cardTargetRoleDataUnit.cardTargetRoleValueUnits;
  return levels.empty() ? 1 : levels.front().lv;
}

int CardLogicRunningInfo::GetCardMaxLv() const {
  const auto& levels = MyCardUnitData->cardTargetRoleDataUnit.cardTargetRoleValueUnits;
  return levels.empty() ? 1 : levels.back().lv;
}

const CardTargetRoleValueUnit* CardLogicRunningInfo::FindCardTargetRoleValueUnit(int lv) const {
  return MyCardUnitData->cardTargetRoleDataUnit.FindLevel(lv);
}

void CardLogicRunningInfo::OnInitCurrentRoleValueUnit() {
  // Later level-ups don't move this pointer, and it is null if the level has no row.
  RoleBaseValueUnit = FindCardTargetRoleValueUnit(CurrentCardLv());
  if (!RoleBaseValueUnit) Log::Error("角色基础数值初始化错误！！！");
}

}  // namespace fathom
