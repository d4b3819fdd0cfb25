#pragma once

#include <cstdint>

#include "app/save/cSaveDataBase.h"

namespace fathom {

/// One stack in the player's bag.
class ItemSaveUnit : public Record {
 public:
  ItemSaveUnit() = default;
  ItemSaveUnit(int id, int count, bool isNew) : itemSID(id), itemNum(count), newItem(isNew) {}

  RecordLayout Layout() override;
  std::shared_ptr<ItemSaveUnit> InstanceOnSelf() const { return std::make_shared<ItemSaveUnit>(*this); }

  bool IfValid() const { return itemNum > 0; }

  /// Taking more than there is leaves 0.
  void ChangeNum(std::int64_t delta);
  void ChangeNewItemSign(bool state) { newItem = state; }

  int itemSID = 0;
  int itemNum = 0;
  bool newItem = false;
};

/// The bag of materials that runs have brought home.
class ItemSaveData : public cSaveDataBase {
 public:
  RecordLayout Layout() override;

  /// Leaves out the empty stacks.
  std::shared_ptr<ItemSaveData> InstanceOnSelf() const;

  std::shared_ptr<ItemSaveUnit> FindItemSaveUnit(int itemSID) const;

  /// Gives the stack. One that had to be started is marked new.
  std::shared_ptr<ItemSaveUnit> AddSaveItem(int itemSID, int count);

  /// Gives the stack, even when the cut has emptied it and so taken it out of the bag.
  std::shared_ptr<ItemSaveUnit> CutSaveItem(int itemSID, int count);
  void DeleteSaveItem(int itemSID);

  bool IfNewSaveItem(int itemSID) const;
  void ClearNewSaveItemSign(int itemSID);
  void AgainSetSaveItemNewSign(int itemSID);
  void ClearAllSaveItemSign();

  RecordList<ItemSaveUnit> kAllSaveItems;  // oldest stack first
};

}  // namespace fathom
