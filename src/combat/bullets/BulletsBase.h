#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/containers/Tuples.h"
#include "foundation/pools/BaseObject.h"
#include "platform/physics/Rays.h"

namespace fathom {

class GunBase;
class ParticleSystem;
class Renderer;
class RigidBody;

/// One projectile. It flies by itself, feels its way with rays, and announces each new target that it touches; the
/// damage is its creator's business. Its template may let it lock on, wave, spin, fall, pierce, chain and scatter.
/// Its times are seconds of bullet time: the frame time under its own `fTimeScall`.
class BulletsBase : public BaseObject {
 public:
  /// What a bullet scatters into, unless its template says otherwise.
  static constexpr std::string_view kUsualScatterBullet = "EnemyBullet_Circle1";

  using LayerSet = std::set<std::string>;
  /// The names of an effect and of a sound.
  using Presentation = Pair<std::string, std::string>;
  using PlayAt = std::function<void(std::string_view name, Vec3 position)>;
  /// Finds the next link of a chain, or else a target to lock on to.
  using TargetSearch = std::function<Ref<Object>(BulletsBase&, const LayerSet& obstacles, float radius, bool chaining)>;
  using Generator = std::function<Ref<BulletsBase>(float delay, std::string_view name, Ref<Object> start,
                                                   Vec3 direction, float timeScale)>;
  /// False refuses a bullet that has just been made.
  using Veto = std::function<bool(Ref<BulletsBase>)>;

  static void Describe(Schema<BulletsBase>& schema);

  bool Started() const { return StartTime > 0; }
  bool TimeEnded() const { return Started() && TimeUseTotal > fLifeTimeIni; }
  bool HPEnded() const { return MyUsingHPIni && fMyHPRunningTime <= 0; }
  bool CouldStartMoveCauseOfDelayMove() const {
    return StartMoveTimeCauseOfDelayMove < 0 || StartMoveTimeCauseOfDelayMove <= TotalWaitCauseOfDelay;
  }
  bool CouldDoSelfDirRotation() const { return !bUseBulletPeriodicVibration; }

  bool Paused() const { return bPaused; }
  void SetPaused(bool paused);

  Vec3 MyLogicPos() const { return GetObject().Position(); }
  /// The first write of a life also sets `LastFramePos`.
  void SetMyLogicPos(Vec3 position);

  /// The gun that `SIDGun` names, or none.
  Ref<GunBase> MyGunFather();
  const LayerSet& TargetLayersHSET() const { return targetLayers_; }
  const LayerSet& ObstaclesLayersHSET() const { return obstacleLayers_; }

  virtual void OnUpdate(float frameTime);
  /// False when scenery blocked the step.
  virtual bool OnMove(float step, bool announce);
  /// Whether a new target was hit. `stop` says that it ends even a piercing bullet.
  virtual bool OnHitCheck(float step, bool& stop, bool announce);
  virtual void DestroyBulletSelf();
  void SubHP(float amount);
  /// One burst of scatter bullets.
  void StartCanisterShot();

  float CurrentCheckDistance(Vec3 current, Vec3 last) const;
  /// Zero until the bullet has first moved.
  Vec3 GetFlyDir(Vec3 current, Vec3 last) const;
  float GetCheckDistanceForParabolic(float t) const { return bUseParabolicPart ? fA * t * t + fB * t + fC : 0; }

  void OnBeforeReturn() override;
  void OnReturnSelf2Pool() override;

  // Set by whoever makes the bullet.
  double StartTime = -1;  // real time
  float fTimeScall = 1;
  Vec3 FlyDir = kForward;  // never normalised here
  Ref<Object> LockTarget;
  float StartMoveTimeCauseOfDelayMove = -1;  // negative for no delay
  Ref<Object> MyRealStartPosFromTransform;   // where it is put when the delay is over
  int SIDGun = 0;
  std::any StatusInfo;  // the creator's own record
  PlayAt ActionPlayHitEffect;
  PlayAt ActionPlayHitSoundEffect;
  TargetSearch FunctionSearchChainEnemy;
  Generator FuncGenerateAnotherBullet;

