/*
 * Keeps the player's materials as one stack per item id, and finds, fills, cuts and marks them.
 * Lookups go through FindItemSaveUnit, which gives the bag's own shared stack, so a change made
 * through one holder is seen by the others. AddSaveItem starts a stack when there is none, and
 * CutSaveItem drops it once its count reaches 0.
 */
#include "meta/items/ItemSaveData.h"

#include <algorithm>
#include <limits>

namespace fathom {

RecordLayout ItemSaveUnit::Layout() {
  return {"ItemSaveUnit", {{"itemSID", &itemSID}, {"itemNum", &itemNum}, {"newItem", &newItem}}};
}

void ItemSaveUnit::ChangeNum(std::int64_t delta) {
  // The sum is taken in 64 bits and then clamped, so it can't wrap: 5 with -8 gives 0, and a full
  // int stays full.
  itemNum = static_cast<int>(std::clamp<std::int64_t>(itemNum + delta, 0, std::numeric_limits<int>::max()));
}

RecordLayout ItemSaveData::Layout() { return {"ItemSaveData", {{"kAllSaveItems", &kAllSaveItems}}}; }

std::shared_ptr<ItemSaveData> ItemSaveData::InstanceOnSelf() const {
  auto copy = std::make_shared<ItemSaveData>();
  copy->kAllSaveItems = CopyRecords(kAllSaveItems);
  // Erases from the copy's list alone; this bag keeps its empty stacks.
  std::erase_if(copy->kAllSaveItems, [](const auto& stack) { return !stack->IfValid(); });
  return copy;
}

std::shared_ptr<ItemSaveUnit> ItemSaveData::FindItemSaveUnit(int itemSID) const {
  return FindRecord(kAllSaveItems, &ItemSaveUnit::itemSID, itemSID);
}

std::shared_ptr<ItemSaveUnit> ItemSaveData::AddSaveItem(int itemSID, int count) {
  auto stack = FindItemSaveUnit(itemSID);
  if (!stack) return kAllSaveItems.emplace_back(std::make_shared<ItemSaveUnit>(itemSID, count, true));
  stack->ChangeNum(count);
  return stack;
}

std::shared_ptr<ItemSaveUnit> ItemSaveData::CutSaveItem(int itemSID, int count) {
  auto stack = FindItemSaveUnit(itemSID);
  if (!stack) return nullptr;
  stack->ChangeNum(-std::int64_t{count});
  // The local pointer keeps the stack alive after the bag has let go of it, so the caller can
  // still read its 0.
  if (!stack->IfValid()) DeleteSaveItem(itemSID);
  return stack;
}

void ItemSaveData::DeleteSaveItem(int itemSID) { EraseRecord(kAllSaveItems, &ItemSaveUnit::itemSID, itemSID); }

bool ItemSaveData::IfNewSaveItem(int itemSID) const {
  const auto stack = FindItemSaveUnit(itemSID);
  return stack && stack->newItem;
}

void ItemSaveData::ClearNewSaveItemSign(int itemSID) {
  if (const auto stack = FindItemSaveUnit(itemSID)) stack->ChangeNewItemSign(false);
}

void ItemSaveData::AgainSetSaveItemNewSign(int itemSID) {
  if (const auto stack = FindItemSaveUnit(itemSID)) stack->ChangeNewItemSign(true);
}

void ItemSaveData::ClearAllSaveItemSign() {
  for (const auto& stack : kAllSaveItems) stack->ChangeNewItemSign(false);
}

}  // namespace fathom
