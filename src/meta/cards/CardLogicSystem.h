#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "meta/cards/CardLogicRunningInfo.h"
#include "meta/cards/ForGetCardData.h"
#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

/// The card service. It holds the catalogue and the level table, ties each card to what the save says of it, and
/// adds, levels, arranges and draws cards. It must exist before the save is loaded. Only the draw asks for a save.
class CardLogicSystem : public EventRegeisterWrapMono<CardLogicSystem>, public Singleton<CardLogicSystem> {
 public:
  using Cards = std::vector<const CardDataUnit*>;
  using Levels = std::vector<const CardLevelUPDataUnit*>;
  using Views = std::vector<Ref<CardLogicRunningInfo>>;

  // The groups of the collection screen. The first is by position: the battle card, then the assist slots, with none
  // for an empty one. The other two are in catalogue order.
  static constexpr int kInTheSet = 1;
  static constexpr int kSpare = 2;
  static constexpr int kNotOwned = 3;
  using Groups = std::map<int, Views>;

  static void Describe(Schema<CardLogicSystem>& schema);

  // One card. An id outside the catalogue is no error: it gives none, 0 or the common quality.
  Ref<CardLogicRunningInfo> FindCardLogicRunningInfo(int id) const;
  const CardDataUnit* GetCardDataUnit(int id) const;
  int GetCardNum(int id) const;
  QUALITY_TYPE GetCardQuality(int id) const;

  /// The copies (x) and gold (y) for the next level: (1, 1) without a level row, (-1, -1) for an unknown card.
  Vec2Int GetCardLevelUpConsume(int id) const;
  const CardLevelUPDataUnit* GetCardLevelUPDataUnitByLvAndType(int lv, QUALITY_TYPE quality) const;
  /// The card is owned, below its highest level, and holds the copies for the next. The gold is left out: 升级 is
  /// offered all the same, and a tap without the gold only says that the materials are short.
  bool CanLevelUp(int id) const;

  // Selections in table order; none when the table itself is empty.
  std::optional<Views> GetHaveSavedCardRunningInfo() const;
  std::optional<Cards> GetCouldUnlockCards(int lockLv) const;
  std::optional<Cards> GetCardDataUnitsByRank(int rank) const;
  std::optional<Cards> GetCardDatasByRankAndType(int rank, QUALITY_TYPE quality) const;   // drawable from that rank on
  std::optional<Cards> GetCardDatasByRankAndType2(int rank, QUALITY_TYPE quality) const;  // drawable at that rank
  std::optional<Levels> GetCurrentLvAllCardLevelUPDataUnits(int lv) const;
  std::optional<Levels> GetCurrentTypeAllCardLevelUPDataUnits(QUALITY_TYPE quality) const;

  /// A card's first copies make it owned, at its first level.
  void AddCard(int cardID, int num);
  void BatchAddCard(const std::vector<Vec2Int>& idsAndCounts);

  /// False, and nothing is taken, unless the player has both the copies and the gold. Stopping at the highest level
  /// is left to the screens.
  bool CardLvUP(int cardID, int cardNum, int coinNum);

  int CurrentTotolSoulPower() const;

  /// The soul power that the card gained with its latest level.
  int CountAddSoulPowerValue(const Ref<CardLogicRunningInfo>& card) const;

  // Gifts, for the developer keys and the redeem codes.
  void RandomCard();
  void UnlockAllCard();
  void AllCardsNineNine(int num);

  // The battle card sets. Until the save is loaded there are none, and changes do nothing.
  std::shared_ptr<CardSaveData> MyCardSaveData() const;
  RecordList<GoToWarCardCombinationSaveUnit> MyGoToWarCardCombinationSaveUnits() const;
  int UnlockedAssistCardBitNum() const;
  void AddUnlockedAssistCardBitNum();
  int CurrentCardCombinaIdnex() const;
  void SetCurrentCardCombinaIdnex(int slotIndex);
  std::shared_ptr<GoToWarCardCombinationSaveUnit> FindCardCombination(int slotIndex) const;
  std::shared_ptr<GoToWarCardCombinationSaveUnit> AddNewCardCombination(int slotIndex, int mainCardID,
                                                                        std::vector<int> assistCardIDs = {});
  void AlterCardCombination(int slotIndex, int mainCardID, std::vector<int> assistCardIDs = {});
  Groups GetCardLibrarySort(int slotIndex) const;

  /// Draws an egg's cards, adds them and saves. Gives them in the order drawn, repeats included.
  Cards BatchDrawCards(const ForGetCardData& request);

  /// Up to `count` different cards, picked at random from those that are drawable at that rank.
  Cards GetNotSameCardDatasBy(int rank, QUALITY_TYPE quality, int count) const;

  int InitialDefaultCardID = 0;  // a new player's card
  int defaultKunCardID = 10131;  // never drawn
  int MaxAssistCardBitNum = 4;

 private:
  void OnCreated() override;
  void OnFrameUpdate() override;
  void OnLoadDataFinished();

  void AddToEveryCard(int num);
  int SoulPowerAt(int lv, QUALITY_TYPE quality) const;

  /// Moves one candidate, picked at random, into the pool.
  static void GetNotSameCardDatas(Cards& candidates, Cards& pool);

  std::vector<CardDataUnit> kAllCardDataUnitList;
  std::vector<CardLevelUPDataUnit> kAllCardLevelUPDataUnits;
  OrderedMap<int, std::unique_ptr<CardLogicRunningInfo>> kAllCardRunningInfoDic;  // in catalogue order
};

}  // namespace fathom
