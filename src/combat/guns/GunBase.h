#pragma once

#include <cstdint>

#include "combat/bullets/BulletsBase.h"
#include "combat/guns/WeaponBase.h"
#include "platform/core/Enum.h"

namespace fathom {

FATHOM_ENUM(E_BBGUN_SUPPORT_OTHER_GUN_KIND, E_BBGUN_S_addUseAgeBySelfShootingTimes);

/// Fires volleys from its start points towards their aim points, while its use-age (its ammunition) lasts. As the big
/// brother of other guns it tops up theirs. Its bullets hit, but carry no attack.
/// Its times are seconds of gun time: the frame time under its own `fTimeScale`.
class GunBase : public WeaponBase {
 public:
  static void Describe(Schema<GunBase>& schema);

  /// Lets a gun and its bullets use the effect and sound services. Its holder calls this.
  static void SetActionAndFunForGun(GunBase& gun);

  bool Paused() const { return bPaused; }
  void SetPaused(bool paused);
  bool InShootSoundCold() const { return fShootSoundColdTime > 0; }
  std::vector<Ref<Object>> AllGunMuzzelsGB() const;

  float UseAge() const { return fUseAge; }
  void AddjustMyUseAge(float delta);

  void OnUpdateCall(float frameTime) override;

  /// One volley. It counts as fired even if some of its bullets couldn't be made.
  bool ShootOnce(bool ignoreInterval = false, bool ignoreUseAge = false);
  Ref<BulletsBase> DoShootABullet(float delay, Ref<Object> source, Ref<Object> start, Vec3 direction, float timeScale);
  Ref<BulletsBase> GenerateSingleBullet(float delay, std::string_view name, Ref<Object> start, Vec3 direction,
                                        float timeScale);

  void SetMyBortherGuns(std::vector<Ref<GunBase>> guns, bool reset);
  void ClearTriggeredPar_E_BBGUN_S_addUseAgeBySelfShootingTimes() { CurrentTriggeredAfterShootingTimes = 0; }
  void RefreshMyBBGunIniIDHSet();
  void OnLoopBBGunFunction();
  void OnE_BBGUN_S_addUseAgeBySelfShootingTimes();

  // Set by the holder.
  std::function<void(std::string_view name, Ref<Object> parent, float life)> ActionPlayMuzzel;
  BulletsBase::PlayAt ActionPlayShootSound;
  BulletsBase::PlayAt ActionGiven2Bullets;  // their hit effects
  BulletsBase::PlayAt ActionGiven2BulletsForHitSoundPlaying;
  BulletsBase::TargetSearch FunctionSearchChainEnemy;
  BulletsBase::Veto Func2TellUserTriggeredSingleBullet;
  Ref<Object> CurrentLockTargetFromUser;
  double sLastAimLockTime = -1;  // real time
  float TempPauseTimeLen = -1;
  bool IAmBigBrother = false;

  std::int64_t TotalShootTimes = 0;
  std::int64_t CurrentTriggeredAfterShootingTimes = 0;  // the shot after which it last gave support

 protected:
  void OnCreated() override;
  void OnFrameUpdate() override;
  virtual void OnSetPause(bool /*paused*/) {}

 private:
  bool IsSetUp() const;
  /// The template of a volley's next bullet, when that is left to chance.
  int DrawTemplate(int current) const;
  void ShootFromNextPoint(float delay, Ref<Object> source);
  void PlayShot();
  void HandCallbacksTo(BulletsBase& bullet);

  int iGunIniID = -1;  // its kind
  bool bPaused = false;

  // The volley.
  std::vector<Ref<Object>> kBulletSrc;
  int iUseBulletSrcIndex = -1;  // the first template; below 0 it can't fire
  int iBulletsNumOnce = 1;
  bool differentKey = false;          // vary the template: in order,
  bool randomKey = false;             // or at random,
  bool probabilityRandomKey = false;  // and then only by this chance:
  float probability = 0;              // percent
  float fEveryBulletDelayGenFlyTime = 0;
  std::vector<Ref<Object>> kBaseBulletStartPos;  // used in turn
  std::vector<Ref<Object>> kDstDirCaculatePos;   // one for each start point
  bool bForbidenShootBulletYDir = true;
  size_t iUseCounter = 0;

  // Pace and ammunition.
  bool bAutoShoot = false;
  float fSpeedOfShoot = 1;  // seconds between two shots
  float fTimeScale = 1;
  float sShootOnceTimeDelay = 0.15f;  // real seconds of rest after an aim lock
  float fLastTimeShootWaited = 999;
  float fUseAge = 1000;
  float fUseAgeCastEveryTime = 1;

  // Flash and sound.
  std::string kEffectMuzzel;
  Ref<Object> kBulletMuzzelPos;
  float fDelayDeleteMuzzelTime = 3;
  float fMuzzelIntervalMin = 0.3f;
  float fLastTimePlayMuzzelTimeCounter = -1;
  std::string kShootSoundEffect;
  float fShootSoundPlayColdMin = 0.2f;
  float fShootSoundColdTime = -1;

  // Support for its brothers.
  E_BBGUN_SUPPORT_OTHER_GUN_KIND eBBGSupportKind{};
  int iTriggeredAfterMyShoottingTimes = 3;  // below 1 it gives none
  std::vector<int> kMyBBGunIniIDLimit;      // the kinds that may have it
  float fAddUseageForMyBBGunWhenTriggered = 3;
  std::set<int> MyBBGunIniIDHSet;
  std::vector<Ref<GunBase>> MyBrotherGuns;

  // A template may carry these. No rule reads them.
  float kMyMass = 10;
  float GunRateCRIT = 0.05f;
  float GunRateCRITRate = 0.05f;
};

}  // namespace fathom
