#pragma once

#include <vector>

#include "app/save/cSaveDataBase.h"

namespace fathom {

/// One card that the player owns.
class CardSaveUnit : public Record {
 public:
  CardSaveUnit() = default;
  CardSaveUnit(int id, int level, int count) : CardIniID(id), CardLv(level), CardNum(count) {}

  RecordLayout Layout() override;
  std::shared_ptr<CardSaveUnit> InstanceOnSelf() const { return std::make_shared<CardSaveUnit>(*this); }

  /// False, and no change, when there aren't that many copies to take.
  bool ChangeCardNum(int delta);
  int CardLvUp() { return ++CardLv; }

  int CardIniID = 0;
  int CardLv = 0;
  int CardNum = 0;  // spare copies, spent on levels
};

/// A battle card set: the card whose fish the player steers, and the cards that lend it their associate affixes.
/// A card id of 0 is an empty slot.
class GoToWarCardCombinationSaveUnit : public Record {
 public:
  GoToWarCardCombinationSaveUnit() = default;
  GoToWarCardCombinationSaveUnit(int slot, int mainCard, std::vector<int> assistCards = {});

  RecordLayout Layout() override;
  std::shared_ptr<GoToWarCardCombinationSaveUnit> InstanceOnSelf() const;

  int slotIndex = 0;  // the set's key
  int mainCardID = 0;
  std::vector<int> AssistCardIDList;  // by assist slot
};

/// The player's cards and the sets that they are arranged in.
class CardSaveData : public cSaveDataBase {
 public:
  static constexpr int kFirstSet = 1;

  RecordLayout Layout() override;
  std::shared_ptr<CardSaveData> InstanceOnSelf() const;

  /// Gives a new player one copy of the starting card, as the battle card of the first set.
  void OnInitCardSaveData(int cardID, int lv);

  std::shared_ptr<CardSaveUnit> FindCard(int id) const;

  /// A card that is already owned is returned as it is.
  std::shared_ptr<CardSaveUnit> AddNewCard(int id, int count, int lv);

  /// Gives the card, if it is owned. A change that would leave fewer than no copies doesn't happen.
  std::shared_ptr<CardSaveUnit> AddCardNum(int id, int delta);
  std::shared_ptr<CardSaveUnit> UseCard(int id, int delta) { return AddCardNum(id, delta); }
  void DeleteCard(int id);

  std::shared_ptr<GoToWarCardCombinationSaveUnit> FindCardCombination(int slotIndex) const;
  void AddNewCardCombination(std::shared_ptr<GoToWarCardCombinationSaveUnit> set);

  /// The cap is the card service's to keep.
  void AddUnlockedAssistCardBitNum() { ++unlockedAssistCardBitNum; }

  int unlockedAssistCardBitNum = 1;
  RecordList<CardSaveUnit> kAllSaveCardList;  // in the order first obtained
  int currentSelectedCardCombinationIndex = kFirstSet;
  RecordList<GoToWarCardCombinationSaveUnit> kGoToWarCardCombinationSaveUnits;
};

}  // namespace fathom
