/*
 * Gathers the spawners' boxes in one list, adding each batch behind the earlier ones without
 * looking for duplicates.
 */
#include "combat/treasure/TreasureBoxManager.h"

#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(TreasureBoxManager);

void TreasureBoxManager::AddBoxInBoxManager(const std::vector<Ref<TreasureBoxObjectBase>>& boxes) {
  AllTreasureBoxList.insert(AllTreasureBoxList.end(), boxes.begin(), boxes.end());
}

}  // namespace fathom
