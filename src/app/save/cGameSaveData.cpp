#include "app/save/cGameSaveData.h"

#include <algorithm>
#include <charconv>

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

/// A battle set that names no card of the game keeps 出战 from ever starting a run, and a player without any card has
/// nothing in the lobby to put there. So a player who owns no card that the game knows is given the starting card. A
/// selected set that the save lacks becomes its first set (or a new one), and a battle card that the game doesn't know
/// becomes the first card that the player owns and the game knows. A set without a battle card (0) is left as it is:
/// the player took it off, and the card screen puts one back.
void MendTheBattleSet(CardSaveData& cards) {
  const auto service = CardLogicSystem::Instance();
  if (!service) return;
  const auto known = [&](int id) { return service->FindCardLogicRunningInfo(id) != nullptr; };
  const auto owned =
      std::ranges::find_if(cards.kAllSaveCardList, [&](const auto& card) { return card && known(card->CardIniID); });
  std::shared_ptr<CardSaveUnit> fighter = owned != cards.kAllSaveCardList.end() ? *owned : nullptr;
  if (!fighter) {
    const auto card = StartingCard();
    if (!card) return;
    fighter = cards.AddNewCard(card->MyCardUnitData->cardIniID, 1, card->GetCardInitLv());
    Log::Warning("The save held no card to fight with, and now holds the starting card {}", fighter->CardIniID);
  }

  auto set = cards.FindCardCombination(cards.currentSelectedCardCombinationIndex);
  if (!set) {
    const auto& sets = cards.kGoToWarCardCombinationSaveUnits;
    const auto first = std::ranges::find_if(sets, [](const auto& each) { return each != nullptr; });
    set = first != sets.end() ? *first : nullptr;
    if (!set) {
      set = std::make_shared<GoToWarCardCombinationSaveUnit>(CardSaveData::kFirstSet, fighter->CardIniID);
      cards.AddNewCardCombination(set);
    }
    Log::Warning("The save selected battle set {}, which it lacks; set {} is selected instead",
                 cards.currentSelectedCardCombinationIndex, set->slotIndex);
    cards.currentSelectedCardCombinationIndex = set->slotIndex;
  }
  if (set->mainCardID != 0 && !known(set->mainCardID)) {
    Log::Warning("The save's battle card {} is no card of the game; card {} fights instead", set->mainCardID,
                 fighter->CardIniID);
    set->mainCardID = fighter->CardIniID;
  }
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
  MendTheBattleSet(*cardSaveData);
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
