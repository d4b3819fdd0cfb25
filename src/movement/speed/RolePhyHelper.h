#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/containers/Tuples.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/Owner.h"
#include "platform/physics/RigidBody.h"

namespace fathom {

/// The physics mixer of a fish or a boat. Whatever wants to move the body registers a speed source (a PSF) here, and
/// every late frame the body's velocity becomes their sum. While gravity is on, the vertical part is left to physics.
class RolePhyHelper : public EventRegeisterWrapMono<RolePhyHelper> {
 public:
  using SpeedFunction = std::function<Vec3()>;

  static void Describe(Schema<RolePhyHelper>& schema);

  /// Draws an id into `sid`, and registers the source until it is removed or its owner dies. False for no function.
  /// The function itself must not add or remove sources.
  bool AddSinglePSF(Owner owner, SpeedFunction speed, int& sid, std::string title);
  void RemoveSinglePSFBySID(int sid);
  /// Null for an unknown id. Good until a source is added or removed.
  const SpeedFunction* FindSinglePSFBySID(int sid) const;
  bool ExistPSF() const;
  /// An id that no source has.
  int RequireSinglePSFKey() const;
  Vec3 GetSumV();

  /// While gravity is locked, this applies the lock instead.
  void SetGravityEnable(bool enable);
  void AddjustedLockedGravity();
  bool LockedGravity() const { return kLockGravity.x == 1; }
  bool LockedUseGravity() const { return kLockGravity == Vec2Int(1, 1); }
  bool LockedNotUseGravity() const { return kLockGravity == Vec2Int(1, 0); }
  bool CurrentUsingGravity() const;

  void SetSpeed(Vec3 speed);
  void SetSpeedY(float speed);
  Vec3 CurrentSpeed() const;
  Vec3 GetSpeedY() const { return kUp * GetSpeedY_F(); }
  float GetSpeedY_F() const { return CurrentSpeed().y; }
  /// The distance that the body covers in one physics step.
  float CurrentSpeedStepABSLen() const;
  bool CurrentSpeedXValid() const { return CurrentSpeed().x != 0; }
  bool CurrentSpeedXRight() const { return CurrentSpeed().x > 0; }
  bool CurrentSpeedXLeft() const { return CurrentSpeed().x < 0; }
  /// What the last mix asked for, which a wall or the water surface doesn't lessen.
  Vec3 LastSpeed() const { return lastSpeed_; }
  float LastSpeedYAbs() const { return std::abs(lastSpeed_.y); }
  void AddUpForce(float forcePerMass);

  // What the body really did in the last physics step: its distance, the step's length, and its speed.
  float ShiftingTillNowFromLastFrameEnded() const { return stepDistance_; }
  float ShiftingTillNowFromLastFrameEndedUsingTimeLen() const { return stepLength_; }
  float ValidSpeedTillNowFromLastFrameEnded() const;

  /// Null without one; every operation on the body then does nothing.
  RigidBody* kMyRigidbody() const;
  void SetRigbodyIsK(bool kinematic);
  void SetRigbodyIsKAddNoInterpolate(bool kinematic);
  void SetRigbodySleep(bool sleep);
  /// The same, and a change is logged.
  void SleepOrResumePhy(bool sleep);
  /// Awake, not kinematic, and about to fall from rest.
  void Reset2NormalStatus();

  Freeze MyRogidbodyConstraintsSrc() const { return constraints_; }
  void Reset2MySrcConstraintsSrc();
  void SetRigidbodyConstraints2FreezeRotationAndFreezePositionZ();
  void SetRigidbodyConstraints2FreezePositionY();
  /// Frees every axis until the stored constraints are applied again.
  void OpenXYZPostionConstraintsSrc();

  void ChangeMassDirectly(float delta);
  /// Adds a fraction of the current mass, or of the mass at creation.
  void ChangeMassByPer(float fraction, bool ofSourceMass);
  void SetMassDirectly(float mass);

  // The move veto: the direction that is wanted, if any, and whether something is in the way there.
  std::function<Pair<bool, Vec3>()> FunGetDir2Check;
  std::function<bool(Vec3)> FunGetIfInvalidOfSetMySpeed;
  bool bChargeHandleFunGetIfInvalidOfSetMySpeed = false;

 private:
  struct SpeedSource {
    int sid;
    Owner owner;
    SpeedFunction speed;
    std::string title;
  };

  void OnCreated() override;
  void OnPhysicsUpdate() override;
  void OnFrameUpdate() override;
  void OnLateFrameUpdate() override;

  /// Stops the body, and says so, when the veto fires.
  bool HandleFunGetIfInvalidOfSetMySpeed();
  void LimitFallSpeed();
  void OnLoopChargeSetPHV();

  bool bCreatedThen2SleepRB = false;
  bool bCreated2ForbidZPostionAndRotation = true;
  bool bCreatedThen2ForbidGrav = false;
  bool bLimitMaxGravitySpeed = true;
  float fLimitMaxGravitySpeed = 15.0f;
  Vec2Int kLockGravity{0, 0};  // x = 1 locks gravity: on when y is 1, off when it is 0
  bool bUseRegeistedRigibodySpeedFun = true;

  mutable Ref<RigidBody> body_;
  float fSrcMass = 0.0f;
  Freeze constraints_ = Freeze::kAll;
  Vec3 kPositionCache{0};
  float stepDistance_ = 0.0f;
  float stepLength_ = 0.0f;
  Vec3 lastSpeed_{0};
  std::vector<SpeedSource> kMyAllPSF;
};

}  // namespace fathom
