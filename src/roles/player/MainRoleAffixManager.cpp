/*
 * Looks up affixes by id and applies each according to its type. Buff types go to the buff manager
 * with their uid as the buff id; the others use that uid to find a number in the value table and
 * pass it to the stat formulas or the level manager. Enabling changes those other systems, whereas
 * the inquiries only compute an answer from a list of ids. Except for the extra-slot inquiry, all
 * of this depends on bUseAdditionAffixFun.
 */
#include "roles/player/MainRoleAffixManager.h"

#include "combat/buffs/BuffManageFishGame.h"
#include "combat/buffs/BuffMonoFishMainRole.h"
#include "foundation/ContentNames.h"
#include "foundation/containers/Rows.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/player/MainRoleManager.h"
#include "roles/stats/ValueLogicSystem.h"

namespace fathom {
namespace {

using enum ADDITIONAFFIX_TYPE;

constexpr float kBuffsOwnLife = -1;

bool WorksAsBuff(ADDITIONAFFIX_TYPE type) {
  // The range relies on the order of the enum: UHP is 0 and USPW is 7, while UAR sits apart at 14
  // and is named separately. INVALID, at -1, falls below it. A new buff type placed elsewhere has
  // to be added here.
  return (type >= ADDITIONAFFIX_UHP && type <= ADDITIONAFFIX_USPW) || type == ADDITIONAFFIX_UAR;
}

/// A value type takes its number from a value row. An extra slot may do without one, and is then one slot.
bool NeedsValueRow(ADDITIONAFFIX_TYPE type) {
  // This leaves 8 to 10, 12, 13 and 15. The lower bound keeps out INVALID as well as the first
  // buffs, and WorksAsBuff keeps out UAR.
  return type >= ADDITIONAFFIX_UEXPF && type != ADDITIONAFFIX_EXTRAAFFIX && !WorksAsBuff(type);
}

}  // namespace

FATHOM_REGISTER(MainRoleAffixManager);

void MainRoleAdditionAffixUnit::Describe(Schema<MainRoleAdditionAffixUnit>& schema) {
  schema.Field("AdditionAffixName", &MainRoleAdditionAffixUnit::AdditionAffixName);
  schema.Field("AdditionAffixID", &MainRoleAdditionAffixUnit::AdditionAffixID).Defines(kAffixId);
  schema.Field("AdditionAffixDescribe", &MainRoleAdditionAffixUnit::AdditionAffixDescribe);
  schema.Field("AdditionAffixIconName", &MainRoleAdditionAffixUnit::AdditionAffixIconName).Names(kSprite);
  schema.Field("AdditionAffixType", &MainRoleAdditionAffixUnit::AdditionAffixType);
  // The same number names a buff or a value row, depending on the row's own type. That type is
  // read from Self() below, so its field is described before this one. INVALID and EXTRAAFFIX
  // declare no reference.
  const auto fun = schema.Field("AdditionAffixFunUID", &MainRoleAdditionAffixUnit::AdditionAffixFunUID);
  if (WorksAsBuff(schema.Self().AdditionAffixType)) fun.Names(kBuffId);
  if (NeedsValueRow(schema.Self().AdditionAffixType)) fun.Names(kAffixValue);
  schema.Field("ifCanInfluenceMainRoleModel", &MainRoleAdditionAffixUnit::ifCanInfluenceMainRoleModel);
  schema.Field("InfluenceMainRoleModelUnitSID", &MainRoleAdditionAffixUnit::InfluenceMainRoleModelUnitSID);
}

void SpecialAdditionAffixFunUnit::Describe(Schema<SpecialAdditionAffixFunUnit>& schema) {
  schema.Field("AdditionAffixFunComent", &SpecialAdditionAffixFunUnit::AdditionAffixFunComent);
  schema.Field("AdditionAffixFunUID", &SpecialAdditionAffixFunUnit::AdditionAffixFunUID).Defines(kAffixValue);
  schema.Field("theValue", &SpecialAdditionAffixFunUnit::theValue);
}

void MainRoleAffixManager::Describe(Schema<MainRoleAffixManager>& schema) {
  schema.Field("bUseAdditionAffixFun", &MainRoleAffixManager::bUseAdditionAffixFun);
  schema.Field("kAllAdditionAffixUnitList", &MainRoleAffixManager::kAllAdditionAffixUnitList);
  schema.Field("kSpecialAdditionAffixFunUnitList", &MainRoleAffixManager::kSpecialAdditionAffixFunUnitList);
}

void MainRoleAffixManager::OnCreated() { PublishInstance(); }

const MainRoleAdditionAffixUnit* MainRoleAffixManager::GetAnAdditionAffixUnitByID(int id) const {
  const auto* affix = FindRow(kAllAdditionAffixUnitList, &MainRoleAdditionAffixUnit::AdditionAffixID, id);
  if (!affix) Log::Error("没有此加成条目：{}", id);
  return affix;
}

const SpecialAdditionAffixFunUnit* MainRoleAffixManager::GetSpecialAdditionAffixFunUnitByUID(int uid) const {
  // A missing row is not logged here, because its meaning differs by caller: an extra slot then
  // counts as one, while the other uses skip the affix.
  return FindRow(kSpecialAdditionAffixFunUnitList, &SpecialAdditionAffixFunUnit::AdditionAffixFunUID, uid);
}

void MainRoleAffixManager::EnableMainRoleAdditionAffixUnit(int id) {
  // With the switch off, not even an unknown id is reported, as the lookup comes after it.
  if (!bUseAdditionAffixFun) return;
  const MainRoleAdditionAffixUnit* affix = GetAnAdditionAffixUnitByID(id);
  if (!affix) return;

  if (affix->AdditionAffixType == ADDITIONAFFIX_INVALID) {
    Log::Error("MainRoleAffixManager ADDITIONAFFIX_TYPE ——ADDITIONAFFIX_INVALID！！！");
  } else if (WorksAsBuff(affix->AdditionAffixType)) {
    AdditionAffixFun_Buff(*affix);
  } else {
    AdditionAffixFun_Independent(*affix);
  }
  Log::Info("启用加成词条：{}", id);
}

void MainRoleAffixManager::AdditionAffixFun_Buff(const MainRoleAdditionAffixUnit& affix) {
  const auto buffs = BuffManageFishGame::kInstance();
  // Without a buff manager the affix has no effect.
  if (buffs) buffs->AddBuff(buffs->MainRoleBuffMono, affix.AdditionAffixFunUID, kBuffsOwnLife);
}

void MainRoleAffixManager::AdditionAffixFun_Independent(const MainRoleAdditionAffixUnit& affix) {
  const SpecialAdditionAffixFunUnit* row = GetSpecialAdditionAffixFunUnitByUID(affix.AdditionAffixFunUID);
  if (!row) return;
  const auto stats = ValueLogicSystem::KInstance();
  switch (affix.AdditionAffixType) {
    case ADDITIONAFFIX_UEXPF: return stats->ChangeUEXPF(row->theValue);
    case ADDITIONAFFIX_UConiF: return stats->ChangeUCoinF(row->theValue);
    case ADDITIONAFFIX_UGRT: return stats->ChangeUGRT(row->theValue);
    case ADDITIONAFFIX_SGFAP: return stats->ChangeSGFAP(row->theValue);
    case ADDITIONAFFIX_STBAP: return stats->ChangeSTBAP(row->theValue);
    case ADDITIONAFFIX_LVUP: return RoleLevelManager::KInstance()->ChangeInitLV(ToInt(row->theValue));
    // EXTRAAFFIX ends here when it has a row. It changes no stat; its slots are counted by
    // InquireIfExtraAdditionAffixSlot.
    default: return;
  }
}

int MainRoleAffixManager::InquireIfExtraAdditionAffixSlot(int id) const {
  const MainRoleAdditionAffixUnit* affix = GetAnAdditionAffixUnitByID(id);
  if (!affix || affix->AdditionAffixType != ADDITIONAFFIX_EXTRAAFFIX) return 0;
  const auto* row = GetSpecialAdditionAffixFunUnitByUID(affix->AdditionAffixFunUID);
  // A row worth 2 gives two slots, and no row gives one. An unknown id or another type has already
  // returned 0.
  return row ? ToInt(row->theValue) : 1;
}

int MainRoleAffixManager::InquireIfAddMainRoleLV(const std::vector<int>& ids) const {
  // Level 1 is the base, and each listed LVUP affix adds its value: 2 and 3 make 1 + 2 + 3 = 6. An
  // id listed twice counts twice.
  int level = 1;
  if (!bUseAdditionAffixFun) return level;
  for (const int id : ids) {
    const MainRoleAdditionAffixUnit* affix = GetAnAdditionAffixUnitByID(id);
    if (!affix || affix->AdditionAffixType != ADDITIONAFFIX_LVUP) continue;
    if (const auto* row = GetSpecialAdditionAffixFunUnitByUID(affix->AdditionAffixFunUID))
      level += ToInt(row->theValue);
  }
  return level;
}

std::optional<MainRoleModelChangeTargetParameter> MainRoleAffixManager::IfNeedChangeMainRoleModel(
    const std::vector<int>& ids) const {
  if (!bUseAdditionAffixFun) return std::nullopt;
  std::optional<MainRoleModelChangeTargetParameter> look;
  for (const int id : ids) {
    const MainRoleAdditionAffixUnit* affix = GetAnAdditionAffixUnitByID(id);
    if (!affix || !affix->ifCanInfluenceMainRoleModel) continue;
    const auto* unit = MainRoleManager::KInstance()->GetMainRoleModelUnit(affix->InfluenceMainRoleModelUnitSID);
    if (!unit) continue;

    // Created only once a model unit is found, and then kept, so that units add up. If the first
    // sets head 3 and colour 5 and the second only colour 7, the result is head 3 and colour 7.
    if (!look) look.emplace();
    for (const MainRoleModelChangeUnit& change : unit->mainRoleModelChangeUnits) {
      // Any change type other than Head_Eye_Model is written to the whole-body colour.
      const bool head = change.MainRoleModelChangeType == MainRoleModelChangeTarget_Type::Head_Eye_Model;
      (head ? look->ModelGroupID : look->Whole_ColorID) = change.MainRoleModelChangeTargetID;
    }
  }
  return look;
}

}  // namespace fathom
