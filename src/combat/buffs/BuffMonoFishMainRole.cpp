/*
 * Turns the buff calls of the player's fish into changes of its totals. The base class handles a
 * call first and may end it there. A start then adds a bonus and an end takes the same amount
 * back, with an event that carries the signed change, while an interval call on a cold row renews
 * the chill on enemies instead. Most bonuses go into the shared ValueLogicSystem, from which
 * health and stamina limits are read back.
 */
#include "combat/buffs/BuffMonoFishMainRole.h"

#include "app/events/BuffEvents.h"
#include "combat/buffs/BuffManageFishGame.h"
#include "movement/input/SPLogicBase.h"
#include "movement/speed/SpeedControllerEnemy.h"
#include "platform/content/Schema.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "roles/stats/ValueLogicSystem.h"

namespace fathom {
namespace {

constexpr float kChillLingers = 2.0f;  // seconds after each pulse

}  // namespace

FATHOM_REGISTER(BuffMonoFishMainRole);

void BuffMonoFishMainRole::OnCreated() {
  BuffMonoFishGameCommon::OnCreated();
  if (const auto manager = BuffManageFishGame::kInstance()) manager->MainRoleBuffMono = this;
  // ChangeBonus writes the water pressure through this reference, so it has to be found before the
  // first such buff starts.
  MyMainRoleSceneRunningTimeInfo = GetObject().Find<MainRoleSceneRunningTimeInfo>();
}

Ref<HPLogic_MainRoleFish> BuffMonoFishMainRole::MyHPLogicMainRole() const {
  return MyHPLogic.As<HPLogic_MainRoleFish>();
}

bool BuffMonoFishMainRole::OnInvokeMyFunction(const BuffUnitBase& unit, E_CALL_TYPE call) {
  if (!BuffMonoFishGameCommon::OnInvokeMyFunction(unit, call)) return false;

  const cBuffDebuffIniDataUnit& row = *unit.MyBuffIniUnit;
  // Intervals are split off first, so the branch below sees only starts and ends, and a bonus row
  // that pulses is not mistaken for one that ends.
  if (call == E_CALL_TYPE::E_CALL_TYPE_INTERVAL) {
    if (const auto* aura = row.Convert2T<cBuffUnitIniColdIce>()) Chill(*aura);
  } else if (row.Convert2T<BonusBuff>()) {
    ChangeBonus(unit, call == E_CALL_TYPE::E_CALL_TYPE_START);
  }
  return true;
}

void BuffMonoFishMainRole::ChangeBonus(const BuffUnitBase& unit, bool starting) {
  // A bonus of 20 gives +20 at the start and -20 at the end. Two units of the same buff add 40,
  // and each takes back its own 20.
  const float change = starting ? BonusOf(unit) : -BonusOf(unit);
  ValueLogicSystem& stats = *ValueLogicSystem::KInstance();
  switch (unit.MyBuffIniUnit->MyBuffType()) {
    case BUFF_TYPE_FISH_GAME_cBuffUnitIniAddMaxHP:
      stats.ChangeUHP(change);
      // The total has to change first, because the new maximum is read from it. A start refills
      // health, and an end adjusts the current value instead.
      MyHPLogic->ChangeMyMaxHP(ToInt(stats.HP()), /*refull=*/starting, /*announce=*/true, /*adjustCurrent=*/!starting);
      return Announce<E_BuffAddMaxHP>(change);
    case BUFF_TYPE_FISH_GAME_cBuffUnitIniUHPWI:
      if (!MyHPLogicMainRole()) return;
      stats.ChangeUHPWI(change);
      return Announce<E_BuffUHPWIAddjustedAddedOrRemoved>(change);
    case BUFF_TYPE_FISH_GAME_cBuffUnitIniUSPW: stats.ChangeUSPW(change); return Announce<E_BuffUSPWChanged>(change);
    case BUFF_TYPE_FISH_GAME_cBuffUnitIniUSP:
      stats.ChangeUSP(change);
      MySPLogic->SetSPMaxValue(stats.SP(), /*refill=*/starting, /*announce=*/true);
      return Announce<E_BuffUSPChanged>(change);
    case BUFF_TYPE_FISH_GAME_cBuffUnitIniUReSP: stats.ChangeUReSP(change); return Announce<E_BuffUReSPChanged>(change);
    case BUFF_TYPE_FISH_GAME_cBuffUnitIniHPUHeal:
      stats.ChangeUHeal(change);
      return Announce<E_BuffUhealChanged>(change);
    case BUFF_TYPE_FISH_GAME_cBuffUnitIniUSPD: stats.ChangeUSPD(change); return Announce<E_BuffUSPDChanged>(change);
    case BUFF_TYPE_FISH_GAME_cBuffUnitIniUSPDM: stats.ChangeUSPDM(change); return Announce<E_BuffUSPDMChanged>(change);
    case BUFF_TYPE_FISH_GAME_cBuffUnitIniWaterPressureAddjustment:
      MyMainRoleSceneRunningTimeInfo->BuffWaterPressureHPWDlt += change;
      return Announce<E_BuffWaterPressureHPWChanged>(change);
    // Other bonus kinds change nothing and announce nothing, yet the call still counts as handled.
    default: return;
  }
}

void BuffMonoFishMainRole::Chill(const cBuffUnitIniColdIce& aura) {
  SpeedControllerEnemy::SRefreshNewSpeedAddedByAddjust(aura.BuffIniID, aura.fDistanceLimit, aura.fValue, &GetObject(),
                                                       kChillLingers);
}

}  // namespace fathom
