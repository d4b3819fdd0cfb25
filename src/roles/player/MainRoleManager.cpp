/*
 * Keeps the choice of fish, card and affixes in members that outlast the lobby.
 * SetShouldActivatedMainPlyer fills them from the current deck; afterwards the template getter
 * resolves the fish id through a map built at creation, and OnInitMainRoleAdditionAffixUnits
 * applies the collected affixes. Revival prices and model units are plain table lookups beside
 * this.
 */
#include "roles/player/MainRoleManager.h"

#include "foundation/containers/Rows.h"
#include "meta/cards/CardLogicSystem.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "roles/player/MainRoleAffixManager.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"

namespace fathom {
namespace {

constexpr int kPriceBeyondTable = 9999;

}  // namespace

FATHOM_REGISTER(MainRoleManager);

void MainRoleResurrectionUnit::Describe(Schema<MainRoleResurrectionUnit>& schema) {
  schema.Field("ResurrectionTimes", &MainRoleResurrectionUnit::ResurrectionTimes);
  schema.Field("ResurrectionExpend", &MainRoleResurrectionUnit::ResurrectionExpend);
}

void MainRoleManager::Describe(Schema<MainRoleManager>& schema) {
  schema.Field("iCanResurrectionLimit", &MainRoleManager::iCanResurrectionLimit);
  schema.Field("iResurrectionCountdown", &MainRoleManager::iResurrectionCountdown);
  schema.Field("ResurrectionedInvincibleTimeLen", &MainRoleManager::ResurrectionedInvincibleTimeLen);
  schema.Field("ResurrectionUnits", &MainRoleManager::ResurrectionUnits);
  schema.Field("AllMainRolePrifabs", &MainRoleManager::AllMainRolePrifabs);
  schema.Field("kMainRoleModelUnitList", &MainRoleManager::kMainRoleModelUnitList);
}

void MainRoleManager::OnCreated() {
  PublishInstance();
  InitMainRolePrifabs();
}

// Gives the template getter an id to look up even before a deck has been taken.
void MainRoleManager::OnStarted() { fishID_ = CardLogicSystem::kInstance()->InitialDefaultCardID; }

void MainRoleManager::InitMainRolePrifabs() {
  if (AllMainRolePrifabs.empty()) return Log::Error("主鱼预制体初始化错误！！！！");
  for (const Ref<Object>& fishTemplate : AllMainRolePrifabs) {
    const auto fish = fishTemplate ? fishTemplate->Find<MainRoleSceneRunningTimeInfo>() : nullptr;
    // The key comes from the MainRoleSceneRunningTimeInfo inside the template. A null template, or
    // one without that component, is passed over without a message.
    if (fish && !kMainRolePrifabsDic.Add(fish->MyRoleID, fishTemplate)) Log::Error("主鱼ID重复！！{}", fish->MyRoleID);
  }
  if (kMainRolePrifabsDic.empty()) Log::Error("主鱼预制列表初始化错误！！");
}

bool MainRoleManager::SetShouldActivatedMainPlyer() {
  // Cleared before anything can fail, so that affixes of an earlier choice do not add to this one.
  affixIDs_.clear();
  const CardLogicSystem& cards = *CardLogicSystem::kInstance();
  const auto deck = cards.FindCardCombination(cards.CurrentCardCombinaIdnex());
  fishID_ = deck ? deck->mainCardID : cards.InitialDefaultCardID;

  if (deck) {
    const auto battleCard = cards.FindCardLogicRunningInfo(fishID_);
    if (!battleCard) {
      Log::Error("主鱼卡牌为空！！！{}", fishID_);
      return false;
    }
    SetCurrentMainRoleCardRunningInfo(battleCard);
    // The main card contributes its main affixes and the assist cards their associate ones. An
    // assist card that is not found is skipped, whereas a missing main card ends the call above.
    AddAffixes(battleCard->GetUnlockedMainAffixs());
    for (const int id : deck->AssistCardIDList) {
      if (const auto assist = cards.FindCardLogicRunningInfo(id)) AddAffixes(assist->GetUnlockedAssociateAffixs());
    }
  }

  // Having the card is not enough: its id must also have a template, or no fish could be cloned.
  if (kMainRolePrifabsDic.Contains(fishID_)) return true;
  Log::Error("需要加载的主鱼错误，主鱼预制体列表中无此鱼：{}", fishID_);
  return false;
}

void MainRoleManager::AddAffixes(const std::optional<std::vector<int>>& ids) {
  // Duplicates are kept on purpose of the count: an affix listed twice is enabled twice.
  if (ids) affixIDs_.insert(affixIDs_.end(), ids->begin(), ids->end());
}

Ref<Object> MainRoleManager::GetShouldActivatedMainPlyerTemplate() const {
  const Ref<Object>* fishTemplate = kMainRolePrifabsDic.Find(fishID_);
  return fishTemplate ? *fishTemplate : nullptr;
}

void MainRoleManager::SetCurrentMainRoleCardRunningInfo(const Ref<CardLogicRunningInfo>& card) {
  card_ = card;
  if (card_) card_->OnInitCurrentRoleValueUnit();
}

void MainRoleManager::OnInitMainRoleAdditionAffixUnits() {
  for (const int id : affixIDs_) MainRoleAffixManager::KInstance()->EnableMainRoleAdditionAffixUnit(id);
}

int MainRoleManager::GetResurrectionExpendByIndex(int index) const {
  if (ResurrectionUnits.empty()) return 0;
  if (const auto* row = RowAt(ResurrectionUnits, index)) return row->ResurrectionExpend;
  Log::Error("复活超上限了");
  // An index without a row costs 9999, but an empty table has already returned 0.
  return kPriceBeyondTable;
}

int MainRoleManager::GetResurrectionExpend(int times) const {
  // A number beyond the row count is free here, not 9999 as in the lookup by index. With three
  // rows, 4 gives 0 at once, while 1 to 3 are matched against ResurrectionTimes.
  if (std::ssize(ResurrectionUnits) < times) return 0;
  const auto* row = FindRow(ResurrectionUnits, &MainRoleResurrectionUnit::ResurrectionTimes, times);
  return row ? row->ResurrectionExpend : 0;
}

const MainRoleModelUnitBase* MainRoleManager::GetMainRoleModelUnit(int sid) const {
  return FindRow(kMainRoleModelUnitList, &MainRoleModelUnitBase::MainRoleModelUnitSID, sid);
}

}  // namespace fathom
