/*
 * Counts what a run brings in and banks it in the save. Events from dead enemies and opened boxes
 * carry pairs of id and number, which Credit sorts by type into tallies for gold, crystals and
 * items; money events add to the first two directly. The tallies live until a level load begun in
 * a game scene clears them. AddDropItemToOutsideBagPack banks them, and GoldNumDoubled then adds
 * the extra gold of a multiplier.
 */
#include "combat/drops/DropItemsManager.h"

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/DropEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/save/SaveLoadData.h"
#include "foundation/containers/ContainerHelper.h"
#include "meta/items/ItemLogicSystem.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "roles/growth/RoleLevelManager.h"

namespace fathom {
namespace {

// The sum is made in double, which holds any sum of two ints exactly; in int, 2147483647 + 1 would
// overflow.
void AddSaturating(int& total, int count) { total = ToInt(static_cast<double>(total) + count); }

DropItem_Get EmptyTallyOf(const DropItemBase& drop) {
  return {
      {.dropItemName = drop.dropItemName, .dropItemId = drop.dropItemId, .dropItemIconName = drop.dropItemIconName}};
}

void AddToTally(std::optional<DropItem_Get>& tally, int count, const DropItemBase& drop = {}) {
  // Only the first credit gives the tally its name, id and icon. If that is a money event, they
  // stay blank until the tally is cleared.
  if (!tally) tally = EmptyTallyOf(drop);
  AddSaturating(tally->dropItemNum, count);
}

}  // namespace

FATHOM_REGISTER(DropItemsManager);

void DropItemsManager::Describe(Schema<DropItemsManager>& schema) {
  schema.Field("DropItemBaseList", &DropItemsManager::DropItemBaseList);
  schema.Field("SurvivalBonusCoins", &DropItemsManager::SurvivalBonusCoins);
}

void DropItemsManager::OnCreated() {
  PublishInstance();
  AddRegeistID([this](const E_EnemyDeathOnDropItem& event) { OnGetDropItem(event.DropItemID_Num); });
  AddRegeistID<E_BeforeCallLoadGameLevel>(&DropItemsManager::OnGameScenseLoad);
  AddRegeistID<E_OpenAlchemyTime>([this] { AlchemyTimeAccumulateGold = 0; });
  AddRegeistID([this](const E_OpenTreasureBoxDropItem& event) { OnGetDropItem(event.DropItemID_Num); });
  AddRegeistID(&DropItemsManager::OnAddLGMoney);
  // The dictionary points into DropItemBaseList, so the list must not grow, shrink or be replaced
  // after this.
  for (const DropItemEffect& drop : DropItemBaseList) DropItemBaseDic.Add(drop.dropItemId, &drop);
}

const DropItemEffect* DropItemsManager::GetDropItemEffectByID(int id) const {
  return ContainerHelper::ValueOr(DropItemBaseDic, id);
}

DropItem_Get& DropItemsManager::GetGoldDropItem() {
  // Asking creates an empty tally if there is none. The reference holds only until the tallies are
  // cleared.
  return DropItem_Get_Gold ? *DropItem_Get_Gold : DropItem_Get_Gold.emplace();
}

bool DropItemsManager::AlchemyTimeing() const {
  const Ref<RoleLevelManager> growth = RoleLevelManager::KInstance();
  return growth && growth->AlchemyTimeIng();
}

void DropItemsManager::OnGetDropItem(const std::vector<Vec2Int>& idsAndCounts) {
  for (const Vec2Int entry : idsAndCounts) {
    // x is the drop's id and y the number; an id that the table lacks is skipped.
    if (const DropItemEffect* drop = GetDropItemEffectByID(entry.x)) Credit(*drop, entry.y);
  }
}

void DropItemsManager::Credit(const DropItemBase& drop, int count) {
  switch (drop.dropItemType) {
    case DROPITEM_PROP_TYPE::D_TYPE_GOLD:
      // Gold found in alchemy time counts twice over, in separate sums: 30 gold adds 30 here and
      // 30 to the run's tally.
      if (AlchemyTimeing()) AddSaturating(AlchemyTimeAccumulateGold, count);
      return AddToTally(DropItem_Get_Gold, count, drop);
    case DROPITEM_PROP_TYPE::D_TYPE_LONGJING: return AddToTally(DropItem_Get_Longjing, count, drop);
    case DROPITEM_PROP_TYPE::D_TYPE_ITEMS:
      // Relies on Add leaving an existing tally alone; a replaced one would start again from 0 at
      // each pickup.
      PlayerGetDropItemDic.Add(drop.dropItemId, EmptyTallyOf(drop));
      return AddSaturating(PlayerGetDropItemDic[drop.dropItemId].dropItemNum, count);
    case DROPITEM_PROP_TYPE::D_TYPE_DEFFULT: return;
  }
}

void DropItemsManager::OnAddLGMoney(const E_AddLGMoney& event) {
  if (event.GMoney > 0) AddToTally(DropItem_Get_Gold, event.GMoney);
  if (event.LMoney > 0) AddToTally(DropItem_Get_Longjing, event.LMoney);
}

void DropItemsManager::OnGameScenseLoad() {
  if (GameSceneManager::kInstance()->CurrentInGameScene()) ClearEquipItems();
}

void DropItemsManager::ClearEquipItems() {
  DropItem_Get_Gold.reset();
  DropItem_Get_Longjing.reset();
  PlayerGetDropItemDic.clear();
}

// Makes all changes first and then saves once. The tallies are not cleared, so a second call would
// bank them again.
void DropItemsManager::AddDropItemToOutsideBagPack() {
  const auto save = SaveLoadData::LiveSave();
  if (!save) return;
  if (DropItem_Get_Gold) save->PlayerGoldsDataChange(DropItem_Get_Gold->dropItemNum);
  if (DropItem_Get_Longjing) save->PlayerLongJingDataChange(DropItem_Get_Longjing->dropItemNum);
  for (const auto& [id, tally] : PlayerGetDropItemDic) ItemLogicSystem::KInstance()->AddAnItem(id, tally.dropItemNum);
  SaveLoadData::kInstance()->SaveGameSaveData(false);
  Log::Info("局内获取到的物品保存完成");
}

void DropItemsManager::GoldNumDoubled(float multiple) {
  if (!DropItem_Get_Gold) return;
  int& gold = DropItem_Get_Gold->dropItemNum;
  const double banked = gold;
  // Rounds up, and banks only the difference, which takes the old amount as already banked. 101
  // gold at 1.5 gives 151.5, so 152, and the save gains 51. Without a save only the tally changes.
  gold = CeilToInt(static_cast<float>(gold) * multiple);
  if (const auto save = SaveLoadData::LiveSave()) save->PlayerGoldsDataChange(ToInt(gold - banked));
}

}  // namespace fathom
