/*
 * Keeps one running card per catalogue id and answers the game's questions about cards through it.
 * OnCreated builds that dictionary, and OnLoadDataFinished later ties each card to its saved unit
 * or to none; ownership is judged by that tie. Adding a card and levelling it up change the saved
 * units, while the queries filter the authored tables or look up a level row by level and quality.
 * Running cards and selected rows point into those tables, so the tables must keep their rows in
 * place.
 */
#include "meta/cards/CardLogicSystem.h"

#include "app/events/AppEvents.h"
#include "app/save/SaveLoadData.h"
#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"

namespace fathom {
namespace {

constexpr int kCheatCopies = 99;

// No value means that the table itself is empty, and an empty vector that no row matched.
template <class Row>
std::optional<std::vector<const Row*>> Select(const std::vector<Row>& table, auto matches) {
  if (table.empty()) return std::nullopt;
  std::vector<const Row*> selected;
  for (const Row& row : table) {
    if (matches(row)) selected.push_back(&row);
  }
  return selected;
}

}  // namespace

FATHOM_REGISTER(CardLogicSystem);

void CardLogicSystem::Describe(Schema<CardLogicSystem>& schema) {
  schema.Field("InitialDefaultCardID", &CardLogicSystem::InitialDefaultCardID).Names(kCardId);
  schema.Field("defaultKunCardID", &CardLogicSystem::defaultKunCardID);
  schema.Field("MaxAssistCardBitNum", &CardLogicSystem::MaxAssistCardBitNum);
  schema.Field("kAllCardDataUnitList", &CardLogicSystem::kAllCardDataUnitList).NotEmpty();
  schema.Field("kAllCardLevelUPDataUnits", &CardLogicSystem::kAllCardLevelUPDataUnits);
}

void CardLogicSystem::OnCreated() {
  PublishInstance();
  AddRegeistID<E_LoadDataFinished>(&CardLogicSystem::OnLoadDataFinished);
  for (const CardDataUnit& card : kAllCardDataUnitList) {
    // The first row with an id wins. A later duplicate gets no running card but stays in the list,
    // where the queries still find it.
    if (FindCardLogicRunningInfo(card.cardIniID)) {
      Log::Error("卡牌ID重复{}", card.cardIniID);
      continue;
    }
    kAllCardRunningInfoDic[card.cardIniID] = std::make_unique<CardLogicRunningInfo>(card);
  }
}

void CardLogicSystem::OnFrameUpdate() {
  if (Input::WentDown(Key::kF7)) RandomCard();
  if (Input::WentDown(Key::kF8)) UnlockAllCard();
  if (Input::WentDown(Key::kF9)) AllCardsNineNine(kCheatCopies);
}

// Saved cards that the catalogue lacks stay in the save, untouched.
void CardLogicSystem::OnLoadDataFinished() {
  const auto saved = MyCardSaveData();
  // Cards absent from this save are set to null, which also clears what an earlier load attached.
  for (const auto& [id, card] : kAllCardRunningInfoDic) card->SetMyCardSaveData(saved ? saved->FindCard(id) : nullptr);
}

// The dictionary keeps ownership; an unknown id gives null, which the lookups below turn into
// their own defaults.
Ref<CardLogicRunningInfo> CardLogicSystem::FindCardLogicRunningInfo(int id) const {
  const auto* card = kAllCardRunningInfoDic.Find(id);
  return card ? card->get() : nullptr;
}

const CardDataUnit* CardLogicSystem::GetCardDataUnit(int id) const {
  const auto card = FindCardLogicRunningInfo(id);
  return card ? card->MyCardUnitData : nullptr;
}

int CardLogicSystem::GetCardNum(int id) const {
  const auto card = FindCardLogicRunningInfo(id);
  return card ? card->CardNum() : 0;
}

QUALITY_TYPE CardLogicSystem::GetCardQuality(int id) const {
  const auto card = FindCardLogicRunningInfo(id);
  return card ? card->CurrentCardType() : QUALITY_TYPE::QUALITY_TYPE_COMMON;
}

Vec2Int CardLogicSystem::GetCardLevelUpConsume(int id) const {
  const auto card = FindCardLogicRunningInfo(id);
  // In the result x is copies and y is gold. -1 marks an unknown card, and 1 each is the fallback
  // for a level without a row.
  if (!card) return {-1, -1};
  const auto* level = GetCardLevelUPDataUnitByLvAndType(card->CurrentCardLv(), card->CurrentCardType());
  if (!level) return {1, 1};
  return {level->LvUpCardConsume, level->LvUpCoinsConsume};
}

bool CardLogicSystem::CanLevelUp(int id) const {
  const auto card = FindCardLogicRunningInfo(id);
  // Gold isn't part of this answer; CardLvUP finds out when it tries to pay.
  return card && card->MyCardSaveData && !card->CardMaxLv() && card->CardNum() >= GetCardLevelUpConsume(id).x;
}

const CardLevelUPDataUnit* CardLogicSystem::GetCardLevelUPDataUnitByLvAndType(int lv, QUALITY_TYPE quality) const {
  for (const CardLevelUPDataUnit& level : kAllCardLevelUPDataUnits) {
    if (level.cardLv == lv && level.cardQualityType == quality) return &level;
  }
  return nullptr;
}

std::optional<CardLogicSystem::Views> CardLogicSystem::GetHaveSavedCardRunningInfo() const {
  if (kAllCardDataUnitList.empty()) return std::nullopt;
  Views owned;
  for (const auto& [id, card] : kAllCardRunningInfoDic) {
    if (card->MyCardSaveData) owned.emplace_back(card.get());
  }
  return owned;
}

std::optional<CardLogicSystem::Cards> CardLogicSystem::GetCouldUnlockCards(int lockLv) const {
  return Select(kAllCardDataUnitList, [&](const CardDataUnit& card) { return card.IfUnlocked(lockLv); });
}

std::optional<CardLogicSystem::Cards> CardLogicSystem::GetCardDataUnitsByRank(int rank) const {
  return Select(kAllCardDataUnitList, [&](const CardDataUnit& card) { return card.cardUnlockLv == rank; });
}

std::optional<CardLogicSystem::Cards> CardLogicSystem::GetCardDatasByRankAndType(int rank, QUALITY_TYPE quality) const {
  return Select(kAllCardDataUnitList, [&](const CardDataUnit& card) {
    return card.cardIniID != defaultKunCardID && card.cardQualityType == quality && card.cardUnlockLv == rank;
  });
}

std::optional<CardLogicSystem::Cards> CardLogicSystem::GetCardDatasByRankAndType2(int rank,
                                                                                  QUALITY_TYPE quality) const {
  return Select(kAllCardDataUnitList, [&](const CardDataUnit& card) {
    // Takes cards unlocking at or below the rank: of cards unlocking at 1, 3 and 4, rank 3 selects
    // the first two, where GetCardDatasByRankAndType selects only the second.
    return card.cardIniID != defaultKunCardID && card.cardQualityType == quality && card.IfUnlocked(rank);
  });
}

std::optional<CardLogicSystem::Levels> CardLogicSystem::GetCurrentLvAllCardLevelUPDataUnits(int lv) const {
  return Select(kAllCardLevelUPDataUnits, [&](const CardLevelUPDataUnit& level) { return level.cardLv == lv; });
}

std::optional<CardLogicSystem::Levels> CardLogicSystem::GetCurrentTypeAllCardLevelUPDataUnits(
    QUALITY_TYPE quality) const {
  return Select(kAllCardLevelUPDataUnits,
                [&](const CardLevelUPDataUnit& level) { return level.cardQualityType == quality; });
}

void CardLogicSystem::AddCard(int cardID, int num) {
  const auto card = FindCardLogicRunningInfo(cardID);
  const auto saved = MyCardSaveData();
  if (!card || !saved) return;
  if (card->MyCardSaveData) {
    saved->AddCardNum(cardID, num);
  } else {
    // Attaching the new unit at once makes the card owned, so the next AddCard raises its count
    // instead of adding it again.
    card->SetMyCardSaveData(saved->AddNewCard(cardID, num, card->GetCardInitLv()));
  }
}

void CardLogicSystem::BatchAddCard(const std::vector<Vec2Int>& idsAndCounts) {
  for (const Vec2Int gift : idsAndCounts) AddCard(gift.x, gift.y);
}

bool CardLogicSystem::CardLvUP(int cardID, int cardNum, int coinNum) {
  const auto card = FindCardLogicRunningInfo(cardID);
  // The caller supplies the costs, and the highest level has to be checked beforehand, with
  // CanLevelUp.
  if (!card || !card->MyCardSaveData || card->CardNum() < cardNum) return false;
  // Payment comes after the copy check and before any change to the card, so a refusal here leaves
  // copies and level as they were.
  if (!SaveLoadData::kInstance()->MyGameSaveData->PlayerGoldsDataChange(-coinNum)) return false;
  card->MyCardSaveData->ChangeCardNum(-cardNum);
  card->MyCardSaveData->CardLvUp();
  return true;
}

int CardLogicSystem::SoulPowerAt(int lv, QUALITY_TYPE quality) const {
  const auto* level = GetCardLevelUPDataUnitByLvAndType(lv, quality);
  return level ? level->SoulPowerValue : 0;
}

int CardLogicSystem::CurrentTotolSoulPower() const {
  int total = 0;
  for (const auto& [id, card] : kAllCardRunningInfoDic) {
    // Copies don't count: an owned card adds its level's value once, however many are held.
    if (card->MyCardSaveData) total += SoulPowerAt(card->CurrentCardLv(), card->CurrentCardType());
  }
  return total;
}

int CardLogicSystem::CountAddSoulPowerValue(const Ref<CardLogicRunningInfo>& card) const {
  if (!card) return 0;
  const auto* now = GetCardLevelUPDataUnitByLvAndType(card->CurrentCardLv(), card->CurrentCardType());
  // At level 3 worth 120, with level 2 worth 90, the gain is 30. With no row for the level below,
  // that counts as 0 and the whole value is returned.
  return now ? now->SoulPowerValue - SoulPowerAt(now->cardLv - 1, now->cardQualityType) : 0;
}

void CardLogicSystem::RandomCard() {
  if (kAllCardDataUnitList.empty()) return;
  const CardDataUnit& card = Random::Pick(kAllCardDataUnitList);
  AddCard(card.cardIniID, 1);
  Log::Warning("随机加卡：{}", card.cardName);
}

void CardLogicSystem::UnlockAllCard() {
  AddToEveryCard(1);
  Log::Warning("金手指：添加全部卡牌");
}

void CardLogicSystem::AllCardsNineNine(int num) {
  AddToEveryCard(num);
  Log::Warning("金手指：卡牌99");
}

void CardLogicSystem::AddToEveryCard(int num) {
  // Goes through AddCard, so cards not yet owned are added at their first level with this many
  // copies.
  for (const CardDataUnit& card : kAllCardDataUnitList) AddCard(card.cardIniID, num);
}

}  // namespace fathom
