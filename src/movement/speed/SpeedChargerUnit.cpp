/*
 * Runs a push through its delay and its active time, giving a displacement for each step. The
 * factories activate a new unit and set its speed; the caller then calls UpdateSelf with its clock
 * and the frame's delta. Time lost to a pause or to bullet time is added to the delay or the
 * length, which moves the end back by as much.
 */
#include "movement/speed/SpeedChargerUnit.h"

#include "foundation/PublicConst.h"

namespace fathom {

bool SpeedChargerUnitBase::IfValid(float now) const {
  // Activated at 10 with a delay of 1 and a length of 2, it is valid up to and including 13, and
  // runs from 11.
  return fActivatedTime >= 0 && fActivatedTime + fTimeLen + fDelayRunTime >= now && !IsZero(MySetDir);
}

bool SpeedChargerUnitBase::IfAlreadyStartedRun(float now) const {
  return IfValid(now) && now - fActivatedTime - fDelayRunTime >= 0;
}

Vec3 SpeedChargerUnitBase::CurrentLockDir() const {
  return ExistLockDir() ? Normalized(kLockTarget->Position() - kLockTargetSrc->Position()) : Vec3(0);
}

float SpeedChargerUnitBase::CurrentTimeScall() const {
  return BulletTimeEffect && IfAfftedByBulletTime ? PublicConst::kInstance()->cfBulletTimeBaseDltBy : 1.0f;
}

Vec3 SpeedChargerUnitBase::UpdateSelf(float now, float delta) {
  if (!IfValid(now)) return Vec3(0);

  const float step = Paused ? 0 : CurrentTimeScall() * delta;
  // With a delta of 0.02 and a scale of 0.25, the step is 0.005 and 0.015 is lost.
  const float lost = delta - step;
  if (!IfAlreadyStartedRun(now)) {
    // The end is counted from the delay, so a longer delay moves start and end together and the
    // running time stays whole.
    fDelayRunTime += lost;
    return Vec3(0);
  }
  runTime_ += step;
  fTimeLen += lost;
  // The speed is read after runTime_ has advanced, so it is the one at the end of the step.
  return CurrentSpeed() * step * CurrentDir();
}

// Leaves runTime_ alone; the factories call this on new units, where it is 0.
void SpeedChargerUnitBase::Activate(float now, Vec3 direction, float length, float delay, bool affectedByBulletTime) {
  fActivatedTime = now;
  MySetDir = Normalized(direction);
  fTimeLen = length;
  fDelayRunTime = delay;
  IfAfftedByBulletTime = affectedByBulletTime;
}

std::shared_ptr<SpeedChargerUnitAt2_Bt_C> SpeedChargerUnitAt2_Bt_C::GenerateSingleSpeedChargerUnitAt2_Bt_C(
    float now, float a, float b, float c, float factor, Vec3 direction, float length, float delay,
    bool affectedByBulletTime, Ref<Object> lockSource, Ref<Object> lockTarget) {
  auto charger = std::make_shared<SpeedChargerUnitAt2_Bt_C>();
  charger->Activate(now, direction, length, delay, affectedByBulletTime);
  charger->ChangeSpeedParemeterABC(a, b, c);
  charger->fFinnalBy = factor;
  charger->kLockTargetSrc = lockSource;
  charger->kLockTarget = lockTarget;
  return charger;
}

float SpeedChargerUnitAt2_Bt_C::CurrentSpeed() const {
  const float t = ReallyRunTimeLen();
  // With a = 1, b = 0, c = 3 and a factor of 2, the speed at t = 2 is 2 * (4 + 3) = 14.
  return fFinnalBy * (fA * t * t + fB * t + fC);
}

void SpeedChargerUnitAt2_Bt_C::ChangeSpeedParemeterABC(float a, float b, float c) {
  fA = a;
  fB = b;
  fC = c;
}

std::shared_ptr<SpeedChargerUnitConstant> SpeedChargerUnitConstant::GenerateSingleSpeedChargerUnitConstant(
    float now, float speed, Vec3 direction, float length, float delay, bool affectedByBulletTime) {
  auto charger = std::make_shared<SpeedChargerUnitConstant>();
  charger->Activate(now, direction, length, delay, affectedByBulletTime);
  charger->ChangeSpeedParemeterConst(speed);
  return charger;
}

}  // namespace fathom
