/*
 * Describes one possible drop to the content schema, with its id naming a drop, its chance kept
 * within 0 to 1 and its number within 0 to 100.
 */
#include "combat/drops/DropItemUnit.h"

#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"

namespace fathom {

void DropItemUnit::Describe(Schema<DropItemUnit>& schema) {
  schema.Field("itemName", &DropItemUnit::itemName);
  schema.Field("itemID", &DropItemUnit::itemID).Names(kDropId);
  schema.Field("dropPro", &DropItemUnit::dropPro).Range(0, 1);
  schema.Field("dropNum", &DropItemUnit::dropNum).Range(0, 100);
}

}  // namespace fathom
