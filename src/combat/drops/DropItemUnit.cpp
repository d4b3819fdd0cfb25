#include "combat/drops/DropItemUnit.h"

#include "platform/content/Schema.h"

namespace fathom {

void DropItemUnit::Describe(Schema<DropItemUnit>& schema) {
  schema.Field("itemName", &DropItemUnit::itemName);
  schema.Field("itemID", &DropItemUnit::itemID);
  schema.Field("dropPro", &DropItemUnit::dropPro).Range(0, 1);
  schema.Field("dropNum", &DropItemUnit::dropNum).Range(0, 100);
}

}  // namespace fathom
