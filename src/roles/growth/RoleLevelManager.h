#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "foundation/sound/PlayingSound.h"
#include "roles/growth/RankTables.h"
#include "ui/hud/FontFloatKind.h"

namespace fathom {

class ValueLogicOfEnemy;
struct E_BombSwallowed;
struct E_EnemiesEaten;
struct E_GrenentePattarnEnemiesBeEatenUp;
struct E_MainRoleFishReLiveOrDeath;

/// Turns the player's meals into growth. Meals in quick succession raise the combo gear, which multiplies their
/// experience; a full bar raises the rank; and each new rank opens alchemy time, when the fish eats above its station.
class RoleLevelManager : public EventRegeisterWrapMono<RoleLevelManager>, public Singleton<RoleLevelManager> {
 public:
  static void Describe(Schema<RoleLevelManager>& schema);

  // Ranks. A rank counts from 0, and its level from 1.
  int MainRoleRank() const { return rank_; }
  /// The level that decides what the fish can swallow.
  int CurrentLogicRankLV() const { return rank_ + 1 + (alchemyTime_ ? RankAddInAlchemyTime : 0); }
  /// The highest level of this run: the soul level's cap, as far as the table goes.
  int MainRoleCanUpMaxLv() const;
  bool IfRankMax() const { return rank_ + 1 >= MainRoleCanUpMaxLv(); }
  int RankMinValue() const { return 1; }
  int RankMaxValue() const;
  const RankUnit* CurrentRankUnit() const { return rankRow_; }
  const RankUnit* GetRankUnitByLv(int level) const;
  /// The current row, or the first while there is none yet.
  const RankUnit* GetInitValidRankUnit() const;
  int CurrentRankLimitLevel() const { return rankRow_ ? rankRow_->RankLV : 999; }

  // Experience.
  int CurrentExp() const { return exp_; }
  int CurrentRankUPExp() const { return rankRow_ ? rankRow_->RankUPExp : kEndlessBar; }
  bool IfLevelUp() const { return !IfRankMax() && exp_ >= CurrentRankUPExp(); }
  /// Cultivation: every gain of the run, also those at the highest rank.
  std::int64_t MaxRepair() const { return cultivation_; }
  /// A tribulation has stopped all gains, until the fish is revived.
  bool LevelUpLimit() const { return locked_; }

  // The combo.
  int CurrentGearLV() const { return gearLevel_; }
  int BatterCount() const { return combo_; }
  bool Battering() const { return remainBatterRefreshTimeLen > 0; }
  const EXPGearUnit* CurrentGearUnit() const { return gearRow_; }
  float CurrentEXPMultiple() const { return gearRow_ ? gearRow_->ExpMultiple : 1; }
  float CurrentGearDownTimeLen() const { return gearRow_ ? gearRow_->GearDownTimeLen : 1; }
  int CurrentGearBatterCount() const { return gearRow_ ? gearRow_->BatterCount : 0; }

  // Alchemy time.
  bool AlchemyTimeIng() const { return alchemyTime_; }
  const AlchemyTimeGearUnit* CurrentAlchemyTimeGearUnit() const { return alchemyRow_; }
  float CurrentAlchemyTimeGearExpMul() const { return alchemyRow_ ? alchemyRow_->ExpMultiple : 1; }
  int CurrentAlchemyTimeGearBatter() const { return alchemyRow_ ? alchemyRow_->BatterAddCount : 1; }
  bool AlchemyTimeGearMax() const { return rank_ >= std::ssize(AlchemyTimeGearUnitList); }

  /// No combo and no multiplier apply. Whatever overflows the bar is lost.
  void AddExp(int amount);
  /// Moves the rank that the run starts at.
  void ChangeInitLV(int delta);

  void PlaySoundEffect(const std::string& name);
  /// Loops the sound in place of the one before.
  void PlayAlchemTimeBgm(const std::string& name);
  void StopAlchemTimeBgm();

 private:
  static constexpr int kEndlessBar = 2147478647;

  void OnCreated() override;
  void OnFrameUpdate() override;

  void OnLoadedGameLevelSuccessful();
  void OnMainRoleFishLoadFinish();
  void OnEnemiesEaten(const E_EnemiesEaten& meal);
  void OnGrenentePattarnEnemiesBeEatenUp(const E_GrenentePattarnEnemiesBeEatenUp& pattern);
  void OnBombSwallowed(const E_BombSwallowed& meal);
  void OnMainRoleFishReLiveOrDeath(const E_MainRoleFishReLiveOrDeath& answer);

  void CountCurrentGear(int eaten);
  bool ComboExceeds(int gearLevel) const;
  int HighestGearReached() const;
  void SetGear(int level);
  float MealMultiple() const;
  /// The experience of one prey, which also floats up from where it was.
  int ShowExpOf(const Ref<ValueLogicOfEnemy>& prey, bool gold);
  FONT_FLOAT_KIND FontKindOf(int exp) const;

  void ChangeRepair(int amount);
  void ChangeCurrentExp(int amount);
  void ChooseRankRow();
  void ChooseAlchemyRow();
  void BeginTribulation();
  void RankUP();
  void FinishRankUp();
  void OpenAlchemyTime();
  void EndAlchemyTime();

  std::vector<RankUnit> RankUnitList;
  float rankBreakThroghFailCutExpPro = 0.1f;  // the share of a bar that a revival costs
  float rankUpDuration = 1.5f;
  std::vector<EXPGearUnit> EXPGearUnitList;
  int RankAddInAlchemyTime = 3;
  float RankUpFinishToOpenAlchemyTimeDelay = 1;
  float AliveTimeUnit = 1800;  // the seconds alive that count as a full share
  float NewAliveTimeMaxPer = 0.5f;
  std::vector<AlchemyTimeGearUnit> AlchemyTimeGearUnitList;  // by rank; the last row serves those beyond
  std::string rankUpSoundEffectName;
  std::string AlchemyTimeStartSoundEffect;
  float AlchemyTimeStartSoundEffectDuration = 4;
  std::string AlchemyTimeFinishSoundEffect;
  std::string AlchemyTimeBGMSoundEffect;

  bool ifInTheGame = false;
  int rank_ = 0;
  int exp_ = 0;
  std::int64_t cultivation_ = 0;
  bool locked_ = false;
  const RankUnit* rankRow_ = nullptr;

  int gearLevel_ = 1;
  int combo_ = 0;
  const EXPGearUnit* gearRow_ = nullptr;
  double sinceLastMeal_ = 0;  // game time
  float remainBatterRefreshTimeLen = -1;

  bool alchemyTime_ = false;
  const AlchemyTimeGearUnit* alchemyRow_ = nullptr;
  TweenHandle AlchemyTimeQuence;  // its end
  TweenHandle musicCue_;
  PlayingSound AlchemTimeSoundAudioSource;
};

}  // namespace fathom
