#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/cards/QUALITY_TYPE.h"

// The authored rows of the card catalogue and of the card level table.
namespace fathom {

template <class T>
class Schema;

/// A card's fish at one level.
struct CardTargetRoleValueUnit {
  static void Describe(Schema<CardTargetRoleValueUnit>& schema);

  int lv = 0;
  float HPValue = 0;
  float SPValue = 0;
  float AttackValue = 0;
  float DEFValue = 0;
};

/// A card's fish at every level. The first row is the level that the card starts at, and the last its highest.
struct CardTargeRoleDateUnit {
  static void Describe(Schema<CardTargeRoleDateUnit>& schema);

  const CardTargetRoleValueUnit* FindLevel(int lv) const;

  // 0 for a level without a row.
  float GetHPValue(int lv) const;
  float GetSPValue(int lv) const;
  float GetAttactValue(int lv) const;
  float GetDEFValue(int lv) const;

  int cardTargetRoleUID = 0;
  std::vector<CardTargetRoleValueUnit> cardTargetRoleValueUnits;
};

/// An affix: a bonus that a card brings into a run once it has reached some level.
struct CardAttributesUnit {
  static void Describe(Schema<CardAttributesUnit>& schema);

  bool IfUnlock(int lv) const { return lv >= affixUnLockLv; }

  std::string affixDescribe;
  int affixUnLockLv = 0;
  int affixUID = 0;
};

/// None when a card has no affixes of the kind at all, and empty while all of them are locked.
using UnlockedAffixes = std::optional<std::vector<int>>;

struct CardCharacteristicUnit {
  static void Describe(Schema<CardCharacteristicUnit>& schema);

  UnlockedAffixes GetUnlockedMainAffixs(int lv) const;
  UnlockedAffixes GetUnlockedAssociateAffixs(int lv) const;

  std::vector<CardAttributesUnit> cardMainAffixs;       // count when it is the battle card
  std::vector<CardAttributesUnit> cardAssociateAffixs;  // count when it assists
};

/// A card: one collectible fish character. Its id is also that of its fish's template.
struct CardDataUnit {
  static void Describe(Schema<CardDataUnit>& schema);

  /// Whether an egg of that level can hatch the card.
  bool IfUnlocked(int lockLv) const { return lockLv >= cardUnlockLv; }

  std::string cardName;
  int cardIniID = 0;
  std::string cardDescribe;
  std::string cardIconName;
  int cardUnlockLv = 0;
  QUALITY_TYPE cardQualityType = QUALITY_TYPE::QUALITY_TYPE_COMMON;
  CardTargeRoleDateUnit cardTargetRoleDataUnit;
  CardCharacteristicUnit cardCharacteristicUnit;
};

/// What a card of one quality is worth at one level, and what it costs to leave that level.
struct CardLevelUPDataUnit {
  static void Describe(Schema<CardLevelUPDataUnit>& schema);

  int cardLv = 0;
  QUALITY_TYPE cardQualityType = QUALITY_TYPE::QUALITY_TYPE_COMMON;
  int SoulPowerValue = 0;
  int LvUpCardConsume = 0;   // spare copies
  int LvUpCoinsConsume = 0;  // gold
};

}  // namespace fathom
