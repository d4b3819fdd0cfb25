/*
 * Builds one view for each catalogued item when it is created, and ties the views to the saved bag
 * when the load event arrives. Lookups by id go through the dictionary of views. A change goes to
 * the bag first, and the stack that comes back is then set on the view, which keeps the two in
 * step; the calls that work on the bag alone leave out that second half. Until a save is loaded
 * the bag is null, so counts read as zero.
 */
#include "meta/items/ItemLogicSystem.h"

#include "app/events/AppEvents.h"
#include "app/save/SaveLoadData.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace fathom {
namespace {

constexpr int kCheatCount = 999;

}  // namespace

FATHOM_REGISTER(ItemLogicSystem);

void ItemLogicSystem::Describe(Schema<ItemLogicSystem>& schema) {
  schema.Field("kAllTypeItemUnitList", &ItemLogicSystem::kAllTypeItemUnitList).NotEmpty();
}

void ItemLogicSystem::OnCreated() {
  PublishInstance();
  for (ItemUnit_Type& category : kAllTypeItemUnitList) {
    for (ItemParameterUnit& item : category.kAllItemUnitList) {
      // The first item with an id wins. A later one is logged and gets no view of its own, so
      // lookups by that id lead to the first.
      if (kAllItemUnitDic.Contains(item.itemSID)) {
        Log::Error("物品SID重复:{}", item.itemSID);
        continue;
      }
      // The item learns its category's type here, before its view is built, as the type is set
      // once for the whole category in the data.
      item.OnInitItemUnit(category.ItemSort);
      kAllItemUnitDic.Add(item.itemSID, std::make_unique<ItemRunningInfo>(item));
    }
  }
  AddRegeistID<E_LoadDataFinished>(&ItemLogicSystem::OnLoadDataFinished);
}

void ItemLogicSystem::OnFrameUpdate() {
  if (Input::WentDown(Key::kF5)) AllItemNineNineNine(kCheatCount);
}

// Saved stacks that the catalogue lacks stay in the bag, untouched.
void ItemLogicSystem::OnLoadDataFinished() {
  const auto save = SaveLoadData::LiveSave();
  MyBagSaveItem = save ? save->itemSaveData : nullptr;
  // Every view is set again, also to null where the bag has no stack, so after another load none
  // still points into the previous save.
  for (const auto& [id, view] : kAllItemUnitDic) view->SetItemSave(FindItemSaveUnit(id));
}

ItemLogicSystem::View ItemLogicSystem::FindItemRunningInfo(int itemSID) const {
  const auto* view = kAllItemUnitDic.Find(itemSID);
  return view ? view->get() : nullptr;
}

// For changes, where an unknown id is a mistake worth logging. Plain lookups use
// FindItemRunningInfo, which stays silent.
ItemLogicSystem::View ItemLogicSystem::RequireItem(int itemSID) const {
  const View view = FindItemRunningInfo(itemSID);
  if (!view) Log::Error("物品配置中没有此物品:{}", itemSID);
  return view;
}

const ItemParameterUnit* ItemLogicSystem::FindItemUnit(int itemSID) const {
  const View view = FindItemRunningInfo(itemSID);
  return view ? view->ItemParameter : nullptr;
}

RES_ITEM_TYPE ItemLogicSystem::GetItemSortType(int itemSID) const {
  const ItemParameterUnit* item = FindItemUnit(itemSID);
  return item ? item->ItemSortType : RES_ITEM_TYPE::INVALID;
}

int ItemLogicSystem::GetItemNum(int itemSID) const {
  const Stack stack = FindItemSaveUnit(itemSID);
  // Asks the bag and not the view, and reports a negative saved count as 0.
  return stack ? std::max(stack->itemNum, 0) : 0;
}

const std::vector<ItemParameterUnit>* ItemLogicSystem::GetPointTypeAllItemAttributeUnits(RES_ITEM_TYPE type) const {
  const auto category = std::ranges::find(kAllTypeItemUnitList, type, &ItemUnit_Type::ItemSort);
  return category == kAllTypeItemUnitList.end() ? nullptr : &category->kAllItemUnitList;
}

std::optional<ItemLogicSystem::Views> ItemLogicSystem::GetPointTypeSaveDateAllItem(RES_ITEM_TYPE type) const {
  const auto* items = GetPointTypeAllItemAttributeUnits(type);
  // No value means that the type has no items at all, while an empty list means that the player
  // holds none of them.
  if (type == RES_ITEM_TYPE::INVALID || !items || items->empty()) return std::nullopt;
  Views held;
  for (const ItemParameterUnit& item : *items) {
    const View view = FindItemRunningInfo(item.itemSID);
    // The view needs no null test: OnCreated either added one for each listed id or found one
    // already there.
    if (view->ItemNum() > 0) held.push_back(view);
  }
  return held;
}

