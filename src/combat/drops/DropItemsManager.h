#pragma once

#include <optional>
#include <vector>

#include "combat/drops/DropItemBase.h"
#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

struct E_AddLGMoney;

/// The run's purse. A drop is counted the moment it is announced, whatever becomes of the pieces that fly to the HUD.
/// The settlement banks the tallies, and leaving the level clears them. It also holds the table of what can drop.
class DropItemsManager : public EventRegeisterWrapMono<DropItemsManager>, public Singleton<DropItemsManager> {
 public:
  static void Describe(Schema<DropItemsManager>& schema);

  /// Null for an id outside the table.
  const DropItemEffect* GetDropItemEffectByID(int id) const;

  /// Starts the gold tally if there is none yet.
  DropItem_Get& GetGoldDropItem();
  int DropItem_Get_Longjing_Num() const { return DropItem_Get_Longjing ? DropItem_Get_Longjing->dropItemNum : 0; }

  bool AlchemyTimeing() const;

  /// Adds the tallies to the save and has it written. They stay as they are, so a second call pays again.
  void AddDropItemToOutsideBagPack();

  /// Multiplies gold that has been banked already, rounding up: only the gain goes to the save.
  void GoldNumDoubled(float multiple);

  void ClearEquipItems();

  // The tallies. Each is none until the first of its kind drops.
  std::optional<DropItem_Get> DropItem_Get_Gold;
  std::optional<DropItem_Get> DropItem_Get_Longjing;   // a resurrection spends from this first
  OrderedMap<int, DropItem_Get> PlayerGetDropItemDic;  // by item id, in the order found

  /// The gold that dropped during the latest alchemy time.
  int AlchemyTimeAccumulateGold = 0;

  int SurvivalBonusCoins = 10;

 private:
  void OnCreated() override;

  void OnGetDropItem(const std::vector<Vec2Int>& idsAndCounts);
  void OnAddLGMoney(const E_AddLGMoney& event);
  void OnGameScenseLoad();
  void Credit(const DropItemBase& drop, int count);

  std::vector<DropItemEffect> DropItemBaseList;
  OrderedMap<int, const DropItemEffect*> DropItemBaseDic;
};

}  // namespace fathom
