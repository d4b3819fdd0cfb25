// How a bullet moves: straight, after a target, in an arc or a wave, or under gravity.

#include <algorithm>

#include "combat/bullets/BulletsBase.h"
#include "platform/physics/RigidBody.h"

namespace fathom {
namespace {

constexpr float kTopSpeed = 1200;
constexpr float kFreshLockMargin = 100;  // a timer this far above its period has never run
constexpr float kWaveClockPeriod = 360;  // seconds

}  // namespace

// Returns false only when scenery stops the step; a bullet that is still waiting out its delay
// returns true.
bool BulletsBase::OnMove(float step, bool announce) {
  if (!CouldStartMoveCauseOfDelayMove()) {
    ActivateMyEffectObject(false);
    return true;
  }
  TakeOff();
  // Comes after TakeOff, which may move the bullet, because the direction to the target is
  // measured from its position.
  RefreshLock(step);
  if (bUseDestArrivedAtOnce && LockTarget) {
    SetMyLogicPos(kDestArrivedAtOnce);
    FlyDir = kForward;
  }

  const Vec3 end = MyLogicPos() + (bUseDestArrivedAtOnce ? Vec3(0) : FlightOffset(step));
  // Cast before the move, so a bullet that meets scenery stays where it was before this step.
  if (const std::optional<RayHit> hit = CastAlongStep(end, obstacleMask_)) {
    HitScenery(*hit, announce);
    return false;
  }
  SetMyLogicPos(end);
  Sweep();
  return true;
}

void BulletsBase::TakeOff() {
  if (!std::exchange(CouldStartMoveCauseOfDelayMoveKey, true)) {
    // The position is read at take-off rather than at creation, so a delayed bullet starts from
    // wherever that object has got to.
    if (MyRealStartPosFromTransform) SetMyLogicPos(MyRealStartPosFromTransform->Position());
    ActivateMyEffectObject(true);
  }
  if (!std::exchange(LookAtKey, true)) GetObject().LookAt(MyLogicPos() + FlyDir);
  bStartedMoveAlready = true;
}

void BulletsBase::RefreshLock(float step) {
  if (LockTarget && !LockTarget->IsActive()) LockTarget = nullptr;  // it has been eaten, and waits in its pool
  if (!LockTarget) return;
  // With a pause of 0.5, a timer above 100.5 has never run and the direction is taken at once.
  // After that it is taken again each time the timer, restarted at 0.5, falls below zero.
  if (fLockTargetTimer <= fLockTargetDirRefreshPause + kFreshLockMargin) {
    fLockTargetTimer -= step;
    if (fLockTargetTimer >= 0) return;
  }
  fLockTargetTimer = fLockTargetDirRefreshPause;
  kLockTargetDir = Normalized(LockTarget->Position() - MyLogicPos());
}

float BulletsBase::Steer() {
  fFlySpeedAbs = std::min(fFlySpeedAbs, kTopSpeed);
  if (!LockTarget) return fFlySpeedAbs;

  FlyDir = Lerp(FlyDir, kLockTargetDir, fDirLerpForLockTarget);
  GetObject().LookAt(MyLogicPos() + FlyDir);
  if (!bIfUseSpeedDownWhenLockTarget || fLockTargetDirRefreshPause <= 0) return fFlySpeedAbs;
  // Speed falls with the timer: 0.25 left of a pause of 0.5 gives half speed, and the next refresh
  // restores it. The configured minimum is the floor, and the test above keeps a pause of zero out
  // of the division.
  return fFlySpeedAbs * std::max(fLockTargetTimer / fLockTargetDirRefreshPause, fSpeedDownPerMinWhenLockTarget);
}

Vec3 BulletsBase::FlightOffset(float step) {
  // A statement of its own, because Steer changes FlyDir and the operands of the sum below have no
  // fixed order.
  const float speed = Steer();
  return FlyDir * speed * step + Normalized(kParabolicDir) * ParabolicOffset() + VibrationOffset(step);
}

float BulletsBase::ParabolicOffset() {
  if (!bUseParabolicPart || !Started()) return fCaculatedValueForParabolicLastFrame = 0;
  const float height = GetCheckDistanceForParabolic(TimeUseTotal);
  // Yields the change in height, not the height: after 3, a height of 5 gives 2. The reset above
  // lets the first step count from zero.
  return height - std::exchange(fCaculatedValueForParabolicLastFrame, height);
}

Vec3 BulletsBase::VibrationOffset(float step) {
  if (!bUseBulletPeriodicVibration || bRotateAroundSelfAix) return Vec3(0);
  float& clock = fPeriodicVibrationStartT;
  if (Started() && clock < 0) clock = 0;

  const Vec3 weights(kPeriodicVibrationDir);
  const Vec3 axis = Normalized(weights.x * kRight + weights.y * GetObject().Up() + weights.z * GetObject().Forward());
  if (IsZero(axis)) return Vec3(0);

  const auto wave = [&] {
    const float angle = fSpeedBulletPeriodicVibration * clock * kRadiansPerDegree;
    return bUseSin ? std::sin(angle) : std::cos(angle);
  };
  // Only the difference between two readings is added, so a cosine wave does not jump by its full
  // radius at the start. With radius 2 and 90 degrees a second, a sine going from 0 to 1 second
  // moves the bullet by 2.
  const float before = wave();
  clock += step;
  // In 360 seconds, a whole number of degrees per second makes whole turns, so the wave goes on
  // without a break.
  if (clock > kWaveClockPeriod) clock -= kWaveClockPeriod;
  return axis * fBulletPeriodicVibrationR * (wave() - before);
}

void BulletsBase::Spin(float step) {
  const Vec3Int& uses = kRotateAroundSelfAixDir;
  if (!bRotateAroundSelfAix || uses == Vec3Int(0)) return;
  // Just which components are non-zero matters; their size and sign are dropped, so (-3, 0, 0)
  // spins like (1, 0, 0).
  const Vec3 ownAxis = Normalized(Vec3(uses.x != 0, uses.y != 0, uses.z != 0));
  GetObject().SetRotation(GetObject().Rotation() * AboutAxis(fDirRotateAroundAixSpeed * step, ownAxis));
}

void BulletsBase::InitGravity() {
  kMyRigbody = GetObject().Find<RigidBody>();
  if (bUseGravityPart) {
    if (kMyRigbody) return;
    kMyRigbody = GetObject().Add<RigidBody>();
    kMyRigbody->SetMass(fMass);
    // Leaves only the vertical axis to physics; sideways travel comes from OnMove.
    kMyRigbody->SetConstraints(Freeze::kX | Freeze::kZ | Freeze::kRotation);
  }
  if (kMyRigbody) kMyRigbody->SetKinematic(true);
}

void BulletsBase::StepGravity() {
  if (!bUseGravityPart || !kMyRigbody) return;
  if (!std::exchange(bHandledGravitySupport, true)) {
    kMyRigbody->SetKinematic(false);
    kMyRigbody->SetVelocity(kUp * fYSpeedForGravityPart);
  }
  // A bullet that is still delayed is frozen right after its launch speed is set, and HoldBody
  // keeps that speed for the release.
  HoldBody(!CouldStartMoveCauseOfDelayMove());
}

void BulletsBase::HoldBody(bool hold) {
  // Leaving early when nothing changes also protects the stored speed, which a second hold would
  // overwrite with zero. A body falling at 4 stores -4 on hold and gets -4 back on release.
  if (!bUseGravityPart || !kMyRigbody || kMyRigbody->IsKinematic() == hold) return;
  const float kept = std::exchange(fGravitySpeedWhenPaused, hold ? kMyRigbody->Velocity().y : 0);
  kMyRigbody->SetKinematic(hold);
  kMyRigbody->SetVelocity(hold ? Vec3(0) : kUp * kept);
}

}  // namespace fathom
