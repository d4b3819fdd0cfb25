#pragma once

#include <string>
#include <vector>

#include "platform/core/Enum.h"

namespace fathom {

template <class T>
class Schema;

FATHOM_ENUM(RES_ITEM_TYPE, INVALID = -1, MATERIAL);

FATHOM_ENUM(ELEMENT_ATTRIBUTES_TYPE, ATTRIBUTES_INVALID = -1, ATTRIBUTES_NULL, ATTRIBUTES_GOLDEN, ATTRIBUTES_WOOD,
            ATTRIBUTES_WATER, ATTRIBUTES_FIRE, ATTRIBUTES_EARTH, ATTRIBUTES_SPECIAL);

/// One item of the catalogue: a material that runs bring home.
struct ItemParameterUnit {
  static void Describe(Schema<ItemParameterUnit>& schema);

  void OnInitItemUnit(RES_ITEM_TYPE type) { ItemSortType = type; }

  std::string itemName;
  int itemSID = 0;
  std::string itemIconName;
  std::string itemDescribe;
  int itemLv = 0;  // 1 to 9; it chooses the ground of the item's tile
  ELEMENT_ATTRIBUTES_TYPE itemAttributesType = ELEMENT_ATTRIBUTES_TYPE::ATTRIBUTES_NULL;
  RES_ITEM_TYPE ItemSortType = RES_ITEM_TYPE::MATERIAL;  // taken from its category
};

/// One category of the catalogue.
struct ItemUnit_Type {
  static void Describe(Schema<ItemUnit_Type>& schema);

  std::string ItemSortConment;  // a note for the author
  RES_ITEM_TYPE ItemSort = RES_ITEM_TYPE::MATERIAL;
  std::vector<ItemParameterUnit> kAllItemUnitList;
};

}  // namespace fathom
