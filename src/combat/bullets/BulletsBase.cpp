// A bullet's life: from the pool, frame by frame, and back.

#include "combat/bullets/BulletsBase.h"

#include <limits>

#include "combat/guns/GunBase.h"
#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"

namespace fathom {
namespace {

constexpr float kUnpooledLinger = 2.0f;  // seconds

}  // namespace

FATHOM_REGISTER(BulletsBase);
FATHOM_REGISTER(BulletsBaseBasedOnManagerOnUpdate);
FATHOM_REGISTER(BulletsBaseBasedOnMonoUpdate);

// Ties each authored key to the member that it fills. The keys are strings of their own: a member
// can be renamed without touching the templates, but a renamed key no longer matches them.
// Names(...) marks a text as the name of content of that kind.
void BulletsBase::Describe(Schema<BulletsBase>& schema) {
  using Self = BulletsBase;
  schema.Base<BaseObject>();
  schema.Field("fLifeTimeIni", &Self::fLifeTimeIni);
  schema.Field("fFlySpeedAbs", &Self::fFlySpeedAbs);

  schema.Field("automaticAcquisitionLockTarget", &Self::automaticAcquisitionLockTarget);
  schema.Field("automaticAcquisitionLockTargetRange", &Self::automaticAcquisitionLockTargetRange);
  schema.Field("fLockTargetDirRefreshPause", &Self::fLockTargetDirRefreshPause);
  schema.Field("bIfUseSpeedDownWhenLockTarget", &Self::bIfUseSpeedDownWhenLockTarget);
  schema.Field("fSpeedDownPerMinWhenLockTarget", &Self::fSpeedDownPerMinWhenLockTarget);
  schema.Field("fDirLerpForLockTarget", &Self::fDirLerpForLockTarget);

  schema.Field("bUseDestArrivedAtOnce", &Self::bUseDestArrivedAtOnce);
  schema.Field("kDestArrivedAtOnce", &Self::kDestArrivedAtOnce);
  schema.Field("kVector3ProtectionForStaticBullet", &Self::kVector3ProtectionForStaticBullet);
  schema.Field("fUseDestArrivedAtOnceDistanceCheck", &Self::fUseDestArrivedAtOnceDistanceCheck);

  // The key has a leading b that the member lacks.
  schema.Field("bMyUsingHPIni", &Self::MyUsingHPIni);
  schema.Field("fMyHP", &Self::fMyHP);
  schema.Field("fCastSelfHPOnce", &Self::fCastSelfHPOnce);
  schema.Field("bUseChainMode", &Self::bUseChainMode);
  schema.Field("iMaxChianNum", &Self::iMaxChianNum);
  schema.Field("fChainAttackDistanceSerachDistance", &Self::fChainAttackDistanceSerachDistance);

  schema.Field("bUseCanisterShot", &Self::bUseCanisterShot);
  schema.Field("bUseDieCanisterShot", &Self::bUseDieCanisterShot);
  schema.Field("CanisterShotType", &Self::CanisterShotType).Names(kBullet);
  // Only the upper end limits the count, since the default of -1 has to pass; 101 is out of range.
  schema.Field("CanisterShotNum", &Self::CanisterShotNum)
      .Range(std::numeric_limits<int>::lowest(), 100);  // none at 0 or less
  schema.Field("CanisterShotNumScatteringAngle", &Self::CanisterShotNumScatteringAngle);
  schema.Field("bDuringTheCampaignUseCanisterShot", &Self::bDuringTheCampaignUseCanisterShot);
  schema.Field("DuringTheCampaignCanisterShotNumScatteringAngle",
               &Self::DuringTheCampaignCanisterShotNumScatteringAngle);
  schema.Field("DuringTheCampaignCanisterShotNumScatteringAngleInterval",
               &Self::DuringTheCampaignCanisterShotNumScatteringAngleInterval);
  schema.Field("DuringTheCampaignCanisterShot", &Self::DuringTheCampaignCanisterShot);

  schema.Field("fCheckDistanceBy", &Self::fCheckDistanceBy);
  schema.Field("fMinCheckDistance", &Self::fMinCheckDistance);
  schema.Field("bUseOPSiteCheck", &Self::bUseOPSiteCheck);
  schema.Field("bUseVolumeOfCollision", &Self::bUseVolumeOfCollision);
  schema.Field("bUseVolumeOfCollisionDirection", &Self::bUseVolumeOfCollisionDirection);
  schema.Field("kStopTheBulletTags", &Self::kStopTheBulletTags);

  schema.Field("kTargetLayers", &Self::kTargetLayers);
  schema.Field("kTargetEffectForLayers", &Self::kTargetEffectForLayers).Names(kEffect);
  schema.Field("kTargetSoundOnHitForLayers", &Self::kTargetSoundOnHitForLayers).Names(kSound);
  schema.Field("kObstaclesLayers", &Self::kObstaclesLayers);
  schema.Field("kTargetEffectForObstaclesLayers", &Self::kTargetEffectForObstaclesLayers).Names(kEffect);
  schema.Field("kTargetSoundOnHitForObstaclesLayers", &Self::kTargetSoundOnHitForObstaclesLayers).Names(kSound);
  schema.Field("bIfHideShowAfterHit", &Self::bIfHideShowAfterHit);

  schema.Field("bUseGravityPart", &Self::bUseGravityPart);
  schema.Field("fMass", &Self::fMass);
  schema.Field("fYSpeedForGravityPart", &Self::fYSpeedForGravityPart);

  schema.Field("bUseParabolicPart", &Self::bUseParabolicPart);
  schema.Field("fA", &Self::fA);
  schema.Field("fB", &Self::fB);
  schema.Field("fC", &Self::fC);
  schema.Field("kParabolicDir", &Self::kParabolicDir);

  schema.Field("bUseBulletPeriodicVibration", &Self::bUseBulletPeriodicVibration);
  schema.Field("kPeriodicVibrationDir", &Self::kPeriodicVibrationDir);
  schema.Field("bUseSin", &Self::bUseSin);
  schema.Field("fSpeedBulletPeriodicVibration", &Self::fSpeedBulletPeriodicVibration);
  schema.Field("fBulletPeriodicVibrationR", &Self::fBulletPeriodicVibrationR);

  schema.Field("bRotateAroundSelfAix", &Self::bRotateAroundSelfAix);
  schema.Field("kRotateAroundSelfAixDir", &Self::kRotateAroundSelfAixDir);
  schema.Field("fDirRotateAroundAixSpeed", &Self::fDirRotateAroundAixSpeed);

  schema.Field("iBulletIniID", &Self::iBulletIniID);
  schema.Field("CollisionRadius", &Self::CollisionRadius);
  schema.Field("fMaxFlySpeed", &Self::fMaxFlySpeed);
  schema.Field("POWRateDMG", &Self::POWRateDMG);
  schema.Field("kMyHitEffect", &Self::kMyHitEffect).Names(kEffect);
}

// Gathers the trail and the renderers once and keeps the lists for later lives, so a part added
// below the object afterwards is in neither of them.
void BulletsBase::OnCreated() {
  BaseObject::OnCreated();
  InitGravity();
  InitLayers();
  kMyAllParticleSystem = GetObject().FindAllBelow<ParticleSystem>();
  kMyAllRenderer = GetObject().FindAllBelow<Renderer>();
  bAnnounceReturn2PoolEvent = true;
  // Fills the HP for the first life; the reset on the way back to the pool refills it for the
  // next.
  if (MyUsingHPIni) fMyHPRunningTime = fMyHP;
  if (bUseCanisterShot)
    CanisterShotTheCurrentAngle = static_cast<float>(-DuringTheCampaignCanisterShotNumScatteringAngle);
}

void BulletsBase::OnEnabled() {
  BaseObject::OnEnabled();
  ActivateMyEffectObject(false);
}

void BulletsBase::OnDestroyed() {
  BaseObject::OnDestroyed();
  HoldBody(true);
}

// OnSetPause compares the new state with bPaused, so bPaused may change only after the call. The
// other way round they would always be equal and the body would never be held or let go. Setting
// the same state twice leaves the body alone.
void BulletsBase::SetPaused(bool paused) {
  OnSetPause(paused);
  bPaused = paused;
}

void BulletsBase::OnSetPause(bool paused) {
  if (paused != bPaused) HoldBody(paused);
}

void BulletsBase::SetMyLogicPos(Vec3 position) {
  GetObject().SetPosition(position);
  // The first write of a life makes both positions equal, so the first rays don't reach back to
  // where the object stood before. Later writes leave LastFramePos to OnUpdate.
  if (!std::exchange(bFirstSetLastFramePos, true)) LastFramePos = position;
}

// Looks the gun up on first use and keeps it. While none is found, each call searches again.
Ref<GunBase> BulletsBase::MyGunFather() {
  if (!kMyGunFather) kMyGunFather = FindBaseObject(SIDGun).As<GunBase>();
  return kMyGunFather;
}

void BulletsBase::OnUpdate(float frameTime) {
  if (!ValidInUpdate()) return;
  // Noted before any movement, and in a paused frame too, so the rays start where the bullet stood
  // as its frame began.
  LastFramePos = MyLogicPos();
  if (bPaused || frameTime <= 0) return;  // a hit in a paused game would spend the bullet for nothing

  // A negative scale counts as 0, so no clock runs backwards. At a scale of 0.5, a frame of 0.02 s
  // gives a step of 0.01 s.
  const float step = std::max(fTimeScall, 0.0f) * frameTime;
  StepGravity();
  // The wait is tested before this frame's step is added. With a delay of 0.5 s and steps of 0.25
  // s, two frames only wait and the third one moves. Waiting uses up none of the life time.
  if (!CouldStartMoveCauseOfDelayMove()) {
    TotalWaitCauseOfDelay += step;
    return;
  }

  TimeUseTotal += step;
  if (bDuringTheCampaignUseCanisterShot) timer += step;
  // Life time runs out only once StartTime is set, and only when it is exceeded: at exactly 3 s of
  // 3 the bullet still flies. HP is tested here as well because SubHP may have used it up since
  // the last frame.
  if (TimeEnded() || HPEnded()) return End();

  Spin(step);
  // Scenery that blocks the step ends the bullet before any target is looked for, whatever HP it
  // has left.
  if (!OnMove(step, true)) return End();
  bool stop = false;
  // Without pierce HP the first new target ends the bullet. With it, the bullet flies on until the
  // HP is gone or the hit sets stop.
  if (OnHitCheck(step, stop, true) && (stop || !HasPierceHP())) End();
}

// The last burst comes first, while the bullet still has its gun, its direction and its callbacks;
// the reset for the pool clears the gun and the callbacks.
void BulletsBase::End() {
  if (bUseDieCanisterShot) StartCanisterShot();
  ActivateMyEffectObject(false);
  DestroyBulletSelf();
}

void BulletsBase::DestroyBulletSelf() { DestroySelf(kUnpooledLinger, false, false); }

// The sign of the amount doesn't matter. From 2 HP, SubHP(-1.5) leaves 0.5 and SubHP(1.5) then
// leaves -1, which calls OnKilled2Do. A third call returns at once, so OnKilled2Do isn't repeated.
// The bullet itself is ended by OnUpdate.
void BulletsBase::SubHP(float amount) {
  if (!HasPierceHP()) return;
  fMyHPRunningTime -= std::abs(amount);
  if (HPEnded()) OnKilled2Do();
}

void BulletsBase::ActivateMyEffectObject(bool play) {
  for (const Ref<ParticleSystem>& trail : kMyAllParticleSystem) {
    if (!trail) return;
    // Only a change of state is passed on, so a trail that already plays isn't started again.
    if (trail->IsPlaying() != play) play ? trail->Play() : trail->Stop();
  }
}

void BulletsBase::OnChargeHideShowAfterHit(bool shown) {
  for (const Ref<Renderer>& renderer : kMyAllRenderer) {
    if (renderer) renderer->SetEnabled(shown);
  }
}

// Undoes what the flight did to the object: the lock and the turn would otherwise show in the next
// life, and with LookAtKey still set it would count as already facing its way.
void BulletsBase::OnBeforeReturn() {
  LeaveScatterBehind();
  LockTarget = nullptr;
  LookAtKey = false;
  GetObject().SetLocalRotation(Quat());
}

void BulletsBase::OnReturnSelf2Pool() {
  BaseObject::OnReturnSelf2Pool();
  if (PoolUseFlag()) ResetMySelfData2FirstTimeAdd2Scene();
}

// The direction, the sweep's angle and the wave's clock carry over into the next life.
void BulletsBase::ResetMySelfData2FirstTimeAdd2Scene() {
  if (MyUsingHPIni) fMyHPRunningTime = fMyHP;
  iCurrentChainAttackNumber = 0;
  // Forgets the last target, so that the next life can hit the same one.
  LastHitCheckTargetSID = -1;
  // Undoes the hiding that may follow a hit.
  OnChargeHideShowAfterHit(true);

  // With -1, Started() is false and the life time can't end the bullet until a launch sets a real
  // time.
  StartTime = -1;
  StartMoveTimeCauseOfDelayMove = -1;
  TimeUseTotal = TotalWaitCauseOfDelay = timer = 0;
  fTimeScall = 1;
  fLockTargetTimer = kRefreshLockAtOnce;
  fCaculatedValueForParabolicLastFrame = 0;
  // bPaused is cleared directly, since SetPaused(false) would let go of the body of a paused
  // bullet. The body is to stay held from here on.
  bPaused = bFirstSetLastFramePos = CouldStartMoveCauseOfDelayMoveKey = false;

  HoldBody(true);
  bHandledGravitySupport = false;

  // The id and the cached gun go together: with only the id cleared, MyGunFather would still give
  // the gun of the former life.
  SIDGun = 0;
  kMyGunFather = nullptr;
  MyRealStartPosFromTransform = nullptr;
  StatusInfo.reset();
  // Dropping the callbacks also frees what they captured. A creator has to set those it needs for
  // each life, as nothing is left from the one before.
  ActionPlayHitEffect = ActionPlayHitSoundEffect = nullptr;
  FunctionSearchChainEnemy = nullptr;
  FuncGenerateAnotherBullet = nullptr;
}

// This kind gets its step from outside, through OnUpdateCall, and the one below takes it from the
// clock; both end in the same OnUpdate. The flag tells them apart.
void BulletsBaseBasedOnManagerOnUpdate::OnCreated() {
  BulletsBase::OnCreated();
  UsingOnUpdateByManager = true;
}

void BulletsBaseBasedOnMonoUpdate::OnCreated() {
  BulletsBase::OnCreated();
  UsingOnUpdateByManager = false;
}

// The plain frame time is enough, as OnUpdate applies the bullet's own scale.
void BulletsBaseBasedOnMonoUpdate::OnFrameUpdate() { OnUpdate(Time::Delta()); }

}  // namespace fathom
