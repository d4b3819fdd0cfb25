// How the player's fish comes into a run.

#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "app/events/MainRoleEvents.h"
#include "app/events/RoleEvents.h"
#include "foundation/ContentNames.h"
#include "meta/cards/CardLogicRunningInfo.h"
#include "movement/input/SPLogicBase.h"
#include "movement/speed/SpeedControllerMainPlayer.h"
#include "movement/water/RoleWaterPressureHoster.h"
#include "platform/audio/SoundListener.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/effects/MainPlayerTransEffectHostsLogic.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleManager.h"
#include "roles/stats/ValueLogicSystem.h"

namespace fathom {

FATHOM_REGISTER(MainRoleSceneRunningTimeInfo);

void MainRoleSceneRunningTimeInfo::Describe(Schema<MainRoleSceneRunningTimeInfo>& schema) {
  using Self = MainRoleSceneRunningTimeInfo;
  schema.Field("MyRoleID", &Self::MyRoleID).Defines(kFishId);
  schema.Field("fBoardcastHPWTimeInterval", &Self::fBoardcastHPWTimeInterval);
  schema.Field("RLVToSwallowAbilityLevelConversionfactor", &Self::RLVToSwallowAbilityLevelConversionfactor);
  schema.Field("changeTran", &Self::changeTran);
  schema.Field("kLevelUpBodyChangeLen", &Self::kLevelUpBodyChangeLen);
  schema.Field("kLevelUpBodyChangeEnlarge", &Self::kLevelUpBodyChangeEnlarge);
  schema.Field("kLevelUpBodyChangeDelay", &Self::kLevelUpBodyChangeDelay);
  schema.Field("kLevelUpBodyChangeShakeNum", &Self::kLevelUpBodyChangeShakeNum);
  schema.Field("kLevelUpEffectNameList", &Self::kLevelUpEffectNameList).Names(kEffect);
  schema.Field("kLevelUpSwitchFristTimeLen", &Self::kLevelUpSwitchFristTimeLen);
  schema.Field("kLevelUpSwitchSecondTimeLen", &Self::kLevelUpSwitchSecondTimeLen);
  schema.Field("kLevelUpSwitchThridTimeLen", &Self::kLevelUpSwitchThridTimeLen);
  schema.Field("kLevelUpSwitchValue", &Self::kLevelUpSwitchValue);
  schema.Field("bUseAlchemySwitchInvincible", &Self::bUseAlchemySwitchInvincible);
  schema.Field("bUseRandomBornFun", &Self::bUseRandomBornFun);
  schema.Field("bornMapType", &Self::bornMapType);
  schema.Field("bSupportBornPosRandom", &Self::bSupportBornPosRandom);
  schema.Field("bBixedBornPosIndex", &Self::bBixedBornPosIndex);
  schema.Field("MainRoleModelChangeUnits", &Self::MainRoleModelChangeUnits);
  schema.Field("treasureBoxPickUpTrigger", &Self::treasureBoxPickUpTrigger);
  // The checks below read the values of the fish itself, so they wait until the schema reports
  // that it is complete.
  if (!schema.Complete()) return;
  const Self& self = schema.Self();
  // The run state keeps these of its fish at its birth, and leans on each of them through the run.
  const Object& fish = self.GetObject();
  schema.Needs(static_cast<bool>(fish.Find<HPLogic_MainRoleFish>()), "an HPLogic_MainRoleFish");
  schema.Needs(static_cast<bool>(fish.Find<RoleEatAttackLogic>()), "a RoleEatAttackLogic");
  schema.Needs(static_cast<bool>(fish.Find<RoleAttackedTargetUnitAgent>()), "a RoleAttackedTargetUnitAgent");
  if (const auto lacking = LacksAvatarSet(self.GetObject(), self.MainRoleModelChangeUnits)) {
    schema.Needs(false, *lacking);
  }
}

void MainRoleSceneRunningTimeInfo::OnCreated() {
  // The neighbours are looked up before the handlers are registered, because those handlers work
  // through the references that the lookup fills.
  OnInitCompent();
  OnInitEvent();
}

// A neighbour that the fish lacks leaves its reference empty. The effects host, the avatar
// control, the audio listener and the water pressure hoster are optional: the code that uses them
// tests for them and skips its step when they are absent.
void MainRoleSceneRunningTimeInfo::OnInitCompent() {
  const Object& fish = GetObject();
  MyRoleEatAttackLogic = fish.Find<RoleEatAttackLogic>();
  MySpeedController = fish.Find<SpeedControllerMainPlayer>();
  MyHPLogic = fish.Find<HPLogic_MainRoleFish>();
  MyRoleAttackedTargetUnitAgent = fish.Find<RoleAttackedTargetUnitAgent>();
  MyMainPlayerTransEffectHostsLogic = fish.Find<MainPlayerTransEffectHostsLogic>();
  MySPLogicBase = fish.Find<SPLogicBase>();
  MyMainRoleAvataControlBase = fish.Find<MainRoleAvataControlBase>();
  MyAudioListener = fish.Find<SoundListener>();
  MyRoleWaterPressureHosterMain = fish.Find<RoleWaterPressureHosterMain>();
}

void MainRoleSceneRunningTimeInfo::OnInitEvent() {
  using Self = MainRoleSceneRunningTimeInfo;
  AddRegeistID(&Self::OnEatEnemies);
  AddRegeistID(&Self::OnMainRoleRankUP);
  // The event type is spelled out here and for the end of the alchemy time because those two
  // handlers take no parameter from which it could be deduced.
  AddRegeistID<E_MainRoleRankUPFinish>(&Self::OnMainRoleRankUPFinish);
  AddRegeistID(&Self::OnOpenAlchemySwitch);
  AddRegeistID<E_EndAlchemyTime>(&Self::OnEndAlchemyTime);
  AddRegeistID(&Self::OnMainRoleFishReLiveOrDeath);
}

// The order matters to listeners. The fish has its place, look and stats before the instance is
// published, and the instance is published before the load is announced, so a handler of
// E_MainRoleFishLoadFinish can already reach a finished fish through MainRoleInfo().
void MainRoleSceneRunningTimeInfo::OnStarted() {
  OnInitBorn();
  OnInitData();
  PublishInstance();
  EventManager::Call(E_MainRoleFishLoadFinish{});
  Log::Warning("角色初始化完成");
  // Without a current card no icon is announced, and the birth is complete all the same.
  if (const auto card = MainRoleManager::KInstance()->CurrentMainRoleCardRunningInfo()) {
    EventManager::Call(E_MainRoleHeadICON{card->MyCardUnitData->cardIconName});
  }
}

void MainRoleSceneRunningTimeInfo::OnInitBorn() {
  // The affixes come first: the rank, and so the look and every stat, may depend on them.
  MainRoleManager::KInstance()->OnInitMainRoleAdditionAffixUnits();
  OnInitBornPos();
  // The look that belongs to the current rank is applied first, and the model choice held by the
  // manager is handed over after it. Both need the avatar control that OnInitCompent looked up.
  OnInitMainRoleAvataControl();
  OnInitBornModel();
}

void MainRoleSceneRunningTimeInfo::OnInitBornPos() {
  if (bUseRandomBornFun) FindBornPos();
}

void MainRoleSceneRunningTimeInfo::FindBornPos() {
  const Ref<MapLogicUnit> map = MapLogicUnit::Find(bornMapType);
  // No message is needed here, since MapLogicUnit::Find has already logged which of its lookups
  // failed. The fish then keeps the position it was made at.
  if (!map) return;
  // The fixed index counts only while random birth is switched off. Either way the result may be
  // null, as when the map has no birth points, and the position is then left alone.
  const auto point = bSupportBornPosRandom ? map->GetBornPointByRandom() : map->GetFixedBornPoint(bBixedBornPosIndex);
  if (!point) return Log::Error("获取出生点错误！！！");
  GetObject().SetPosition(point->Position());
}

void MainRoleSceneRunningTimeInfo::OnInitBornModel() {
  if (!MyMainRoleAvataControlBase) return;
  const auto& choice = MainRoleManager::KInstance()->KMainRoleModelChangeTargetParameter();
  // When no choice was made, a default-constructed parameter is passed on, so SetBornAvata is
  // called in both cases.
  MyMainRoleAvataControlBase->SetBornAvata(choice.value_or(MainRoleModelChangeTargetParameter{}));
}

void MainRoleSceneRunningTimeInfo::OnInitData() {
  // Hunger is computed from this time in HPW, so the count has to start at zero with the run.
  kMyAliveTimeLen = 0;
  SetMyHP(-1);
  InitAttack();
  OnInitLevel();
  OnInitSP();
  OnInitSpeedControl();
}

void MainRoleSceneRunningTimeInfo::SetMyHP(int current) {
  if (!MyHPLogic) return Log::Error("MyHPLogic 为null");
  // With this flag set the HP logic is left to fill itself, and the maximum from the stat formulas
  // is not applied here.
  if (MyHPLogic->bAutoResetMyHPWhenOnEnable) return;
  const int max = ToInt(ValueLogicSystem::KInstance()->HP());
  // A maximum of zero or less is refused with a warning, and the HP logic keeps whatever it held
  // before.
  if (max <= 0) return Log::Warning("HP数值初始化错误！！！");
  MyHPLogic->ResetMyHPInfo(max, current, false);
}

void MainRoleSceneRunningTimeInfo::InitAttack() {
  if (!MyRoleEatAttackLogic) return Log::Error("RoleEatAttackLogic初始化错误！！！");
  // The eat logic gets a function and not a number, so each call reads the attack value afresh and
  // later stat changes count without another init.
  MyRoleEatAttackLogic->pFunGetMyAttackValueABS = [self = Ref(this)] { return self->GetMyAttackValue(); };
}

void MainRoleSceneRunningTimeInfo::OnInitLevel() {
  if (MyRoleEatAttackLogic) {
    // The level is handed over twice: as a function to be asked again later, and just below as a
    // starting value for the field.
    MyRoleEatAttackLogic->GetMySwallowAbilityLevel = [self = Ref(this)] { return self->SetMySwallowAbilityLevel(); };
    MyRoleEatAttackLogic->iSwallowAbilityLevel = SetMySwallowAbilityLevel();
  }
  OnInitBodySize();
}

void MainRoleSceneRunningTimeInfo::OnInitBodySize() {
  if (!changeTran) return;
  // The unscaled size is stored before the first growth is applied. Later rank-ups multiply this
  // stored size, so taking it after the scaling would count the birth rank's growth twice. With a
  // scale of 1 and a BodyChangePer of 0.2, initScale stays 1 while the node goes to 1.2.
  initScale = changeTran->LocalScale();
  const RankUnit* rank = RoleLevelManager::KInstance()->CurrentRankUnit();
  if (rank) changeTran->SetLocalScale(initScale * (1 + rank->BodyChangePer));
}

void MainRoleSceneRunningTimeInfo::OnInitSP() {
  if (!MySPLogicBase) return Log::Error("SPLogicBase初始化错误！！！");
  const float max = ValueLogicSystem::KInstance()->SP();
  // A maximum of zero or less leaves the SP logic without its init, and so without the two
  // functions below. CurrentSPPer also divides by the maximum.
  if (max <= 0) return Log::Warning("SP数值初始化错误！！！");
  const Ref self = this;
  // Both rates are read through functions at the time of the call, as with the attack value.
  MySPLogicBase->OnInitSPValue(
      max, [self] { return self->BReSP(); }, [self] { return self->BSPW(); });
}

void MainRoleSceneRunningTimeInfo::OnInitSpeedControl() {
  // MainRoleRankUPSpeedGain uses the controller without a test of its own, so this check has to
  // come before it. Without a rank unit no bonus is set.
  if (!MySpeedController) return Log::Error("SpeedControllerBase初始化失败！！！");
  if (const RankUnit* rank = RoleLevelManager::KInstance()->CurrentRankUnit())
    MainRoleRankUPSpeedGain(rank->RankSpeedPer);
}

}  // namespace fathom
