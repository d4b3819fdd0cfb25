#include "app/save/cGameSaveData.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/save/Balance.h"
#include "app/save/GoldsUnitData.h"
#include "app/save/StuffThingData.h"
#include "combat/drops/LongJingUnit.h"
#include "meta/adverts/AdvaseRawardSave.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/cards/CardSaveData.h"
#include "meta/eggs/DanLvData.h"
#include "meta/eggs/DanSaveData.h"
#include "meta/items/ItemSaveData.h"
#include "meta/soul/SoulPowerSaveData.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "sdk/analytics/VarunelGameStart.h"
#include "ui/settlement/MainRoleThroughData.h"

namespace fathom {
namespace {

DateTime _getDateTimeByString(const std::string& text) {
  std::int64_t ticks = 0;
  const char* const end = text.data() + text.size();
  const bool wholeNumber = std::from_chars(text.data(), end, ticks).ptr == end;
  return wholeNumber && DateTime::IsValidTicks(ticks) ? DateTime{ticks} : DateTime{};
}

template <class T>
void Unshare(std::shared_ptr<T>& record) {
  if (!record) return;
  if constexpr (requires { record->InstanceOnSelf(); }) {
    record = record->InstanceOnSelf();
  } else {
    record = record->template CloneSelf<T>();
  }
}

Ref<CardLogicRunningInfo> StartingCard() {
  const auto cards = CardLogicSystem::Instance();
  return cards ? cards->FindCardLogicRunningInfo(cards->InitialDefaultCardID) : nullptr;
}

/// A battle set that names no card the player owns keeps 出战 from ever starting a run, and a player without any card
/// has nothing in the lobby to put there. So a player who owns no card that the game knows is given the starting card.
/// A selected set that the save lacks becomes its first set (or a new one). A battle card that the player doesn't own,
/// or that the game doesn't know, becomes the first card that the player owns and the game knows, preferring one that
/// is not already an assist of the set; if every such card is an assist, the first is taken out of the assists. A set
/// without a battle card (0) is left as it is when the player owns a card (the player took it off, and the card screen
/// puts one back), but is given the starting card when the repair has just given it: the card screen opened on a save
/// without cards makes such a set.
void MendTheBattleSet(CardSaveData& cards) {
  const auto service = CardLogicSystem::Instance();
  if (!service) return;
  const auto known = [&](int id) { return service->FindCardLogicRunningInfo(id) != nullptr; };
  std::vector<int> owned;
  for (const auto& card : cards.kAllSaveCardList) {
    if (card && known(card->CardIniID) && std::ranges::count(owned, card->CardIniID) == 0) {
      owned.push_back(card->CardIniID);
    }
  }
  const bool gaveTheStartingCard = owned.empty();
  if (gaveTheStartingCard) {
    const auto card = StartingCard();
    if (!card) return;
    owned.push_back(cards.AddNewCard(card->MyCardUnitData->cardIniID, 1, card->GetCardInitLv())->CardIniID);
    Log::Warning("The save held no card that the game knows, and now holds the starting card {}", owned.front());
  }

  auto set = cards.FindCardCombination(cards.currentSelectedCardCombinationIndex);
  if (!set) {
    const auto& sets = cards.kGoToWarCardCombinationSaveUnits;
    const auto first = std::ranges::find_if(sets, [](const auto& each) { return each != nullptr; });
    set = first != sets.end() ? *first : nullptr;
    if (!set) {
      set = std::make_shared<GoToWarCardCombinationSaveUnit>(CardSaveData::kFirstSet, owned.front());
      cards.AddNewCardCombination(set);
    }
    Log::Warning("The save selected battle set {}, which it lacks; set {} is selected instead",
                 cards.currentSelectedCardCombinationIndex, set->slotIndex);
    cards.currentSelectedCardCombinationIndex = set->slotIndex;
  }

  const bool noBattleCard = set->mainCardID == 0;
  if (noBattleCard ? !gaveTheStartingCard : std::ranges::count(owned, set->mainCardID) > 0) return;
  auto& assists = set->AssistCardIDList;
  const auto spare = std::ranges::find_if(owned, [&](int id) { return std::ranges::count(assists, id) == 0; });
  const int fighter = spare != owned.end() ? *spare : owned.front();
  if (spare == owned.end()) std::ranges::replace(assists, fighter, 0);
  const std::string_view leavesTheAssists = spare == owned.end() ? ", and leaves the assists" : "";
  if (noBattleCard) {
    Log::Warning("The save's battle set {} had no battle card; card {} fights{}", set->slotIndex, fighter,
                 leavesTheAssists);
  } else {
    Log::Warning("The save's battle card {} is {}; card {} fights instead{}", set->mainCardID,
                 known(set->mainCardID) ? "not one the player owns" : "no card of the game", fighter, leavesTheAssists);
  }
  set->mainCardID = fighter;
}

/// Gold and dragon crystals change only by the rule of balances, which keeps them from none to the cap. Below none, the
/// rule would refuse every gain until one made up the debt; past the cap, it would cut the next gain to the cap.
void PutInRange(int& balance, std::string_view what) {
  const int mended = std::clamp(balance, 0, kMaxCurrency);
  if (mended == balance) return;
  Log::Warning("The save held {} {}, and now holds {}", balance, what, mended);
  balance = mended;
}

void MendTheCopies(CardSaveData& cards) {
  for (const auto& card : cards.kAllSaveCardList) {
    if (!card || card->CardNum >= 0) continue;
    Log::Warning("The save held {} spare copies of card {}, and now holds none", card->CardNum, card->CardIniID);
    card->CardNum = 0;
  }
}

/// Only the first set on a slot can be selected or arranged, and the game never makes a second one.
void LeaveOutSecondSets(CardSaveData& cards) {
  std::unordered_set<int> slots;
  std::erase_if(cards.kGoToWarCardCombinationSaveUnits, [&](const auto& set) {
    if (!set || slots.insert(set->slotIndex).second) return false;
    Log::Warning("The save held another battle set on slot {}, with battle card {}; it is left out", set->slotIndex,
                 set->mainCardID);
    return true;
  });
}

/// A card lends its affixes once: the card screen offers for an assist slot only cards that the set doesn't hold.
void EmptyRepeatedAssists(CardSaveData& cards) {
  for (const auto& set : cards.kGoToWarCardCombinationSaveUnits) {
    if (!set) continue;
    std::unordered_set<int> named;
    std::vector<int> repeated;
    for (int& id : set->AssistCardIDList) {
      if (id == 0 || named.insert(id).second) continue;
      repeated.push_back(std::exchange(id, 0));
    }
    if (repeated.empty()) continue;
    Log::Warning("The save's battle set {} repeated the assists {}; those slots are now empty", set->slotIndex,
                 fmt::join(repeated, ", "));
  }
}

/// Each egg is tapped, started and opened by its SID, so an egg that shares its SID with an earlier one answers for
/// it. It is given an SID of its own. More eggs than the lobby has nests wait for one, as they do in play.
void GiveEachEggItsOwnSID(DanSaveData& eggs) {
  std::unordered_set<int> taken, seen;
  for (const auto& egg : eggs.kAllGetedDan) {
    if (egg) taken.insert(egg->danSID);
  }
  std::map<int, int> shared;  // how many eggs had each SID that was given twice
  for (const auto& egg : eggs.kAllGetedDan) {
    if (!egg || seen.insert(egg->danSID).second) continue;
    ++shared.try_emplace(egg->danSID, 1).first->second;
    do {
      egg->danSID = NextId();
    } while (!taken.insert(egg->danSID).second);
    seen.insert(egg->danSID);
  }
  for (const auto [sid, count] : shared) {
    Log::Warning("The save held {} eggs with SID {}; each but the first now has an SID of its own", count, sid);
  }
}

/// The next save would leave them out, as a stack that empties in play is left out.
void LeaveOutEmptyStacks(ItemSaveData& bag) {
  std::erase_if(bag.kAllSaveItems, [](const auto& stack) {
    if (!stack || stack->IfValid()) return false;
    Log::Warning("The save held {} of item {}; the stack is left out", stack->itemNum, stack->itemSID);
    return true;
  });
}

int StartingSoulPower() {
  const auto card = StartingCard();
  if (!card) return 0;
  const auto* row =
      CardLogicSystem::Instance()->GetCardLevelUPDataUnitByLvAndType(card->GetCardInitLv(), card->CurrentCardType());
  return row ? row->SoulPowerValue : 0;
}

}  // namespace

RecordLayout cGameSaveData::Layout() {
  return {"cGameSaveData",
          {{"iSaveVerison", &iSaveVerison},
           {"bFirstCreateSaveFlag", &bFirstCreateSaveFlag},
           {"lFirstCreateSaveTimeStamp", &lFirstCreateSaveTimeStamp},
           {"iLoadTimes", &iLoadTimes},
           {"strLastLoadTime", &strLastLoadTime},
           {"strLastSaveTime", &strLastSaveTime},
           {"fSoundEffectVolume", &fSoundEffectVolume},
           {"fMusicEffectVolume", &fMusicEffectVolume},
           {"danLvData", &danLvData},
           {"playerGoldsUnitData", &playerGoldsUnitData},
           {"playerLongJingUnitData", &playerLongJingUnitData},
           {"playerThroughData", &playerThroughData},
           {"itemSaveData", &itemSaveData},
           {"danSaveData", &danSaveData},
           {"cardSaveData", &cardSaveData},
           {"soulPowerSaveData", &soulPowerSaveData},
           {"stuffSaveData", &stuffSaveData},
           {"kAdvaseRawardSave", &kAdvaseRawardSave},
           {"kVarunelGameStart", &kVarunelGameStart}}};
}

std::shared_ptr<cGameSaveData> cGameSaveData::CreateBySrc(const cGameSaveData& source) {
  auto copy = std::make_shared<cGameSaveData>(source);
  Unshare(copy->danLvData);
  Unshare(copy->playerGoldsUnitData);
  Unshare(copy->playerLongJingUnitData);
  Unshare(copy->playerThroughData);
  Unshare(copy->itemSaveData);
  Unshare(copy->danSaveData);
  Unshare(copy->cardSaveData);
  Unshare(copy->soulPowerSaveData);
  Unshare(copy->stuffSaveData);
  Unshare(copy->kAdvaseRawardSave);
  Unshare(copy->kVarunelGameStart);
  return copy;
}

// Whatever the version, a sub-record that the file lacks (or holds as null) starts as a new player's, since the rest of
// the game holds and changes them in place.
void cGameSaveData::FixSelf() {
  if (!danLvData) InitDanLvData();
  if (!playerGoldsUnitData) InitPlayerGoldsData();
  if (!playerLongJingUnitData) InitPlayerLongJingData();
  if (!playerThroughData) InitPlayerThroughData();
  if (!itemSaveData) InitItemSaveData();
  if (!danSaveData) InitDanSaveData();
  if (!cardSaveData) InitCardSaveData();
  if (!soulPowerSaveData) InitSoulPowerSaveData();
  if (!stuffSaveData) InitStuffSaveData();
  if (!kAdvaseRawardSave) InitAdvaseRawardSave();
  if (!kVarunelGameStart) InitVarunelGameStart();
  PutInRange(playerGoldsUnitData->playerGoldsNum, "gold");
  PutInRange(playerLongJingUnitData->playerLongJingNum, "dragon crystals");
  MendTheCopies(*cardSaveData);
  LeaveOutSecondSets(*cardSaveData);
  EmptyRepeatedAssists(*cardSaveData);
  MendTheBattleSet(*cardSaveData);
  GiveEachEggItsOwnSID(*danSaveData);
  LeaveOutEmptyStacks(*itemSaveData);
}

int cGameSaveData::Lv() const { return danLvData ? danLvData->Lv : 0; }
float cGameSaveData::LvHP() const { return danLvData ? danLvData->LvHP : 0; }
float cGameSaveData::LvSP() const { return danLvData ? danLvData->LvSP : 0; }
float cGameSaveData::LvHPW() const { return danLvData ? danLvData->LvHPW : 0; }
float cGameSaveData::LvEXPF() const { return danLvData ? danLvData->LvEXPF : 0; }
bool cGameSaveData::DanLvDataChange(const DanLvUpDataUnit* row) { return danLvData && danLvData->DanLvUp(row); }

int cGameSaveData::PlayerGoldsNum() const { return playerGoldsUnitData ? playerGoldsUnitData->playerGoldsNum : 0; }

int cGameSaveData::PlayerLongJingNum() const {
  return playerLongJingUnitData ? playerLongJingUnitData->playerLongJingNum : 0;
}

bool cGameSaveData::PlayerGoldsDataChange(int changeNum) {
  return playerGoldsUnitData && playerGoldsUnitData->PlayerGoldsNumChange(changeNum);
}

bool cGameSaveData::PlayerLongJingDataChange(int changeNum) {
  return playerLongJingUnitData && playerLongJingUnitData->PlayerLongJingNumChange(changeNum);
}

bool cGameSaveData::IfMaxRank(int rank) { return playerThroughData && playerThroughData->IfMaxRank(rank); }

bool cGameSaveData::IfMaxRepair(std::int64_t repair) {
  return playerThroughData && playerThroughData->IfMaxRepairValue(repair);
}

bool cGameSaveData::IfMaxAliveTime(double aliveTime) {
  return playerThroughData && playerThroughData->IfMaxAliveTime(aliveTime);
}

int cGameSaveData::PlayerEnterSettlementCount() const {
  return playerThroughData ? playerThroughData->PlayerEnterSettlementCount : 0;
}

void cGameSaveData::AddPlayerEnterSettlementCount() {
  if (playerThroughData) playerThroughData->AddPlayerEnterSettlementCount();
}

DateTime cGameSaveData::GetLastLoadeTime() const { return _getDateTimeByString(strLastLoadTime); }
DateTime cGameSaveData::GetLastSaveTime() const { return _getDateTimeByString(strLastSaveTime); }

void cGameSaveData::SetVolume(float sound, float music) {
  SetSoundEffectVolume(sound);
  SetMusicEffectVolume(music);
}

void cGameSaveData::InitDanLvData() { danLvData = std::make_shared<DanLvData>(); }
void cGameSaveData::InitPlayerGoldsData() { playerGoldsUnitData = std::make_shared<GoldsUnitData>(); }
void cGameSaveData::InitPlayerLongJingData() { playerLongJingUnitData = std::make_shared<LongJingUnit>(); }
void cGameSaveData::InitPlayerThroughData() { playerThroughData = std::make_shared<MainRoleThroughData>(); }
void cGameSaveData::InitItemSaveData() { itemSaveData = std::make_shared<ItemSaveData>(); }
void cGameSaveData::InitDanSaveData() { danSaveData = std::make_shared<DanSaveData>(); }
void cGameSaveData::InitStuffSaveData() { stuffSaveData = std::make_shared<StuffThingData>(); }
void cGameSaveData::InitAdvaseRawardSave() { kAdvaseRawardSave = std::make_shared<AdvaseRawardSave>(); }
void cGameSaveData::InitVarunelGameStart() { kVarunelGameStart = std::make_shared<VarunelGameStart>(); }

void cGameSaveData::InitCardSaveData() {
  cardSaveData = std::make_shared<CardSaveData>();
  const auto card = StartingCard();
  if (!card) return Log::Error("塞入初始卡错误，找不到卡！！！");
  cardSaveData->OnInitCardSaveData(card->MyCardUnitData->cardIniID, card->GetCardInitLv());
}

void cGameSaveData::InitSoulPowerSaveData() {
  soulPowerSaveData = std::make_shared<SoulPowerSaveData>();
  soulPowerSaveData->InitSoulPowerSaveData(StartingSoulPower());
}

}  // namespace fathom
