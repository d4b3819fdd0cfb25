#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "roles/appearance/MainRoleAvataControlBase.h"
#include "roles/player/MapLogicUnit.h"
#include "roles/stats/RoleRunningInfoCommon.h"

namespace fathom {

class HPLogic_MainRoleFish;
class MainPlayerTransEffectHostsLogic;
class RoleAttackedTargetUnitAgent;
class RoleWaterPressureHosterMain;
class SPLogicBase;
class SoundListener;
class SpeedControllerMainPlayer;
enum class Protection : std::uint8_t;
struct E_EnemiesEaten;
struct E_MainRoleFishReLiveOrDeath;
struct E_MainRoleRankUP;
struct E_OpenAlchemyTime;

/// The life of the player's fish in a run. It gives the fish its stats and its place at birth, starves it, heals it
/// for its meals, grows it with each rank, and sees it through death, revival and the end.
class MainRoleSceneRunningTimeInfo : public RoleRunningInfoCommon, public Singleton<MainRoleSceneRunningTimeInfo> {
 public:
  /// The price of a revival when none is left.
  static constexpr int kPriceless = 999999999;

  static void Describe(Schema<MainRoleSceneRunningTimeInfo>& schema);

  /// None until the fish has started.
  static Ref<MainRoleSceneRunningTimeInfo> MainRoleInfo() { return kInstance(); }

  int MyCurrentHP() const;
  int MyMaxHP() const;
  float CurrentHPPer() const;
  bool Death() const;
  float MyCurrentSP() const;
  float MyMaxSP() const;
  float CurrentSPPer() const { return MyCurrentSP() / MyMaxSP(); }
  bool SPFull() const;
  int MyRankLv() const override;
  /// Seconds since the fish started, those spent dying included.
  float AliveTimeLen() const { return kMyAliveTimeLen; }

  // The shares of HP at which the fish counts as endangered, and as near death.
  float EndangeredStateOpenHPPer() const;
  float NearDeathStateOpenHPPer() const;

  // The stats that the eat logic and the SP logic ask for.
  float GetMyAttackValue() const;
  int SetMySwallowAbilityLevel() const;
  float BReSP() const;
  float BSPW() const;

  /// The HP lost in a second to hunger and water pressure. With `setFlag` it also updates `SuffWaterPressureHurt`.
  float HPW(bool setFlag);

  int ICanResurrectionLimit() const;
  int LeveResurrectionTimes() const { return ICanResurrectionLimit() - ResurrectionedTimes; }
  /// The price of the next revival, in dragon crystals.
  int ResurrectionExpend() const;
  /// Refills HP and SP, and makes the fish untouchable for a moment.
  void Resurrection();

  // Each takes over its maximum from the stat formulas and gives it. Only SP is refilled.
  int MaxHPUp();
  float MaxSPUp();

  void MainRoleRankUPSpeedGain(float bonus);
  void ChangeMyAvata(int level);

  int MyRoleID = 0;  // its card's id
  int RLVToSwallowAbilityLevelConversionfactor = 10;
  Ref<Object> treasureBoxPickUpTrigger;

  // Its neighbours on the fish's root.
  Ref<SpeedControllerMainPlayer> MySpeedController;
  Ref<HPLogic_MainRoleFish> MyHPLogic;
  Ref<RoleAttackedTargetUnitAgent> MyRoleAttackedTargetUnitAgent;
  Ref<MainPlayerTransEffectHostsLogic> MyMainPlayerTransEffectHostsLogic;
  Ref<SPLogicBase> MySPLogicBase;
  Ref<MainRoleAvataControlBase> MyMainRoleAvataControlBase;
  Ref<SoundListener> MyAudioListener;
  Ref<RoleWaterPressureHosterMain> MyRoleWaterPressureHosterMain;

  float kMyAliveTimeLen = 0;
  bool SuffWaterPressureHurt = false;
  float BuffWaterPressureHPWDlt = 0;  // the share by which buffs raise the pressure's drain
  float HPWValue = 0;                 // the latest drain, which unlike `HPW` may be negative
  bool Deathing = false;              // dying or dead
  bool EndangeredIng = false;
  bool AlchemySwitch = false;
  int ResurrectionedTimes = 0;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrameUpdate() override;

  // Birth.
  void OnInitCompent();
  void OnInitEvent();
  void OnInitBorn();
  void OnInitBornPos();
  void FindBornPos();
  void OnInitMainRoleAvataControl() { ChangeMyAvata(MyRankLv()); }
  void OnInitBornModel();
  void OnInitData();
  void SetMyHP(int current);
  void InitAttack();
  void OnInitLevel();
  void OnInitBodySize();
  void OnInitSP();
  void OnInitSpeedControl();

  // Hunger, meals and death.
  void OnLoopHPChange();
  void OpenEndangeredEffect();
  void CloseEndangeredEffect();
  void OnEatEnemies(const E_EnemiesEaten& meal);
  void OnDeath();
  void OnMainRoleFishReLiveOrDeath(const E_MainRoleFishReLiveOrDeath& answer);
  void EndRevivalProtection();
  void GiveUp(float delay);
  void Dissolve();

  // Growth.
  void OnMainRoleRankUP(const E_MainRoleRankUP& event);
  void OnMainRoleRankUPFinish();
  void PlayLevelUpEffect(int index);
  void MainRoleBodySizeChangeWhenLevelUp(float growth);
  void PlayLevelUpRanderEffect();
  void OnOpenAlchemySwitch(const E_OpenAlchemyTime& event);
  void OnEndAlchemyTime();
  void BeginRankUpBlessing();

  /// Stops hunger as well as attacks, for as long as any such reason holds.
  void SetInvincible(Protection reason, bool on);

  bool bUseRandomBornFun = true;  // without it the fish stays where it was made
  MAP_TYPE bornMapType = MAP_TYPE::DEMON_WORLD;
  bool bSupportBornPosRandom = true;
  int bBixedBornPosIndex = 0;
  std::vector<MainRoleAvataControlUnit> MainRoleModelChangeUnits;

  float fBoardcastHPWTimeInterval = 0.567f;  // seconds between reports on the water pressure
  float fBoardcastHPWTimeIntervalLast = -1;

  // At a rank-up this node pulses between its old size and a multiple of the new one, and then takes the new one.
  Ref<Object> changeTran;
  Vec3 initScale{1};
  float kLevelUpBodyChangeLen = 1;
  float kLevelUpBodyChangeEnlarge = 2;
  float kLevelUpBodyChangeDelay = 0.2f;
  int kLevelUpBodyChangeShakeNum = 3;
  std::vector<std::string> kLevelUpEffectNameList;  // the last serves the ranks beyond

  // The glow of a rank-up: how long it rises, when it starts to fade, how long it fades, and its peak.
  float kLevelUpSwitchFristTimeLen = 0.5f;
  float kLevelUpSwitchSecondTimeLen = 1;
  float kLevelUpSwitchThridTimeLen = 0.5f;
  float kLevelUpSwitchValue = 1;

  bool bUseAlchemySwitchInvincible = true;  // from a rank-up to the end of its alchemy time
  TweenHandle revivalProtection_;
};

}  // namespace fathom
