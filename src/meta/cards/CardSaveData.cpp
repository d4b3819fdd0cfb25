/*
 * Lays out the card records for the save and makes the edits on the player's cards and battle
 * sets. Cards and sets are held by shared pointer, so a lookup hands back the live record, and a
 * change made through it changes the player's data. The edits find their record by card id and do
 * nothing to a card that isn't owned, while new records go to the end of their list.
 */
#include "meta/cards/CardSaveData.h"

#include <limits>
#include <utility>

#include "app/save/Balance.h"

namespace fathom {

// The layout points into this very object, so it may only be used while the record is alive.
RecordLayout CardSaveUnit::Layout() {
  return {"CardSaveUnit", {{"CardIniID", &CardIniID}, {"CardLv", &CardLv}, {"CardNum", &CardNum}}};
}

// The cap is the largest int, so a card has no lower limit of its own on copies.
bool CardSaveUnit::ChangeCardNum(int delta) { return ChangeBalance(CardNum, delta, std::numeric_limits<int>::max()); }

GoToWarCardCombinationSaveUnit::GoToWarCardCombinationSaveUnit(int slot, int mainCard, std::vector<int> assistCards)
    : slotIndex(slot), mainCardID(mainCard), AssistCardIDList(std::move(assistCards)) {}

RecordLayout GoToWarCardCombinationSaveUnit::Layout() {
  return {"GoToWarCardCombinationSaveUnit",
          {{"slotIndex", &slotIndex}, {"mainCardID", &mainCardID}, {"AssistCardIDList", &AssistCardIDList}}};
}

// Copying the members is enough here, because the assist ids are plain ints held by value.
std::shared_ptr<GoToWarCardCombinationSaveUnit> GoToWarCardCombinationSaveUnit::InstanceOnSelf() const {
  return std::make_shared<GoToWarCardCombinationSaveUnit>(*this);
}

RecordLayout CardSaveData::Layout() {
  return {"CardSaveData",
          {{"unlockedAssistCardBitNum", &unlockedAssistCardBitNum},
           {"kAllSaveCardList", &kAllSaveCardList},
           {"currentSelectedCardCombinationIndex", &currentSelectedCardCombinationIndex},
           {"kGoToWarCardCombinationSaveUnits", &kGoToWarCardCombinationSaveUnits}}};
}

std::shared_ptr<CardSaveData> CardSaveData::InstanceOnSelf() const {
  // This copies only the pointers in the two lists, so both objects would go on sharing their
  // records. The next two lines put copied records in their place.
  auto copy = std::make_shared<CardSaveData>(*this);
  copy->kAllSaveCardList = CopyRecords(kAllSaveCardList);
  copy->kGoToWarCardCombinationSaveUnits = CopyRecords(kGoToWarCardCombinationSaveUnits);
  return copy;
}

// Appends without looking first, so it is meant for empty data: a second call would add a second
// record for the card and a second set for slot 1.
void CardSaveData::OnInitCardSaveData(int cardID, int lv) {
  kAllSaveCardList.push_back(std::make_shared<CardSaveUnit>(cardID, lv, 1));
  AddNewCardCombination(std::make_shared<GoToWarCardCombinationSaveUnit>(kFirstSet, cardID));
}

std::shared_ptr<CardSaveUnit> CardSaveData::FindCard(int id) const {
  return FindRecord(kAllSaveCardList, &CardSaveUnit::CardIniID, id);
}

std::shared_ptr<CardSaveUnit> CardSaveData::AddNewCard(int id, int count, int lv) {
  // For an owned card the count and level passed in are ignored; more copies go through
  // AddCardNum.
  if (auto owned = FindCard(id)) return owned;
  return kAllSaveCardList.emplace_back(std::make_shared<CardSaveUnit>(id, lv, count));
}

std::shared_ptr<CardSaveUnit> CardSaveData::AddCardNum(int id, int delta) {
  auto card = FindCard(id);
  // The result is dropped, so a returned card doesn't prove that the count changed. With 3 copies,
  // a delta of -5 leaves 3 and still gives the card.
  if (card) card->ChangeCardNum(delta);
  return card;
}

void CardSaveData::DeleteCard(int id) { EraseRecord(kAllSaveCardList, &CardSaveUnit::CardIniID, id); }

std::shared_ptr<GoToWarCardCombinationSaveUnit> CardSaveData::FindCardCombination(int slotIndex) const {
  return FindRecord(kGoToWarCardCombinationSaveUnits, &GoToWarCardCombinationSaveUnit::slotIndex, slotIndex);
}

void CardSaveData::AddNewCardCombination(std::shared_ptr<GoToWarCardCombinationSaveUnit> set) {
  // A null set is ignored, but the slot index isn't compared with the sets already there, so the
  // caller has to look it up first.
  if (set) kGoToWarCardCombinationSaveUnits.push_back(std::move(set));
}

}  // namespace fathom
