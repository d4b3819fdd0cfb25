/*
 * Works out the player's stats and the yield of eaten enemies from whatever is current at the
 * moment of the call. A stat starts from the battle card's value or the authored one, and its
 * bonuses from the run, the save and the rank are added up before they multiply it. Lookups that
 * find no manager, card or save fall back to neutral values, so the formulas also work outside a
 * run. Hunger is the exception to pure calculation: HPW moves its stage forward, so it needs the
 * time alive and changes state.
 */
#include "roles/stats/ValueLogicSystem.h"

#include <cmath>

#include "app/events/AppEvents.h"
#include "app/save/SaveLoadData.h"
#include "meta/cards/CardLogicRunningInfo.h"
#include "meta/soul/SoulLogicSystem.h"
#include "platform/content/Schema.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/player/MainRoleManager.h"
#include "roles/stats/ValueLogicOfEnemy.h"

namespace fathom {
namespace {

// The pointer to member lets four getters share one lookup. Only a missing manager, card or value
// block leads to the fallback; a card value of 0 is used as it is.
float CardValueOr(float CardTargetRoleValueUnit::*value, float otherwise) {
  const auto manager = MainRoleManager::KInstance();
  const auto card = manager ? manager->CurrentMainRoleCardRunningInfo() : nullptr;
  return card && card->RoleBaseValueUnit ? card->RoleBaseValueUnit->*value : otherwise;
}

// Without a live save the bonus is 0, which leaves the sums it enters unchanged.
float SavedBonus(float (cGameSaveData::*bonus)() const) {
  const auto save = SaveLoadData::LiveSave();
  return save ? (*save.*bonus)() : 0.0f;
}

}  // namespace

FATHOM_REGISTER(ValueLogicSystem);

void BHPWIUnit::Describe(Schema<BHPWIUnit>& schema) {
  schema.Field("BHPWITimer", &BHPWIUnit::BHPWITimer);
  schema.Field("BHPWI", &BHPWIUnit::BHPWI);
}

void ValueLogicOfMainRole::Describe(Schema<ValueLogicOfMainRole>& schema) {
  schema.Field("BATK", &ValueLogicOfMainRole::BATK);
  schema.Field("BDEF", &ValueLogicOfMainRole::BDEF);
  schema.Field("BHP", &ValueLogicOfMainRole::BHP);
  schema.Field("BHPW", &ValueLogicOfMainRole::BHPW);
  schema.Field("BHPWIUnits", &ValueLogicOfMainRole::BHPWIUnits);
  schema.Field("BHPWIIncrease", &ValueLogicOfMainRole::BHPWIIncrease);
  schema.Field("BHPWIStageTime", &ValueLogicOfMainRole::BHPWIStageTime);
  schema.Field("BHPWIIncreaseInterval", &ValueLogicOfMainRole::BHPWIIncreaseInterval);
  schema.Field("BHPWIIndex", &ValueLogicOfMainRole::BHPWIIndex);
  schema.Field("BHPWIDivisor", &ValueLogicOfMainRole::BHPWIDivisor);
  schema.Field("BSP", &ValueLogicOfMainRole::BSP);
  schema.Field("BReSP", &ValueLogicOfMainRole::BReSP);
  schema.Field("BSPW", &ValueLogicOfMainRole::BSPW);
  schema.Field("BCostPT", &ValueLogicOfMainRole::BCostPT);
  schema.Field("BWB", &ValueLogicOfMainRole::BWB);
  schema.Field("BGRT", &ValueLogicOfMainRole::BGRT);
}

void ValueLogicOfLevelUPUnit::Describe(Schema<ValueLogicOfLevelUPUnit>& schema) {
  schema.Field("StgHP", &ValueLogicOfLevelUPUnit::StgHP);
  schema.Field("StgATK", &ValueLogicOfLevelUPUnit::StgATK);
  schema.Field("StgSP", &ValueLogicOfLevelUPUnit::StgSP);
  schema.Field("StgSPD", &ValueLogicOfLevelUPUnit::StgSPD);
  schema.Field("StgSPDM", &ValueLogicOfLevelUPUnit::StgSPDM);
}

// Covers the authored values only; the run's values inherited from InRunValues are not listed.
void ValueLogicSystem::Describe(Schema<ValueLogicSystem>& schema) {
  schema.Field("MainRoleBaseValueUnit", &ValueLogicSystem::MainRoleBaseValueUnit);
  schema.Field("MainRoleLevelUPUnit", &ValueLogicSystem::MainRoleLevelUPUnit);
  schema.Field("fRoleStandardMoveSpeed", &ValueLogicSystem::fRoleStandardMoveSpeed);
  schema.Field("fRoleStandardRushMoveSpeed", &ValueLogicSystem::fRoleStandardRushMoveSpeed);
}

void ValueLogicSystem::OnCreated() {
  PublishInstance();
  // The cast limits the assignment to the InRunValues part, so authored values survive. A field
  // added to that struct is reset here without further code.
  AddRegeistID<E_BeforeCallLoadGameLevel>([this] { static_cast<InRunValues&>(*this) = {}; });
}

float ValueLogicSystem::BHP() const {
  return CardValueOr(&CardTargetRoleValueUnit::HPValue, MainRoleBaseValueUnit.BHP);
}

float ValueLogicSystem::BATK() const {
  return CardValueOr(&CardTargetRoleValueUnit::AttackValue, MainRoleBaseValueUnit.BATK);
}

float ValueLogicSystem::BDEF() const {
  return CardValueOr(&CardTargetRoleValueUnit::DEFValue, MainRoleBaseValueUnit.BDEF);
}

float ValueLogicSystem::BSP() const {
  return CardValueOr(&CardTargetRoleValueUnit::SPValue, MainRoleBaseValueUnit.BSP);
}

// Without a level manager the rank is 0, and the per-rank terms vanish.
int ValueLogicSystem::MainRoleLevel() const {
  if (const auto levels = RoleLevelManager::kInstance()) return levels->MainRoleRank();
  return 0;
}

float ValueLogicSystem::LvHP() const { return SavedBonus(&cGameSaveData::LvHP); }
float ValueLogicSystem::LvSP() const { return SavedBonus(&cGameSaveData::LvSP); }
float ValueLogicSystem::LvHPW() const { return SavedBonus(&cGameSaveData::LvHPW); }

// Adds the saved bonus and the soul system's; either one counts as 0 when its source is absent.
float ValueLogicSystem::LvEXPF() const {
  const auto soul = SoulLogicSystem::Instance();
  const auto awarded = soul ? soul->MySourSystemValues() : nullptr;
  return SavedBonus(&cGameSaveData::LvEXPF) + (awarded ? awarded->LvExp : 0);
}

// Bonuses add up and don't compound: BHP 100, UHP 0.2, LvHP 0.1 and StgHP 0.05 at rank 4 give 100
// * (1 + 0.2 + 0.1 + 0.2) = 150.
float ValueLogicSystem::HP() const { return BHP() * (1 + UHP + LvHP() + MainRoleLevelUPUnit.StgHP * MainRoleLevel()); }

// Attack grows by rank alone; no run or save bonus enters.
float ValueLogicSystem::ATK() const { return BATK() * (1 + MainRoleLevelUPUnit.StgATK * MainRoleLevel()); }

float ValueLogicSystem::SP() const { return BSP() * (1 + USP + LvSP() + MainRoleLevelUPUnit.StgSP * MainRoleLevel()); }

// Hunger advances first, so a stage reached now already counts. The reductions act on the added
// part and not on BHPW: with BHPW 2, BHPWI 4, LvHPW 0.1 and UHPWI 0.25 the drain is 2 + 4 * 0.65 =
// 4.6.
float ValueLogicSystem::HPW(float aliveSeconds) {
  AdvanceHunger(aliveSeconds);
  return MainRoleBaseValueUnit.BHPW + BHPWI * (1 - LvHPW() - UHPWI);
}

void ValueLogicSystem::AdvanceHunger(float aliveSeconds) {
  const ValueLogicOfMainRole& base = MainRoleBaseValueUnit;
  if (MainRoleAliveLV < std::ssize(base.BHPWIUnits)) {
    const BHPWIUnit& next = base.BHPWIUnits[MainRoleAliveLV];
    // Until the next stage is due, BHPWI keeps the value of the stage before it, or 0 ahead of the
    // first.
    if (aliveSeconds < next.BHPWITimer) return;
    BHPWI = next.BHPWI;
    ++MainRoleAliveLV;
    return;
  }
  // Past the listed stages the value is recomputed from the time alive, not accumulated. The + 1
  // makes the count at least 1 at time 0. With increase 2, stage time 30, interval 30, index 2 and
  // divisor 4, 60 seconds give ceil(61 / 30) = 3 and (2 + 2) * 9 / 4 = 9. Interval, stage time and
  // divisor must not be 0.
  const float intervals = std::ceil((aliveSeconds + 1) / base.BHPWIIncreaseInterval);
  BHPWI = (base.BHPWIIncrease + aliveSeconds / base.BHPWIStageTime) * std::pow(intervals, base.BHPWIIndex) /
          base.BHPWIDivisor;
}

int ValueLogicSystem::EXPF(const Ref<ValueLogicOfEnemy>& enemy) const {
  return enemy ? ToInt((1 + UEXPF + LvEXPF()) * enemy->EEXP) : 0;
}

float ValueLogicSystem::EHeal(const Ref<ValueLogicOfEnemy>& enemy) const { return enemy ? enemy->EHeal : 0.0f; }

// Takes the run's bonus only; the save has no part in coins.
int ValueLogicSystem::CoinF(const Ref<ValueLogicOfEnemy>& enemy) const {
  return enemy ? ToInt((1 + UCoinF) * enemy->ECoin) : 0;
}

int ValueLogicSystem::Score(const Ref<ValueLogicOfEnemy>& enemy) const { return enemy ? enemy->EScore : 0; }

}  // namespace fathom