  // Authored.
  bool automaticAcquisitionLockTarget = false;  // its gun looks for a lock target; such a bullet never chains
  float automaticAcquisitionLockTargetRange = 20;
  bool MyUsingHPIni = false;  // it pierces targets while its HP lasts

  // The flight so far.
  float TimeUseTotal = 0;
  float TotalWaitCauseOfDelay = 0;
  Vec3 LastFramePos{0};  // where the frame's rays start
  int LastHitCheckTargetSID = -1;
  bool bStartedMoveAlready = false;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

  virtual void OnSetPause(bool paused);
  /// Its pierce HP has run out.
  virtual void OnKilled2Do() {}
  virtual void ResetMySelfData2FirstTimeAdd2Scene();
  virtual void OnChargeHideShowAfterHit(bool shown);

 private:
  struct Probe {
    Vec3 direction;
    float length;
  };

  static constexpr float kRefreshLockAtOnce = 9999;

  void InitLayers();
  static void InitEffectHashSetContents(LayerSet& set, const std::vector<std::string>& names);
  void InitEffectForPlaying(const std::vector<std::string>& layers, const std::vector<std::string>& effects,
                            const std::vector<std::string>& sounds);
  bool HasPierceHP() const { return MyUsingHPIni && fMyHPRunningTime > 0; }
  void ActivateMyEffectObject(bool play);
  void End();

  void InitGravity();
  void StepGravity();
  void HoldBody(bool hold);

  void TakeOff();
  void RefreshLock(float step);
  /// Turns towards the lock target, and gives the speed of this step.
  float Steer();
  Vec3 FlightOffset(float step);
  float ParabolicOffset();
  Vec3 VibrationOffset(float step);
  void Spin(float step);

  Probe ProbeTowards(Vec3 end) const;
  std::optional<RayHit> CastAlongStep(Vec3 end, LayerMask layers) const;
  std::optional<RayHit> SelectiveDirectionDetection(LayerMask layers) const;
  void HitScenery(const RayHit& hit, bool announce);
  /// Empty names for a layer that has none.
  Presentation FindTargetEffectByRaycastHit(const RayHit& hit) const;
  void PlayHitEffect(const Presentation& presentation, Vec3 position) const;
  void ChainToNextEnemy();

  void Sweep();
  Ref<BulletsBase> Scatter(float degrees);
  bool IsWaitingToStartFromMe(const Ref<BulletsBase>& bullet) const;
  void LeaveScatterBehind();

  float fLifeTimeIni = 3;
  float fFlySpeedAbs = 30;
  bool bPaused = false;
  bool bFirstSetLastFramePos = false;
  bool CouldStartMoveCauseOfDelayMoveKey = false;  // it has been put at its start
  bool LookAtKey = false;                          // and turned to face its way
  Ref<GunBase> kMyGunFather;

  // Locking on. It slows down from each refresh to the next.
  float fLockTargetDirRefreshPause = 0.4f;
  bool bIfUseSpeedDownWhenLockTarget = true;
  float fSpeedDownPerMinWhenLockTarget = 0.4f;
  float fDirLerpForLockTarget = 0.2f;  // of the way, in each frame
  float fLockTargetTimer = kRefreshLockAtOnce;
  Vec3 kLockTargetDir{0};

  // Arriving at once: it takes no steps, and feels along a fixed ray.
  bool bUseDestArrivedAtOnce = false;
  Vec3 kDestArrivedAtOnce{0};
  Vec3 kVector3ProtectionForStaticBullet{0};  // also the direction of any bullet that hasn't moved
  float fUseDestArrivedAtOnceDistanceCheck = 1;

  // Piercing and chaining.
  float fMyHP = -1;
  float fMyHPRunningTime = 0;
  float fCastSelfHPOnce = 1.01f;
  bool bUseChainMode = false;
  int iMaxChianNum = -1;
  float fChainAttackDistanceSerachDistance = 20;
  int iCurrentChainAttackNumber = 0;

