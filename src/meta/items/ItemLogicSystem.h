#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "meta/items/ItemRunningInfo.h"
#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

/// The item service. It holds the catalogue, ties each item to its stack in the saved bag, and fills and empties the
/// bag. It must exist before the save is loaded, and never asks for a save itself.
class ItemLogicSystem : public EventRegeisterWrapMono<ItemLogicSystem>, public Singleton<ItemLogicSystem> {
 public:
  using View = Ref<ItemRunningInfo>;
  using Views = std::vector<View>;
  using Stack = std::shared_ptr<ItemSaveUnit>;

  static void Describe(Schema<ItemLogicSystem>& schema);

  // One item. An id outside the catalogue is no error: it gives none, or the invalid type.
  View FindItemRunningInfo(int itemSID) const;
  const ItemParameterUnit* FindItemUnit(int itemSID) const;
  RES_ITEM_TYPE GetItemSortType(int itemSID) const;
  int GetItemNum(int itemSID) const;

  /// The items of the first category of that type, or null.
  const std::vector<ItemParameterUnit>* GetPointTypeAllItemAttributeUnits(RES_ITEM_TYPE type) const;

  // What the player holds, in catalogue order; none when there are no such items to hold.
  std::optional<Views> GetPointTypeSaveDateAllItem(RES_ITEM_TYPE type) const;
  std::optional<Views> GetSaveDateAllItem() const;

  // Changes to the bag that keep the views in step. Adding or cutting an unknown item is an error, and gives none.
  View AddAnItem(int itemSID, int num);
  View CutAnItemNum(int itemSID, int num);
  void DeleteAnItem(int itemSID);

  // None for an empty batch. Unknown items are left out of the result.
  std::optional<Views> BatchAddItems(const std::vector<Vec2Int>& idsAndCounts);
  std::optional<Views> BatchCutItemNums(const std::vector<Vec2Int>& idsAndCounts);
  void BatchDeleteItems(const std::vector<int>& ids);

  /// That many of everything: a gift, for the developer key.
  void AllItemNineNineNine(int num);

  // The bag itself, past the catalogue and the views. Each gives none until the save is loaded.
  Stack AddItem(int itemSID, int num);
  Stack CutItemNum(int itemSID, int num);
  void DeleteItem(int itemSID);
  Stack FindItemSaveUnit(int itemSID) const;
  const RecordList<ItemSaveUnit>* GetAllSaveItems() const;

  std::shared_ptr<ItemSaveData> MyBagSaveItem;

 private:
  void OnCreated() override;
  void OnFrameUpdate() override;
  void OnLoadDataFinished();

  View RequireItem(int itemSID) const;
  std::optional<Views> ChangeEach(const std::vector<Vec2Int>& idsAndCounts, View (ItemLogicSystem::*change)(int, int));

  std::vector<ItemUnit_Type> kAllTypeItemUnitList;
  OrderedMap<int, std::unique_ptr<ItemRunningInfo>> kAllItemUnitDic;  // in catalogue order
};

}  // namespace fathom