std::optional<ItemLogicSystem::Views> ItemLogicSystem::GetSaveDateAllItem() const {
  if (kAllItemUnitDic.empty()) return std::nullopt;
  Views held;
  for (const auto& [id, view] : kAllItemUnitDic) {
    if (view->ItemNum() > 0) held.emplace_back(view.get());
  }
  return held;
}

ItemLogicSystem::View ItemLogicSystem::AddAnItem(int itemSID, int num) {
  const View view = RequireItem(itemSID);
  // Without a loaded bag AddItem gives null. The view is then tied to no stack, but it is still
  // returned, so a result does not prove that anything was added.
  if (view) view->SetItemSave(AddItem(itemSID, num));
  return view;
}

ItemLogicSystem::View ItemLogicSystem::CutAnItemNum(int itemSID, int num) {
  const View view = RequireItem(itemSID);
  if (!view) return nullptr;
  const Stack stack = CutItemNum(itemSID, num);
  // A stack that is no longer valid after the cut is dropped from the view, as is a missing one.
  view->SetItemSave(stack && stack->IfValid() ? stack : nullptr);
  return view;
}

void ItemLogicSystem::DeleteAnItem(int itemSID) {
  const View view = FindItemRunningInfo(itemSID);
  // Unlike adding and cutting, deleting an unknown id is quietly ignored, and the bag is not
  // touched.
  if (!view) return;
  DeleteItem(itemSID);
  view->SetItemSave(nullptr);
}

std::optional<ItemLogicSystem::Views> ItemLogicSystem::BatchAddItems(const std::vector<Vec2Int>& idsAndCounts) {
  return ChangeEach(idsAndCounts, &ItemLogicSystem::AddAnItem);
}

std::optional<ItemLogicSystem::Views> ItemLogicSystem::BatchCutItemNums(const std::vector<Vec2Int>& idsAndCounts) {
  return ChangeEach(idsAndCounts, &ItemLogicSystem::CutAnItemNum);
}

// Runs one of the two changes for each pair, with the id in x and the count in y. The pairs (1, 5)
// and (99, 2) give one view if 99 is unknown. An id that is listed twice is changed twice and
// appears twice.
std::optional<ItemLogicSystem::Views> ItemLogicSystem::ChangeEach(const std::vector<Vec2Int>& idsAndCounts,
                                                                  View (ItemLogicSystem::*change)(int, int)) {
  if (idsAndCounts.empty()) return std::nullopt;
  Views changed;
  for (const Vec2Int entry : idsAndCounts) {
    if (const View view = (this->*change)(entry.x, entry.y)) changed.push_back(view);
  }
  return changed;
}

void ItemLogicSystem::BatchDeleteItems(const std::vector<int>& ids) {
  for (const int id : ids) DeleteAnItem(id);
}

void ItemLogicSystem::AllItemNineNineNine(int num) {
  if (num <= 0) return;
  // Goes through AddAnItem, not the bag alone, so each view follows its new stack.
  for (const auto& [id, view] : kAllItemUnitDic) AddAnItem(id, num);
}

ItemLogicSystem::Stack ItemLogicSystem::AddItem(int itemSID, int num) {
  return MyBagSaveItem ? MyBagSaveItem->AddSaveItem(itemSID, num) : nullptr;
}

ItemLogicSystem::Stack ItemLogicSystem::CutItemNum(int itemSID, int num) {
  return MyBagSaveItem ? MyBagSaveItem->CutSaveItem(itemSID, num) : nullptr;
}

void ItemLogicSystem::DeleteItem(int itemSID) {
  if (MyBagSaveItem) MyBagSaveItem->DeleteSaveItem(itemSID);
}

ItemLogicSystem::Stack ItemLogicSystem::FindItemSaveUnit(int itemSID) const {
  return MyBagSaveItem ? MyBagSaveItem->FindItemSaveUnit(itemSID) : nullptr;
}

const RecordList<ItemSaveUnit>* ItemLogicSystem::GetAllSaveItems() const {
  return MyBagSaveItem ? &MyBagSaveItem->kAllSaveItems : nullptr;
}

}  // namespace fathom
