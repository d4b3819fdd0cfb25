/*
 * Reads and edits the parts of the live card save that hold the player's sets, the selected slot
 * and the number of assist places. Access goes through MyCardSaveData, so with no save loaded the
 * getters return an empty or zero value and the setters change nothing. Changes are made to the
 * record in memory; none of these methods asks for the save to be written. GetCardLibrarySort
 * joins a set with the running cards to group the whole library.
 */
#include <algorithm>
#include <utility>

#include "app/save/SaveLoadData.h"
#include "meta/cards/CardLogicSystem.h"
#include "platform/core/Log.h"

namespace fathom {

using CardSet = GoToWarCardCombinationSaveUnit;

std::shared_ptr<CardSaveData> CardLogicSystem::MyCardSaveData() const {
  const auto save = SaveLoadData::LiveSave();
  return save ? save->cardSaveData : nullptr;
}

RecordList<CardSet> CardLogicSystem::MyGoToWarCardCombinationSaveUnits() const {
  const auto saved = MyCardSaveData();
  return saved ? saved->kGoToWarCardCombinationSaveUnits : RecordList<CardSet>{};
}

int CardLogicSystem::UnlockedAssistCardBitNum() const {
  const auto saved = MyCardSaveData();
  return saved ? saved->unlockedAssistCardBitNum : 0;
}

void CardLogicSystem::AddUnlockedAssistCardBitNum() {
  if (UnlockedAssistCardBitNum() >= MaxAssistCardBitNum) return Log::Error("坑位到上限了");
  if (const auto saved = MyCardSaveData()) saved->AddUnlockedAssistCardBitNum();
}

int CardLogicSystem::CurrentCardCombinaIdnex() const {
  const auto saved = MyCardSaveData();
  return saved ? saved->currentSelectedCardCombinationIndex : 0;
}

void CardLogicSystem::SetCurrentCardCombinaIdnex(int slotIndex) {
  if (const auto saved = MyCardSaveData()) saved->currentSelectedCardCombinationIndex = slotIndex;
}

std::shared_ptr<CardSet> CardLogicSystem::FindCardCombination(int slotIndex) const {
  const auto saved = MyCardSaveData();
  return saved ? saved->FindCardCombination(slotIndex) : nullptr;
}

std::shared_ptr<CardSet> CardLogicSystem::AddNewCardCombination(int slotIndex, int mainCardID,
                                                                std::vector<int> assistCardIDs) {
  const auto saved = MyCardSaveData();
  if (!saved) return nullptr;
  // Slot numbers are unique; an existing set is changed with AlterCardCombination instead.
  if (saved->FindCardCombination(slotIndex)) {
    Log::Error("卡组slotIndex重复   {}", slotIndex);
    return nullptr;
  }
  auto set = std::make_shared<CardSet>(slotIndex, mainCardID, std::move(assistCardIDs));
  saved->AddNewCardCombination(set);
  return set;
}

void CardLogicSystem::AlterCardCombination(int slotIndex, int mainCardID, std::vector<int> assistCardIDs) {
  const auto set = FindCardCombination(slotIndex);
  if (!set) return;
  set->mainCardID = mainCardID;
  set->AssistCardIDList = std::move(assistCardIDs);
}

CardLogicSystem::Groups CardLogicSystem::GetCardLibrarySort(int slotIndex) const {
  std::vector<int> idsInTheSet;
  if (const auto set = FindCardCombination(slotIndex)) {
    idsInTheSet = set->AssistCardIDList;
    // Main card first: main 7 with assists 3 and 9 gives 7, 3, 9.
    idsInTheSet.insert(idsInTheSet.begin(), set->mainCardID);
  }
  // All three groups are made up front, so a caller finds each one even when it is empty.
  Groups groups{{kInTheSet, {}}, {kSpare, {}}, {kNotOwned, {}}};
  // An id that the catalogue lacks adds a null entry here, and ownership isn't checked.
  for (const int id : idsInTheSet) groups[kInTheSet].push_back(FindCardLogicRunningInfo(id));
  for (const auto& [id, card] : kAllCardRunningInfoDic) {
    if (std::ranges::count(idsInTheSet, id) > 0) continue;
    groups[card->MyCardSaveData ? kSpare : kNotOwned].emplace_back(card.get());
  }
  return groups;
}

}  // namespace fathom
