/*
 * Builds the kinds of egg from a table of levels and a table of qualities, puts eggs into the
 * save, and turns them into gold and cards. OnCreated combines the tables into kAllDanUnitList,
 * and kAllDanUnitDic maps a kind's id to its place there. A saved egg holds that id and a number
 * of its own, which is what the sid parameters mean. Opening runs from OpenDan through
 * PromptlyOpenDan to GetCardWithTimeDan, which pays, draws and shows; OpenPointRewardDan gives out
 * contents fixed by its caller instead. Without a live save no egg is found or added.
 */
#include "meta/eggs/DanLogicSystem.h"

#include <algorithm>
#include <cmath>

#include "app/save/SaveLoadData.h"
#include "foundation/ContentNames.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/eggs/OpenDanInterface.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/input/Input.h"

namespace fathom {
namespace {

constexpr int kDeveloperEgg = 104103;

std::shared_ptr<DanSaveData> HeldEggs() {
  const std::shared_ptr<cGameSaveData> save = SaveLoadData::LiveSave();
  return save ? save->danSaveData : nullptr;
}

void PayGold(int gold) {
  if (const std::shared_ptr<cGameSaveData> save = SaveLoadData::LiveSave()) save->PlayerGoldsDataChange(gold);
}

// Called once the gold and cards have been handed over, so without a lobby only the show is
// skipped.
void ShowOpening(const CardLogicSystem::Cards& cards, const DanDataUnit& kind, int gold) {
  const Ref<GameEnterUIMgr> lobby = GameEnterUIMgr::Instance();
  if (lobby && lobby->OpenDanInterface) lobby->OpenDanInterface->AddData(cards, kind, gold);
}

/// The product stays a float: as a double, 0.05f of a million would round up to 50,001.
int Scaled(float factor, int amount) { return static_cast<int>(std::ceil(factor * static_cast<float>(amount))); }

std::vector<CardAllotUltimately> CombineAllots(const DanLvUnit& level, const DanQualityUnit& quality) {
  std::vector<CardAllotUltimately> allots;
  // The shorter list sets the number of qualities, and surplus entries of the longer one are
  // ignored. The position in the result is the quality itself, as DrawQuality casts it back, so
  // neither list may be reordered.
  for (size_t i = 0; i < std::min(level.cardAllots.size(), quality.cardAllotMultiplyingPowers.size()); ++i) {
    const CardAllot& base = level.cardAllots[i];
    const CardAllotMultiplyingPower& power = quality.cardAllotMultiplyingPowers[i];
    const float chance = base.CardQualityProbability * power.CardQualityProbabilityMultiplyingPower;
    allots.push_back({.CardQualityAllot = Scaled(power.CardQualityAllotMultiplyingPower, base.CardQualityAllot),
                      .CardQualityWeight = Scaled(chance, DanDataUnit::kTotalWeight)});
  }
  if (allots.empty()) return allots;

  // Common cards take whatever the rarer ones leave.
  allots[0].CardQualityWeight = DanDataUnit::kTotalWeight;
  // The weights therefore add up to the total exactly. If the rarer ones come to 50,000 and
  // 10,000, the common weight is the total less 60,000. The authored chance of the first entry has
  // no effect.
  for (size_t i = 1; i < allots.size(); ++i) allots[0].CardQualityWeight -= allots[i].CardQualityWeight;
  return allots;
}

/// The two ids written one after the other; none when that is no int.
std::optional<int> KindId(const DanLvUnit& level, const DanQualityUnit& quality) {
  // Level 104 and quality 103 give 104103. Different pairs can meet in one id, as 1 with 23 and 12
  // with 3 both give 123; OnInitAllDanUnitDic keeps the first of them.
  return ParseNumber<int>(ToText(level.danLvID) + ToText(quality.danQualityID));
}

/// Each kind is given at the row of its level, or of its quality where only the qualities are written here.
void GiveKinds(const DanLogicSystem& eggs, const Node& read) {
  const Node* levels = read.Find("danLvUnits");
  const Node* qualities = read.Find("danQualityUnits");
  // A list is used only if it has as many items as the table on the object, so that one index fits
  // both.
  const auto rows = [](const Node* list, size_t count) {
    return list && list->IsList() && list->Items().size() == count;
  };
  const bool atLevels = rows(levels, eggs.danLvUnits.size());
  if (!atLevels && !rows(qualities, eggs.danQualityUnits.size())) return;
  for (size_t level = 0; level < eggs.danLvUnits.size(); ++level) {
    for (size_t quality = 0; quality < eggs.danQualityUnits.size(); ++quality) {
      const std::optional<int> id = KindId(eggs.danLvUnits[level], eggs.danQualityUnits[quality]);
      if (!id) continue;
      // At the level rows, all qualities of a level share one row. At the quality rows, all levels
      // of a quality do.
      Names::Define(kEggId, ToText(*id), atLevels ? levels->Items()[level] : qualities->Items()[quality]);
    }
  }
}

DanDataUnit Combine(const DanLvUnit& level, const DanQualityUnit& row, QUALITY_TYPE quality, int id) {
  return {.DanName = level.danLvName + row.danQualityName,
          .DanLv = level.CanOpenCardLv,
          .danQuality = quality,
          .danLvIcon = level.danLvIcon,
          .danQualityIcon = row.danQualityIcon,
          .openNeedSec = row.openNeedSec,
          .danIniID = id,
          .CardNum = Scaled(row.CardNumMultiplyingPowers, level.CardNum),
          .GoldNum = {Scaled(row.GoldNumMultiplyingPowers, level.GoldNum.x),
                      Scaled(row.GoldNumMultiplyingPowers, level.GoldNum.y)},
          .cardAllotUltimatelies = CombineAllots(level, row)};
}

std::optional<QUALITY_TYPE> DrawQuality(const std::vector<CardAllotUltimately>& allots) {
  // The roll is compared with a running sum. With weights 700, 200 and 100, a roll of 750 passes
  // 700 and stops at 900, which is quality 1. An empty list gives no quality.
  const int roll = Random::Int(1, DanDataUnit::kTotalWeight + 1);
  int sum = 0;
  for (size_t quality = 0; quality < allots.size(); ++quality) {
    sum += allots[quality].CardQualityWeight;
    if (roll <= sum) return static_cast<QUALITY_TYPE>(quality);
  }
  return std::nullopt;
}

/// How many cards of each quality, in the order in which the qualities first came up.
std::vector<ForGetCardUnit> DrawQualities(const DanDataUnit& kind) {
  std::vector<ForGetCardUnit> tallies;
  for (int draw = 0; draw < kind.CardNum; ++draw) {
    const std::optional<QUALITY_TYPE> quality = DrawQuality(kind.cardAllotUltimatelies);
    if (!quality) continue;
    // Draws of 0, 2, 0 end as two of quality 0 and one of quality 2.
    const auto tally = std::ranges::find(tallies, *quality, &ForGetCardUnit::cARDQUALITY_TYPE);
    if (tally != tallies.end()) {
      ++tally->Num;
    } else {
      tallies.push_back({*quality, 1});
    }
  }
  return tallies;
}

}  // namespace

FATHOM_REGISTER(DanLogicSystem);

void DanLogicSystem::Describe(Schema<DanLogicSystem>& schema) {
  schema.Field("PromptlyOpenDanTime", &DanLogicSystem::PromptlyOpenDanTime);
  schema.Field("danLvUnits", &DanLogicSystem::danLvUnits).NotEmpty();
  schema.Field("danQualityUnits", &DanLogicSystem::danQualityUnits);
  schema.Field("kAllDanGetDataUnits", &DanLogicSystem::kAllDanGetDataUnits);
  // Has to follow the fields, since GiveKinds reads the ids and sizes from the lists on the
  // object.
  if (const Node* read = schema.Authored()) GiveKinds(schema.Self(), *read);
}

void DanLogicSystem::OnCreated() {
  PublishInstance();
  OnInitAllDanUnitDic();
}

void DanLogicSystem::OnFrameUpdate() {
  if (Input::WentDown(Key::kT)) GetCardWithDan(kDeveloperEgg);
}

// Starts from empty, so it can be run again after the tables change. That ends every DanDataUnit
// pointer handed out before, because they point into the list.
void DanLogicSystem::OnInitAllDanUnitDic() {
  kAllDanUnitList.clear();
  kAllDanUnitDic.clear();
  for (const DanLvUnit& level : danLvUnits) {
    for (size_t quality = 0; quality < danQualityUnits.size(); ++quality) {
      const DanQualityUnit& row = danQualityUnits[quality];
      const std::optional<int> id = KindId(level, row);
      // The size before the push is the place the new kind will take. A refused id adds to neither
      // container, which keeps the places right.
      if (id && kAllDanUnitDic.emplace(*id, kAllDanUnitList.size()).second) {
        kAllDanUnitList.push_back(Combine(level, row, static_cast<QUALITY_TYPE>(quality), *id));
      } else {
        Log::Error("蛋的ID重复或无效：{}{}", level.danLvID, row.danQualityID);
      }
    }
  }
}

const DanDataUnit* DanLogicSystem::FindDanDataUnit(int danIniID) const {
  const auto found = kAllDanUnitDic.find(danIniID);
  return found != kAllDanUnitDic.end() ? &kAllDanUnitList[found->second] : nullptr;
}

RecordList<DanSaveUnit> DanLogicSystem::AllSaveDans() const {
  const std::shared_ptr<DanSaveData> held = HeldEggs();
  return held ? held->kAllGetedDan : RecordList<DanSaveUnit>();
}

std::shared_ptr<DanSaveUnit> DanLogicSystem::FindDanSaveUnit(int sid) const {
  const std::shared_ptr<DanSaveData> held = HeldEggs();
  return held ? held->FindDanSaveUnit(sid) : nullptr;
}

// The kind's id is stored unchecked. PromptlyOpenDan looks it up later and leaves an egg of
// unknown kind where it is.
std::shared_ptr<DanSaveUnit> DanLogicSystem::AddDanSaveUnit(int danIniID) {
  const std::shared_ptr<DanSaveData> held = HeldEggs();
  if (!held) return nullptr;

  DanSaveUnit egg;
  egg.danIniID = danIniID;
  // The counter starts over at each launch, so an egg from an earlier one may have its next number.
  do {
    egg.danSID = NextId();
  } while (held->FindDanSaveUnit(egg.danSID));
  return held->Add(egg);
}

void DanLogicSystem::DeleteDanSaveUnit(int sid) {
  if (const std::shared_ptr<DanSaveData> held = HeldEggs()) held->Delete(sid);
}

const DanDataUnit* DanLogicSystem::GetAnDan(int rank) {
  if (kAllDanUnitList.empty() || kAllDanGetDataUnits.empty()) return nullptr;
  // One roll is carried through the list, less each chance it passes. With chances 0.5 and 0.3, a
  // roll of 0.6 becomes 0.1 and takes the second. If the chances add up to less than 1, the rest
  // is the chance of no egg.
  float roll = Random::Float(0, 1);
  for (const DanGetDataUnit& chance : kAllDanGetDataUnits) {
    if (roll < chance.danGetPro) return AddDanSaveUnitExternal(chance, rank);
    roll -= chance.danGetPro;
  }
  return nullptr;
}

const DanDataUnit* DanLogicSystem::AddDanSaveUnitExternal(const DanGetDataUnit& chance, int rank) {
  // The limit on held eggs is applied here, before Award. GetAnPointDan goes to Award directly and
  // does not count them.
  return std::ssize(AllSaveDans()) < kSlots ? Award(rank, chance.qualityType) : nullptr;
}

const DanDataUnit* DanLogicSystem::GetAnPointDan(int rank, int quality) {
  if (kAllDanUnitList.empty()) Log::Error("蛋都没得，抽什么蛋。。。");
  return Award(rank, static_cast<QUALITY_TYPE>(quality));
}

const DanDataUnit* DanLogicSystem::Award(int rank, QUALITY_TYPE quality) {
  for (const DanDataUnit& kind : kAllDanUnitList) {
    // The rank must equal the kind's level exactly; there is no fallback to a nearby one. Null
    // also comes back when the egg could not be stored, so a kind returned here means that an egg
    // was added.
    if (kind.danQuality == quality && kind.DanLv == rank) return AddDanSaveUnit(kind.danIniID) ? &kind : nullptr;
  }
  return nullptr;
}

std::shared_ptr<DanSaveUnit> DanLogicSystem::StartIncubation(int sid) {
  const std::shared_ptr<DanSaveData> held = HeldEggs();
  return held ? held->StartIncubation(sid) : nullptr;
}

bool DanLogicSystem::ExpediteOpenDan(int sid) {
  const std::shared_ptr<DanSaveData> held = HeldEggs();
  return held && held->ExpediteOpenDan(sid, PromptlyOpenDanTime);
}

DanLogicSystem::Hatch DanLogicSystem::OpenDan(int sid) {
  const std::shared_ptr<DanSaveUnit> egg = FindDanSaveUnit(sid);
  // An egg that has not begun incubating stays in the save. A missing one passes on to
  // PromptlyOpenDan, which logs it.
  if (egg && !egg->bStartIncubation) return std::nullopt;
  return PromptlyOpenDan(sid);
}

DanLogicSystem::Hatch DanLogicSystem::PromptlyOpenDan(int sid) {
  const std::shared_ptr<DanSaveUnit> egg = FindDanSaveUnit(sid);
  if (!egg) {
    Log::Error("没有此蛋的存档");
    return std::nullopt;
  }
  const DanDataUnit* kind = FindDanDataUnit(egg->danIniID);
  // Checked before the deletion, so an egg whose kind is no longer in the tables is not lost.
  if (!kind) return std::nullopt;

  // The egg goes first: the draw saves, and no save may hold both an egg and what came out of it.
  DeleteDanSaveUnit(sid);
  return GetCardWithTimeDan(*kind);
}

DanLogicSystem::Hatch DanLogicSystem::GetCardWithDan(int danIniID) {
  const DanDataUnit* kind = FindDanDataUnit(danIniID);
  return kind ? GetCardWithTimeDan(*kind) : std::nullopt;
}

DanLogicSystem::Hatch DanLogicSystem::GetCardWithTimeDan(const DanDataUnit& kind) {
  const int gold = Random::Int(kind.GoldNum.x, kind.GoldNum.y);
  // Paid before the draw, so that the save made by the draw includes the gold.
  PayGold(gold);
  if (kind.cardAllotUltimatelies.empty()) return std::nullopt;

  // Only the number of cards per quality is settled here; the catalogue picks the cards
  // themselves.
  const CardLogicSystem::Cards cards = CardLogicSystem::kInstance()->BatchDrawCards(
      {.Lv = kind.DanLv, .getCardUnit = DrawQualities(kind), .cardAllotUltimatelies = kind.cardAllotUltimatelies});
  ShowOpening(cards, kind, gold);
  return cards;
}

DanLogicSystem::Hatch DanLogicSystem::OpenPointRewardDan(int danID, const std::vector<Vec2Int>& cardID_Num,
                                                         int coinsNum, int sid) {
  const DanDataUnit* kind = FindDanDataUnit(danID);
  if (!kind) {
    Log::Error("我那么大一个蛋呢！！！");
    return std::nullopt;
  }
  PayGold(coinsNum);

  CardLogicSystem& catalogue = *CardLogicSystem::kInstance();
  CardLogicSystem::Cards cards;
  for (const Vec2Int pair : cardID_Num) {
    if (const CardDataUnit* card = catalogue.GetCardDataUnit(pair.x))
      cards.insert(cards.end(), std::max(pair.y, 0), card);
  }
  catalogue.BatchAddCard(cardID_Num);

  // The egg is optional: with a sid that matches none, the reward is still given and nothing is
  // removed.
  if (FindDanSaveUnit(sid)) {
    DeleteDanSaveUnit(sid);
    if (const Ref<GameEnterUIMgr> lobby = GameEnterUIMgr::Instance()) lobby->AllDataRefresh();
  }
  // Saved after the gold, the cards and the removal of the egg, so that all three are in it, and
  // before the show, which changes none of them here.
  SaveLoadData::kInstance()->SaveGameSaveData(false);
  ShowOpening(cards, *kind, coinsNum);
  return cards;
}

}  // namespace fathom
