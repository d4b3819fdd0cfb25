/*
 * Times the hand-off of a save and, separately, its encoding and decoding, both on a new save with
 * all cards unlocked.
 */
#include <benchmark/benchmark.h>

#include "app/save/SaveBody.h"
#include "meta/cards/CardLogicSystem.h"
#include "support/SaveServices.h"

namespace fathom {
namespace {

SaveLoadData& NewGameWithEveryCard(Stage& stage) {
  SaveLoadData& service = SpawnSaveServices(stage);
  service.LoadGameSaveData();
  CardLogicSystem::Instance()->UnlockAllCard();
  return service;
}

/// The frame's share of a save: the deep copy and the hand-off.
void SaveHandOff(benchmark::State& state) {
  Stage stage;
  SaveLoadData& service = NewGameWithEveryCard(stage);
  for (auto _ : state) service.SaveGameSaveData(false);
}
BENCHMARK(SaveHandOff);

void SaveEncodeAndDecode(benchmark::State& state) {
  Stage stage;
  // The save is fetched once, before the timed loop, so that each pass measures only the encoding
  // and the decoding of its result.
  const auto save = NewGameWithEveryCard(stage).MyGameSaveData;
  for (auto _ : state) benchmark::DoNotOptimize(DecodeSave(EncodeSave(*save, {}), {}));
}
BENCHMARK(SaveEncodeAndDecode);

}  // namespace
}  // namespace fathom
