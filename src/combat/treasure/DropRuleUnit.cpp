/*
 * Draws what a treasure box holds, by weight. GetFinalDropResult first has GetDropNum pick the
 * number of draws, then picks an item row for each draw independently, while GetDropResult makes
 * one draw alone.
 */
#include "combat/treasure/DropRuleUnit.h"

#include <limits>

#include "foundation/ContentNames.h"
#include "foundation/utilities/WeightedPick.h"
#include "platform/content/Schema.h"

namespace fathom {

void DropNumWeightsUnit::Describe(Schema<DropNumWeightsUnit>& schema) {
  schema.Field("DropNum", &DropNumWeightsUnit::DropNum).Range(std::numeric_limits<int>::lowest(), 100);
  schema.Field("Weights", &DropNumWeightsUnit::Weights);
}

void DropItemParameter::Describe(Schema<DropItemParameter>& schema) {
  schema.Field("ItemName", &DropItemParameter::ItemName);
  schema.Field("ItemIniID", &DropItemParameter::ItemIniID).Names(kDropId);
  schema.Field("ItemNum", &DropItemParameter::ItemNum).Range(0, 100);
  schema.Field("ItemWeights", &DropItemParameter::ItemWeights);
}

void DropRuleUnit::Describe(Schema<DropRuleUnit>& schema) {
  schema.Field("kDropNumWeightsUnits", &DropRuleUnit::kDropNumWeightsUnits);
  schema.Field("kTreasureBoxDropItemUnits", &DropRuleUnit::kTreasureBoxDropItemUnits);
}

int DropRuleUnit::GetDropNum() const {
  const DropNumWeightsUnit* row = PickByWeight(kDropNumWeightsUnits, &DropNumWeightsUnit::Weights);
  // When no row can be picked the number is 0, which makes an empty box.
  return row ? row->DropNum : 0;
}

const DropItemParameter* DropRuleUnit::GetDropResult() const {
  const auto& rows = kTreasureBoxDropItemUnits;
  if (rows.empty()) return nullptr;
  // GetFinalDropResult picks directly and so bypasses this fallback.
  if (TotalWeight(rows, &DropItemParameter::ItemWeights) == 0) return &rows.front();
  return PickByWeight(rows, &DropItemParameter::ItemWeights);
}

std::vector<const DropItemParameter*> DropRuleUnit::GetFinalDropResult() const {
  // These point into kTreasureBoxDropItemUnits, so they hold only while this rule lives and that
  // list isn't changed.
  std::vector<const DropItemParameter*> drawn;
  // A negative number gives no draws, like 0. A draw that finds no row still uses its turn.
  for (int left = GetDropNum(); left > 0; --left) {
    const DropItemParameter* row = PickByWeight(kTreasureBoxDropItemUnits, &DropItemParameter::ItemWeights);
    if (row) drawn.push_back(row);
  }
  return drawn;
}

}  // namespace fathom
