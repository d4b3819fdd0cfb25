#pragma once

#include <algorithm>
#include <memory>

#include "meta/items/ItemParameterUnit.h"
#include "meta/items/ItemSaveData.h"
#include "platform/core/Ref.h"

namespace fathom {

/// An item as the screens see it: its row of the catalogue, and the player's stack of it.
class ItemRunningInfo : public Referable {
 public:
  explicit ItemRunningInfo(const ItemParameterUnit& item) : ItemParameter(&item) {}

  int ItemNum() const { return ItemSave ? std::max(ItemSave->itemNum, 0) : 0; }
  void SetItemSave(std::shared_ptr<ItemSaveUnit> stack) { ItemSave = std::move(stack); }

  const ItemParameterUnit* const ItemParameter;
  std::shared_ptr<ItemSaveUnit> ItemSave;  // none while the bag holds none
};

}  // namespace fathom
