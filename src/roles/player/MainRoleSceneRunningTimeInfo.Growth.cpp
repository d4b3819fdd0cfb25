// What a rank-up and its alchemy time do to the player's fish.

#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "app/events/MainRoleEvents.h"
#include "foundation/containers/Rows.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "movement/input/SPLogicBase.h"
#include "movement/speed/SpeedControllerMainPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/Layers.h"
#include "platform/tween/Tween.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/effects/MainPlayerTransEffectHostsLogic.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/stats/ValueLogicSystem.h"

namespace fathom {

void MainRoleSceneRunningTimeInfo::OnMainRoleRankUP(const E_MainRoleRankUP& event) {
  // Ranks count from 1 here and list rows from 0, so rank 1 takes row 0. With three names, rank 5
  // asks for row 4 and gets the last one. The effect plays even if the event carries no rank unit,
  // while everything after that test is skipped.
  PlayLevelUpEffect(event.CurrenRank - 1);
  const RankUnit* rank = event.CurrentRankUnit;
  if (!rank) return;
  MainRoleBodySizeChangeWhenLevelUp(rank->BodyChangePer);
  MainRoleRankUPSpeedGain(rank->RankSpeedPer);
  // The protection and the unlimited SP start with the rank-up itself, ahead of the alchemy time,
  // and last until OnEndAlchemyTime withdraws them.
  BeginRankUpBlessing();
  PlayLevelUpRanderEffect();
}

void MainRoleSceneRunningTimeInfo::PlayLevelUpEffect(int index) {
  const std::string* name = RowAtOrLast(kLevelUpEffectNameList, index);
  if (!name) return;
  EffectsManager::CreateEffect(*name, &GetObject(), GetObject().Position(), Vec3(1), Vec3(0), Layers::Index("Default"));
}

void MainRoleSceneRunningTimeInfo::MainRoleBodySizeChangeWhenLevelUp(float growth) {
  if (!changeTran) return Log::Error("没有找到主角的缩放节点");
  EventManager::Call(E_MainRoleModelScallChangedByLevelUp{1 + growth});

  // Growth is measured from the birth size and not from the current one, so ranks do not compound.
  // With an initScale of 1, a growth of 0.2 gives 1.2 and a later growth of 0.5 gives 1.5, not
  // 1.8.
  const Vec3 size = initScale * (1 + growth);
  // The whole length is shared out among the pulses: 1 second over 3 pulses is about 0.33 seconds
  // each. The cast keeps the fraction, and the count must not be 0.
  const float pulse = kLevelUpBodyChangeLen / static_cast<float>(kLevelUpBodyChangeShakeNum);
  // The tween swings between the present size and the enlarged one, 2.4 for a new size of 1.2 with
  // the default factor of 2. Neither end is the new size, which is why the completion step sets
  // it.
  Tween::Scale(*changeTran, size * kLevelUpBodyChangeEnlarge, pulse)
      .Delay(kLevelUpBodyChangeDelay)
      .Yoyo(kLevelUpBodyChangeShakeNum)
      .OnComplete(this, [this, size] { changeTran->SetLocalScale(size); });
}

void MainRoleSceneRunningTimeInfo::MainRoleRankUPSpeedGain(float bonus) { MySpeedController->SetLvSPD(bonus); }

void MainRoleSceneRunningTimeInfo::PlayLevelUpRanderEffect() {
  if (!MyMainPlayerTransEffectHostsLogic) return;
  MyMainPlayerTransEffectHostsLogic->OpenLevelupSwitchEffect(kLevelUpSwitchValue, kLevelUpSwitchFristTimeLen);
  const auto fade = [this] {
    MyMainPlayerTransEffectHostsLogic->OpenLevelupSwitchEffect(0, kLevelUpSwitchThridTimeLen);
  };
  // With the default times the glow reaches its peak after 0.5 seconds, holds it until 1 second
  // and is gone at 1.5. The wait counts from the start of the rise, so it should not be shorter
  // than the rise.
  UT_Helper::SequenceSingleOP(this, fade, kLevelUpSwitchSecondTimeLen);
}

// Size and speed change when the rank-up begins. The maxima and the look follow only here, at its
// end.
void MainRoleSceneRunningTimeInfo::OnMainRoleRankUPFinish() {
  MaxSPUp();
  MaxHPUp();
  if (const RankUnit* rank = RoleLevelManager::KInstance()->CurrentRankUnit()) ChangeMyAvata(rank->RankLV);
}

int MainRoleSceneRunningTimeInfo::MaxHPUp() {
  const int max = ToInt(ValueLogicSystem::KInstance()->HP());
  MyHPLogic->ChangeMyMaxHP(max, /*refull=*/false, /*announce=*/true, /*adjustCurrent=*/false);
  return max;
}

float MainRoleSceneRunningTimeInfo::MaxSPUp() {
  const float max = ValueLogicSystem::KInstance()->SP();
  MySPLogicBase->SetSPMaxValue(max, /*refill=*/true, /*announce=*/true);
  return max;
}

void MainRoleSceneRunningTimeInfo::ChangeMyAvata(int level) {
  // A level beyond the number of rows keeps the present look without a message. With three rows,
  // level 4 stops here, whereas level 2 missing among three rows is logged as an error below.
  if (std::ssize(MainRoleModelChangeUnits) < level || !MyMainRoleAvataControlBase) return;
  const auto* row = FindRow(MainRoleModelChangeUnits, &MainRoleAvataControlUnit::MainRoleLv, level);
  if (!row) return Log::Error("换装配置错误！！！没有该等级的配置：{}", level);
  MyMainRoleAvataControlBase->SetAvataByLevelIn(row->AvataControlListWrapperID, level);
}

void MainRoleSceneRunningTimeInfo::BeginRankUpBlessing() {
  if (bUseAlchemySwitchInvincible) SetInvincible(Protection::kRankUp, true);
  MySPLogicBase->OpenUnlimitedSPState();
}

void MainRoleSceneRunningTimeInfo::OnOpenAlchemySwitch(const E_OpenAlchemyTime& event) {
  AlchemySwitch = true;
  BeginRankUpBlessing();  // again, as the last rank's alchemy time may have ended since the rank-up
  if (bUseAlchemySwitchInvincible && MyMainPlayerTransEffectHostsLogic)
    MyMainPlayerTransEffectHostsLogic->OpenInvincibleSwitchEffect(event.Duration);
}

void MainRoleSceneRunningTimeInfo::OnEndAlchemyTime() {
  AlchemySwitch = false;
  // Unlimited SP was granted whatever the invincibility setting, so it is withdrawn before that
  // setting is tested.
  MySPLogicBase->CloseUnlimitedSPState();
  if (!bUseAlchemySwitchInvincible) return;
  SetInvincible(Protection::kRankUp, false);
  if (!MyMainPlayerTransEffectHostsLogic) return;
  MyMainPlayerTransEffectHostsLogic->CloseInvincibleSwitchEffect();
  // A revival's protection may outlast the alchemy time. Its outline is opened again after the
  // close above, so the fish still shows that it is protected. EndRevivalProtection does the same
  // the other way round.
  if (revivalProtection_.IsRunning()) MyMainPlayerTransEffectHostsLogic->OpenInvincibleOutlina();
}

}  // namespace fathom
