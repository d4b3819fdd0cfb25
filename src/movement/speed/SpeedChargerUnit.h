#pragma once

#include <memory>

#include "platform/scene/Object.h"

namespace fathom {

/// A timed push: it waits out a delay, and then runs for a while in a set direction, or from one object towards
/// another. Bullet time and the pause put off its end instead of cutting it short. Times are seconds on the caller's
/// clock.
class SpeedChargerUnitBase {
 public:
  virtual ~SpeedChargerUnitBase() = default;

  int SID() const { return sid_; }

  /// Activated and not yet over. Without a set direction it never is, even if it is locked on.
  bool IfValid(float now) const;
  bool IfAlreadyStartedRun(float now) const;
  bool ExistLockDir() const { return kLockTarget && kLockTargetSrc; }
  Vec3 CurrentLockDir() const;
  float CurrentTimeScall() const;
  /// Its own running time, which bullet time slows.
  float ReallyRunTimeLen() const { return runTime_; }

  /// Advances it, and gives the distance that it pushes in this step.
  Vec3 UpdateSelf(float now, float delta);

  virtual float CurrentSpeed() const { return 0.0f; }
  Vec3 CurrentDir() const { return ExistLockDir() ? CurrentLockDir() : MySetDir; }
  virtual void ChangeSpeedParemeterABC(float /*a*/, float /*b*/, float /*c*/) {}
  virtual void ChangeSpeedParemeterConst(float /*speed*/) {}

  bool BulletTimeEffect = false;
  bool IfAfftedByBulletTime = true;
  bool Paused = false;
  Ref<Object> kLockTarget;
  Ref<Object> kLockTargetSrc;

 protected:
  void Activate(float now, Vec3 direction, float length, float delay, bool affectedByBulletTime);

 private:
  int sid_ = NextId();
  float fActivatedTime = -1.0f;
  float fDelayRunTime = 0.0f;
  float fTimeLen = 0.0f;
  float runTime_ = 0.0f;
  Vec3 MySetDir{0};
};

/// A push whose speed is a factor times a·t² + b·t + c.
class SpeedChargerUnitAt2_Bt_C : public SpeedChargerUnitBase {
 public:
  static std::shared_ptr<SpeedChargerUnitAt2_Bt_C> GenerateSingleSpeedChargerUnitAt2_Bt_C(
      float now, float a, float b, float c, float factor, Vec3 direction, float length, float delay,
      bool affectedByBulletTime, Ref<Object> lockSource, Ref<Object> lockTarget);

  float CurrentSpeed() const override;
  void ChangeSpeedParemeterABC(float a, float b, float c) override;

 private:
  float fA = 0.0f;
  float fB = 0.0f;
  float fC = 0.0f;
  float fFinnalBy = 1.0f;
};

/// A steady push.
class SpeedChargerUnitConstant : public SpeedChargerUnitBase {
 public:
  static std::shared_ptr<SpeedChargerUnitConstant> GenerateSingleSpeedChargerUnitConstant(float now, float speed,
                                                                                          Vec3 direction, float length,
                                                                                          float delay,
                                                                                          bool affectedByBulletTime);

  float CurrentSpeed() const override { return fMySpeedConstant; }
  void ChangeSpeedParemeterConst(float speed) override { fMySpeedConstant = speed; }

 private:
  float fMySpeedConstant = 0.0f;
};

}  // namespace fathom
