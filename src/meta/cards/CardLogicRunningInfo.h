#pragma once

#include <memory>

#include "meta/cards/CardDataUnit.h"
#include "meta/cards/CardSaveData.h"
#include "platform/core/Ref.h"

namespace fathom {

/// One card as the game sees it: its catalogue row together with what the player owns of it.
/// A card that isn't owned counts as level 1 with no copies.
class CardLogicRunningInfo : public Referable {
 public:
  explicit CardLogicRunningInfo(const CardDataUnit& card) : MyCardUnitData(&card) {}

  int CurrentCardLv() const { return MyCardSaveData ? MyCardSaveData->CardLv : 1; }
  QUALITY_TYPE CurrentCardType() const { return MyCardUnitData->cardQualityType; }
  int CardNum() const { return MyCardSaveData ? MyCardSaveData->CardNum : 0; }

  int GetCardInitLv() const;
  int GetCardMaxLv() const;
  bool CardMaxLv() const { return CurrentCardLv() >= GetCardMaxLv(); }

  const CardTargetRoleValueUnit* FindCardTargetRoleValueUnit(int lv) const;

  /// Fixes `RoleBaseValueUnit` at the current level, as the card goes into a run.
  void OnInitCurrentRoleValueUnit();

  const std::vector<CardAttributesUnit>& AllMainAffixs() const { return Affixes().cardMainAffixs; }
  const std::vector<CardAttributesUnit>& AllAssociateAffixs() const { return Affixes().cardAssociateAffixs; }
  UnlockedAffixes GetUnlockedMainAffixs() const { return Affixes().GetUnlockedMainAffixs(CurrentCardLv()); }
  UnlockedAffixes GetUnlockedAssociateAffixs() const { return Affixes().GetUnlockedAssociateAffixs(CurrentCardLv()); }

  void SetMyCardSaveData(std::shared_ptr<CardSaveUnit> unit) { MyCardSaveData = std::move(unit); }

  const CardDataUnit* const MyCardUnitData;      // never none
  std::shared_ptr<CardSaveUnit> MyCardSaveData;  // none while the card isn't owned
  const CardTargetRoleValueUnit* RoleBaseValueUnit = nullptr;

 private:
  const CardCharacteristicUnit& Affixes() const { return MyCardUnitData->cardCharacteristicUnit; }
};

}  // namespace fathom
