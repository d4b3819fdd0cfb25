/*
 * Tells the content schema which fields an item and a category of items have, and under which
 * names the data gives them.
 */
#include "meta/items/ItemParameterUnit.h"

#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"

namespace fathom {

void ItemParameterUnit::Describe(Schema<ItemParameterUnit>& schema) {
  schema.Field("itemName", &ItemParameterUnit::itemName);
  schema.Field("itemSID", &ItemParameterUnit::itemSID).Defines(kItemId);
  // The icon is given by its sprite name, not as a picture, so the text has to match a sprite.
  schema.Field("itemIconName", &ItemParameterUnit::itemIconName).Names(kSprite);
  schema.Field("itemDescribe", &ItemParameterUnit::itemDescribe);
  schema.Field("itemLv", &ItemParameterUnit::itemLv);
  schema.Field("itemAttributesType", &ItemParameterUnit::itemAttributesType);
}

void ItemUnit_Type::Describe(Schema<ItemUnit_Type>& schema) {
  schema.Field("ItemSortConment", &ItemUnit_Type::ItemSortConment);
  schema.Field("ItemSort", &ItemUnit_Type::ItemSort);
  schema.Field("kAllItemUnitList", &ItemUnit_Type::kAllItemUnitList);
}

}  // namespace fathom