  // Scattering: at a hit, at its end, or in a sweep along the way. Angles are degrees about the world's y axis.
  bool bUseCanisterShot = false;
  bool bUseDieCanisterShot = false;
  std::string CanisterShotType{kUsualScatterBullet};
  int CanisterShotNum = -1;
  int CanisterShotNumScatteringAngle = 180;
  bool bDuringTheCampaignUseCanisterShot = false;
  int DuringTheCampaignCanisterShotNumScatteringAngle = 180;
  int DuringTheCampaignCanisterShotNumScatteringAngleInterval = 25;
  float DuringTheCampaignCanisterShot = 0.1f;  // seconds between two shots of the sweep
  float timer = 0;
  float CanisterShotTheCurrentAngle = 0;
  std::vector<Ref<BulletsBase>> scattered_;  // those that may still be waiting to start from here

  // Rays.
  float fCheckDistanceBy = 1.2f;
  float fMinCheckDistance = 0.1f;
  bool bUseOPSiteCheck = false;  // one more ray, backwards
  bool bUseVolumeOfCollision = false;
  Vec4 bUseVolumeOfCollisionDirection{0};  // the side rays' lengths: up, down, left, right
  std::vector<std::string> kStopTheBulletTags;

  // What it hits, and how that looks and sounds. The lists of each kind run in parallel.
  std::vector<std::string> kTargetLayers;
  std::vector<std::string> kTargetEffectForLayers;
  std::vector<std::string> kTargetSoundOnHitForLayers;
  std::vector<std::string> kObstaclesLayers;
  std::vector<std::string> kTargetEffectForObstaclesLayers;
  std::vector<std::string> kTargetSoundOnHitForObstaclesLayers;
  LayerSet targetLayers_;
  LayerSet obstacleLayers_;
  LayerMask targetMask_;
  LayerMask obstacleMask_;
  std::map<std::string, Presentation> kLayerEffects;
  bool bIfHideShowAfterHit = true;
  std::vector<Ref<ParticleSystem>> kMyAllParticleSystem;  // its trail
  std::vector<Ref<Renderer>> kMyAllRenderer;

  // Falling, by a rigid body.
  bool bUseGravityPart = false;
  float fMass = 1;
  float fYSpeedForGravityPart = 0;
  Ref<RigidBody> kMyRigbody;
  bool bHandledGravitySupport = false;
  float fGravitySpeedWhenPaused = 0;

  // An arc of fA t² + fB t + fC, on top of its path.
  bool bUseParabolicPart = false;
  float fA = 0;
  float fB = 0;
  float fC = 0;
  Vec3 kParabolicDir = kUp;
  float fCaculatedValueForParabolicLastFrame = 0;

  // A wave on top of its path.
  bool bUseBulletPeriodicVibration = false;
  Vec3Int kPeriodicVibrationDir{0};  // weights of the world's right, and of its own up and forward
  bool bUseSin = true;
  float fSpeedBulletPeriodicVibration = 120;  // degrees a second
  float fBulletPeriodicVibrationR = 1;
  float fPeriodicVibrationStartT = -1;

  // Spinning, which rules out the wave.
  bool bRotateAroundSelfAix = false;
  Vec3Int kRotateAroundSelfAixDir{0};
  float fDirRotateAroundAixSpeed = 0;  // degrees a second

  // A template may carry these. No rule reads them.
  int iBulletIniID = -1;
  float CollisionRadius = 0;
  float fMaxFlySpeed = 0;
  float POWRateDMG = 1;
  std::string kMyHitEffect;
};

/// A bullet that the manager advances.
class BulletsBaseBasedOnManagerOnUpdate : public BulletsBase {
 public:
  void OnUpdateCall(float step) override { OnUpdate(step); }

 protected:
  void OnCreated() override;
};

/// A bullet that advances itself.
class BulletsBaseBasedOnMonoUpdate : public BulletsBase {
 protected:
  void OnCreated() override;
  void OnFrameUpdate() override;
};

}  // namespace fathom
