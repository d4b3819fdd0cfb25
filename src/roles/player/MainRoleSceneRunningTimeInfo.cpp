/*
 * Runs the fish's life from frame to frame: each update drains HP, reports on water pressure at
 * intervals, and then tests for death and low HP. A death is announced with the revivals left and
 * their price, and the answer returns as an event that leads to Resurrection or to GiveUp.
 * Deathing ties these together, since it halts the drain until a revival clears it. Protection is
 * kept by reason, so a revival and a rank-up can overlap without one ending the other's cover.
 */
#include "roles/player/MainRoleSceneRunningTimeInfo.h"

#include <algorithm>

#include "app/events/MainRoleEvents.h"
#include "app/events/RoleEvents.h"
#include "enemies/state/EnemySceneRunningTimeInfo.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "movement/input/SPLogicBase.h"
#include "movement/water/RoleWaterPressureHoster.h"
#include "platform/audio/SoundListener.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/effects/MainPlayerTransEffectHostsLogic.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleManager.h"
#include "roles/stats/ValueLogicSystem.h"

namespace fathom {
namespace {

// Pressure at or below this counts as none, so a tiny remainder neither drains HP nor raises the
// hurt flag.
constexpr float kLeastPressureDrain = 0.0001f;

float CountHeal(const EnemySceneRunningTimeInfo& enemy) {
  // The fraction is cut off for each enemy before the sum: two enemies worth 1.9 each heal 2, not
  // 3.
  return std::trunc(ValueLogicSystem::KInstance()->Heal(enemy.MyValueLogic()));
}

}  // namespace

int MainRoleSceneRunningTimeInfo::MyCurrentHP() const { return MyHPLogic->CurrentHPInt(); }
int MainRoleSceneRunningTimeInfo::MyMaxHP() const { return MyHPLogic->iIniMaxHP; }
float MainRoleSceneRunningTimeInfo::CurrentHPPer() const { return MyHPLogic->CurrentHPPer(); }
bool MainRoleSceneRunningTimeInfo::Death() const { return MyHPLogic->DeadAlready(); }
float MainRoleSceneRunningTimeInfo::MyCurrentSP() const { return MySPLogicBase->CurrentSP(); }
float MainRoleSceneRunningTimeInfo::MyMaxSP() const { return MySPLogicBase->MaxSP(); }
bool MainRoleSceneRunningTimeInfo::SPFull() const { return MySPLogicBase->SPFull(); }
int MainRoleSceneRunningTimeInfo::MyRankLv() const { return RoleLevelManager::KInstance()->MainRoleRank() + 1; }
float MainRoleSceneRunningTimeInfo::GetMyAttackValue() const { return ValueLogicSystem::KInstance()->ATK(); }
float MainRoleSceneRunningTimeInfo::BReSP() const { return ValueLogicSystem::KInstance()->ReSP(); }
float MainRoleSceneRunningTimeInfo::BSPW() const { return ValueLogicSystem::KInstance()->SPW(); }

// Sets nothing, despite its name: it works out the level and returns it. Logic rank 3 with the
// default factor of 10 gives 30.
int MainRoleSceneRunningTimeInfo::SetMySwallowAbilityLevel() const {
  return RoleLevelManager::KInstance()->CurrentLogicRankLV() * RLVToSwallowAbilityLevelConversionfactor;
}

float MainRoleSceneRunningTimeInfo::EndangeredStateOpenHPPer() const {
  // Without an effects host the threshold is 0, so a fish with HP left does not count as
  // endangered.
  return MyMainPlayerTransEffectHostsLogic ? MyMainPlayerTransEffectHostsLogic->bEndangeredStateOpenHPPer : 0;
}

float MainRoleSceneRunningTimeInfo::NearDeathStateOpenHPPer() const {
  return MyMainPlayerTransEffectHostsLogic ? MyMainPlayerTransEffectHostsLogic->bNearDeathStateOpenHPPer : 0;
}

void MainRoleSceneRunningTimeInfo::OnFrameUpdate() {
  kMyAliveTimeLen += Time::Delta();
  if (MyHPLogic && !Deathing) OnLoopHPChange();
}

void MainRoleSceneRunningTimeInfo::OnLoopHPChange() {
  // The drain is computed with the flag set, which refreshes SuffWaterPressureHurt before the
  // report below sends it.
  MyHPLogic->OnUpdateBloodLoss(HPW(true));

  fBoardcastHPWTimeIntervalLast -= Time::Delta();
  // The countdown starts at -1, so the first frame reports at once and later reports follow at the
  // set interval.
  if (fBoardcastHPWTimeIntervalLast < 0) {
    fBoardcastHPWTimeIntervalLast = fBoardcastHPWTimeInterval;
    EventManager::Call(E_MainRoleSuffWaterPressureHurt{SuffWaterPressureHurt});
  }

  // Tested after the drain, so a fish that starves dies in the same frame. The return keeps the
  // low-HP effects from opening on a dead fish.
  if (Death()) return OnDeath();
  const bool low = CurrentHPPer() <= EndangeredStateOpenHPPer();
  // Effects are switched only when the state changes, not on every frame spent at low HP.
  if (low != EndangeredIng) low ? OpenEndangeredEffect() : CloseEndangeredEffect();
}

float MainRoleSceneRunningTimeInfo::HPW(bool setFlag) {
  const float hunger = ValueLogicSystem::KInstance()->HPW(kMyAliveTimeLen);
  float pressure = 0;
  if (const auto& depth = MyRoleWaterPressureHosterMain) {
    // Pressure is a share of hunger plus a fixed amount, scaled by buffs. With hunger 2, a share
    // of 0.5 and an amount of 1 it is 2; a buff value of 0.5 makes it 3, and the whole drain 5.
    pressure = hunger * depth->WaterPressureByAddedPer() + depth->WaterPressureByAddedValue();
    pressure *= 1 + BuffWaterPressureHPWDlt;
  }
  const bool crushed = pressure > kLeastPressureDrain;
  if (setFlag) SuffWaterPressureHurt = crushed;
  HPWValue = crushed ? hunger + pressure : hunger;
  // The raw value stays in HPWValue, but callers get no less than 0, so a negative drain never
  // heals.
  return std::max(HPWValue, 0.0f);
}

void MainRoleSceneRunningTimeInfo::OpenEndangeredEffect() {
  // Set even without an effects host, or the frame loop would call this again each frame.
  EndangeredIng = true;
  if (!MyMainPlayerTransEffectHostsLogic) return;
  MyMainPlayerTransEffectHostsLogic->OpenEndangeredEffect();
  MyMainPlayerTransEffectHostsLogic->PlayLowHPSoundEffect();
}

void MainRoleSceneRunningTimeInfo::CloseEndangeredEffect() {
  EndangeredIng = false;
  if (!MyMainPlayerTransEffectHostsLogic) return;
  MyMainPlayerTransEffectHostsLogic->CloseEndangeredEffect();
  MyMainPlayerTransEffectHostsLogic->StopLowHPSoundEffect();
}

void MainRoleSceneRunningTimeInfo::OnEatEnemies(const E_EnemiesEaten& meal) {
  if (!MyHPLogic || meal.enemySceneRunningTimeInfos.empty()) return;
  float heal = 0;
  for (const auto& enemy : meal.enemySceneRunningTimeInfos) heal += CountHeal(*enemy);
  MyHPLogic->ChangeCurrentHP(heal, false, true);
}

void MainRoleSceneRunningTimeInfo::OnDeath() {
  // Set before the announcement, so that an answer arriving during the call can clear it without
  // being overwritten.
  Deathing = true;
  CloseEndangeredEffect();
  EventManager::Call(E_MainRoleFishOnDeathing{LeveResurrectionTimes(), ResurrectionExpend()});
}

int MainRoleSceneRunningTimeInfo::ICanResurrectionLimit() const {
  const auto manager = MainRoleManager::KInstance();
  return manager ? manager->iCanResurrectionLimit : 0;
}

int MainRoleSceneRunningTimeInfo::ResurrectionExpend() const {
  // This return also covers a missing manager, whose limit reads as 0, so the line below can use
  // the manager untested. The number of revivals already used is the index, so the first one asks
  // for index 0.
  if (LeveResurrectionTimes() <= 0) return kPriceless;
  return MainRoleManager::KInstance()->GetResurrectionExpendByIndex(ResurrectionedTimes);
}

void MainRoleSceneRunningTimeInfo::OnMainRoleFishReLiveOrDeath(const E_MainRoleFishReLiveOrDeath& answer) {
  if (!answer.ReLiveOrDeath) return GiveUp(answer.Delay);
  Resurrection();
  Log::Warning("爷又站起来了！！！ 爷是无敌的！！！啊哈哈哈！！！");
}

void MainRoleSceneRunningTimeInfo::Resurrection() {
  Deathing = false;
  MyHPLogic->SetCurrentHP2(MyMaxHP(), true);
  MySPLogicBase->ChangeCurrentSP(MyMaxSP());
  SetInvincible(Protection::kRevival, true);
  ++ResurrectionedTimes;

  const float seconds = MainRoleManager::KInstance()->ResurrectionedInvincibleTimeLen;
  if (MyMainPlayerTransEffectHostsLogic) {
    MyMainPlayerTransEffectHostsLogic->PlayResurrectionEffect();
    MyMainPlayerTransEffectHostsLogic->OpenResurrectionInvincibleSwitchEffect(seconds);
  }
  // A timer left from an earlier revival would otherwise end the new protection too soon.
  revivalProtection_.Kill();
  revivalProtection_ = UT_Helper::SequenceSingleOP(
      this, [this] { EndRevivalProtection(); }, seconds);
}

void MainRoleSceneRunningTimeInfo::EndRevivalProtection() {
  SetInvincible(Protection::kRevival, false);
  if (!MyMainPlayerTransEffectHostsLogic) return;
  MyMainPlayerTransEffectHostsLogic->CloseResurrectionInvincibleSwitchEffect();
  // If rank-up protection is still running, its outline is shown again after the close above.
  if (AlchemySwitch && bUseAlchemySwitchInvincible && !Deathing)
    MyMainPlayerTransEffectHostsLogic->OpenInvincibleOutlina();
}

void MainRoleSceneRunningTimeInfo::SetInvincible(Protection reason, bool on) {
  RoleEatAttackLogic& logic = *MyRoleEatAttackLogic;
  logic.SetProtection(reason, on);
  // The HP logic's mode is derived from both reasons each time. If revival protection ends during
  // the alchemy time, kRankUp still holds and the mode stays on.
  MyHPLogic->InvincibleMode = logic.HasProtection(Protection::kRevival) || logic.HasProtection(Protection::kRankUp);
}

void MainRoleSceneRunningTimeInfo::GiveUp(float delay) {
  MyRoleEatAttackLogic->SetProtection(Protection::kFinalDeath, true);
  // After OnDeath this is already done. The block serves a fish that is given up while still
  // alive: it closes what is showing and stops the drain.
  if (!Deathing) {
    if (AlchemySwitch && MyMainPlayerTransEffectHostsLogic)
      MyMainPlayerTransEffectHostsLogic->CloseInvincibleSwitchEffect();
    if (EndangeredIng) CloseEndangeredEffect();
    Deathing = true;
  }
  UT_Helper::SequenceSingleOP(
      this, [this] { Dissolve(); }, delay);
  if (MyAudioListener) MyAudioListener->SetEnabled(false);
  Log::Warning("天命如此！！！");
}

void MainRoleSceneRunningTimeInfo::Dissolve() {
  const float seconds =
      MyMainPlayerTransEffectHostsLogic ? MyMainPlayerTransEffectHostsLogic->PlayDissolveSwitchEffect() : 0;
  // Without an effects host, or with an effect of no length, the fish is not switched off here.
  // Past this line the host is known to exist.
  if (seconds <= 0) return;
  After(seconds, [this] {
    MyMainPlayerTransEffectHostsLogic->StopDissolveSwitchEffect();
    GetObject().SetActive(false);
  });
}

}  // namespace fathom
