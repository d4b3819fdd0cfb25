/*
 * Draws a batch of cards: each requested quality gets a random pool of distinct cards, and the
 * draws come from that pool and are added to the player's cards as they are made.
 */
#include <algorithm>

#include "app/save/SaveLoadData.h"
#include "meta/cards/CardLogicSystem.h"
#include "platform/core/Random.h"

namespace fathom {

CardLogicSystem::Cards CardLogicSystem::BatchDrawCards(const ForGetCardData& request) {
  Cards drawn;
  for (const auto [quality, count] : request.getCardUnit) {
    const auto index = static_cast<std::size_t>(quality);
    if (index >= request.cardAllotUltimatelies.size()) return drawn;
    const Cards pool =
        GetNotSameCardDatasBy(request.Lv, quality, request.cardAllotUltimatelies[index].CardQualityAllot);
    for (int i = 0; i < count && !pool.empty(); ++i) {
      // The pick stays in the pool, so a quality's draws can repeat: an allotment of 3 and a count
      // of 10 give ten cards of at most three kinds.
      drawn.push_back(Random::Pick(pool));
      AddCard(drawn.back()->cardIniID, 1);
    }
  }
  SaveLoadData::kInstance()->SaveGameSaveData(false);
  return drawn;
}

CardLogicSystem::Cards CardLogicSystem::GetNotSameCardDatasBy(int rank, QUALITY_TYPE quality, int count) const {
  // An empty catalogue gives no list, which is treated as no candidates.
  Cards candidates = GetCardDatasByRankAndType2(rank, quality).value_or(Cards{});
  Cards pool;
  for (int i = 0; i < count && !candidates.empty(); ++i) GetNotSameCardDatas(candidates, pool);
  return pool;
}

// Removing by id keeps a card that the catalogue lists twice out of the pool the second time.
void CardLogicSystem::GetNotSameCardDatas(Cards& candidates, Cards& pool) {
  const CardDataUnit* picked = pool.emplace_back(Random::Pick(candidates));
  std::erase_if(candidates, [&](const CardDataUnit* card) { return card->cardIniID == picked->cardIniID; });
}

}  // namespace fathom
