/*
 * Tracks whether a role is in the water or out of it, by comparing its barrier sphere with the
 * slab of the water that counts for it. The first frame update settles that state, from a lock if
 * there is one and otherwise from position, and then sets the barrier, turn rate, gravity and
 * speed sources to match. Each update of an open logic with a physics helper then runs the
 * movement steps in a fixed order. They share inWater_, so a change made by one step is seen by
 * those after it in the same frame.
 */
#include "movement/water/RoleJumpWaterBaseLogic.h"

#include "enemies/ai/AIControllerBridge.h"
#include "enemies/ai/AIStateType.h"
#include "enemies/steering/EnemyJoyControlerBase.h"
#include "foundation/ContentNames.h"
#include "foundation/PublicConst.h"
#include "foundation/utilities/UT_Helper.Rays.h"
#include "movement/facing/RoleFace2ControllerBase.h"
#include "movement/speed/RolePhyHelper.h"
#include "movement/speed/SpeedControllerBase.h"
#include "movement/states/FishRoleAnimatorState.h"
#include "movement/water/WaterHorizontalPlaneManager.h"
#include "movement/water/WaterHorizontalPlaneYHeight.h"
#include "movement/zones/SpeedDetGeneraterTargetBase.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "roles/eating/RoleEatAttackLogic.h"

namespace fathom {

FATHOM_REGISTER(RoleJumpWaterBaseLogic);

// Lists settings, not running state: inWater_, the timers and the locked water are left out. The
// strings are written by hand and do not follow when a member is renamed. kLockInOutWaterStatus is
// both a setting and a state, since SetLockInWaterStatus overwrites it.
void RoleJumpWaterBaseLogic::Describe(Schema<RoleJumpWaterBaseLogic>& schema) {
  using Self = RoleJumpWaterBaseLogic;
  schema.Field("bCouldExchangeWaterArea", &Self::bCouldExchangeWaterArea);
  schema.Field("bCouldExchangeOutInWater", &Self::bCouldExchangeOutInWater);
  schema.Field("kLockInOutWaterStatus", &Self::kLockInOutWaterStatus);
  schema.Field("fWaitIntervalForInOutWaterCheck", &Self::fWaitIntervalForInOutWaterCheck);
  schema.Field("fJumpOutWaterNeedYUpSpeed", &Self::fJumpOutWaterNeedYUpSpeed);
  schema.Field("fJumpOutWaterYStandard", &Self::fJumpOutWaterYStandard);
  schema.Field("fUpOutWaterPHSpeedMax", &Self::fUpOutWaterPHSpeedMax);
  schema.Field("fSpeedDownXBySpeedPerWhenJumpOutOfWater", &Self::fSpeedDownXBySpeedPerWhenJumpOutOfWater);
  schema.Field("fRotationAddjustmentPerByWhenJump2Air", &Self::fRotationAddjustmentPerByWhenJump2Air);

  schema.Field("fEureAngleForSetAutoDownAfterJumpOut", &Self::fEureAngleForSetAutoDownAfterJumpOut);
  schema.Field("UseAutoChangeRotation2Down", &Self::UseAutoChangeRotation2Down);
  schema.Field("fSetRotationAuto2DownTimeDelay", &Self::fSetRotationAuto2DownTimeDelay);
  schema.Field("fSetRotationAuto2DownMaxDuration", &Self::fSetRotationAuto2DownMaxDuration);
  schema.Field("fAuto2DownSpeed", &Self::fAuto2DownSpeed);
  schema.Field("bKeepXSpeedWhenNotSetAutoDownAfterJumpOut", &Self::bKeepXSpeedWhenNotSetAutoDownAfterJumpOut);
  schema.Field("fKeepedXSpeedWhenNotSetAutoDownAfterJumpOutLerpValue",
               &Self::fKeepedXSpeedWhenNotSetAutoDownAfterJumpOutLerpValue);

  schema.Field("fSpeedDownWhenJumpIntoWaterLerpVal", &Self::fSpeedDownWhenJumpIntoWaterLerpVal);
  schema.Field("fResetRBWhenEnterWaterAfterCheckYSpeed", &Self::fResetRBWhenEnterWaterAfterCheckYSpeed);
  schema.Field("fLerpSpeedForEnterWaterSpecialTriggered", &Self::fLerpSpeedForEnterWaterSpecialTriggered);
  schema.Field("Enter2WaterEffect", &Self::Enter2WaterEffect).Names(kEffect);
  schema.Field("ExitWaterEffect", &Self::ExitWaterEffect).Names(kEffect);
  schema.Field("Enter2WaterSoundEffect", &Self::Enter2WaterSoundEffect).Names(kSound);
  schema.Field("ExitWaterSoundEffect", &Self::ExitWaterSoundEffect).Names(kSound);

  schema.Field("fCheckInGroundAndObstacleDistance", &Self::fCheckInGroundAndObstacleDistance);
  schema.Field("bUseOutOfWaterBarriorUnderBodyRotationLimitLogic",
               &Self::bUseOutOfWaterBarriorUnderBodyRotationLimitLogic);
  schema.Field("kLimitJoyYInput", &Self::kLimitJoyYInput);
  schema.Field("fInGroundInputSpeedAddjust", &Self::fInGroundInputSpeedAddjust);
  schema.Field("bUseOutOfWaterBarriorUnderBodyDefaultRLMoveLogic",
               &Self::bUseOutOfWaterBarriorUnderBodyDefaultRLMoveLogic);
  schema.Field("fOutOfWaterBarriorUnderBodyDefaultRLMoveXSpeed", &Self::fOutOfWaterBarriorUnderBodyDefaultRLMoveXSpeed);
  schema.Field("fAutoXRotationInHillInput", &Self::fAutoXRotationInHillInput);

  schema.Field("bSupportClimb", &Self::bSupportClimb);
  schema.Field("fHSpeedValve", &Self::fHSpeedValve);
  schema.Field("fVSpeedValve", &Self::fVSpeedValve);
  schema.Field("fCheckClimbDltDistance", &Self::fCheckClimbDltDistance);
  schema.Field("fCheckClimbDltDistanceX", &Self::fCheckClimbDltDistanceX);
  schema.Field("fNot2CheckWhileJumpInTimeLen", &Self::fNot2CheckWhileJumpInTimeLen);
  schema.Field("fSloreLimit", &Self::fSloreLimit);

  schema.Field("bUseOnWaterSurfaceMovement", &Self::bUseOnWaterSurfaceMovement);
  schema.Field("kListOmitOfAI", &Self::kListOmitOfAI);
  schema.Field("kListOmitOfAnimationState", &Self::kListOmitOfAnimationState);
  schema.Field("fOnWaterSurfaceMovementHeightMax", &Self::fOnWaterSurfaceMovementHeightMax);
  schema.Field("kLerpReturn2SurfaceHeightSpeed", &Self::kLerpReturn2SurfaceHeightSpeed);
  schema.Field("fPreSetDoWaterSurfaceMovementTimeLen", &Self::fPreSetDoWaterSurfaceMovementTimeLen);
  schema.Field("fPreSetUnDoWaterSurfaceMovementTimeLen", &Self::fPreSetUnDoWaterSurfaceMovementTimeLen);

  schema.Field("bShoulodWalkOntheSufuraceUnderWater", &Self::bShoulodWalkOntheSufuraceUnderWater);
  schema.Field("fDistanceCheck2OpenGravityWhenUnderWater", &Self::fDistanceCheck2OpenGravityWhenUnderWater);
  schema.Field("bShutRoleFaceRotationByJoyInput", &Self::bShutRoleFaceRotationByJoyInput);
  schema.Field("kWalkUnderWaterSpeedPreSet", &Self::kWalkUnderWaterSpeedPreSet);
}

// The lock is taken lazily inside a const getter, hence the mutable member. A lookup that finds
// nothing leaves the lock empty, so the next call tries again. The flag only keeps a new lock from
// being taken here; one already held is still returned.
Ref<WaterHorizontalPlaneYHeight> RoleJumpWaterBaseLogic::MyCurrentShouldUseWHPYH() const {
  const auto waterAt = &WaterHorizontalPlaneManager::SGetCurrentShouldUseWaterHorizontalPlaneYHeight;
  if (!kMyLockedWaterHPY && !bCouldExchangeWaterArea) kMyLockedWaterHPY = waterAt(MyCenterColliderCenter());
  // Without a lock the water is looked up afresh on each call, at the barrier's centre and not at
  // the body's, so the answer can change as the role moves.
  return kMyLockedWaterHPY ? kMyLockedWaterHPY : waterAt(MyProhibitWaterCenterPos());
}

// The sign of belowHeight is ignored. With the slab's underside at 10 and the barrier's top at 8
// the depth is 2, so 3 and -3 both give true and 1 gives false. A barrier that just touches the
// slab has depth 0 and does not count.
bool RoleJumpWaterBaseLogic::IfInAroundWaterSurface(float belowHeight) const {
  const std::optional<float> depth = DepthUnderSlab();
  return depth && *depth > 0 && *depth <= std::abs(belowHeight);
}

// The pair becomes (1, 1) for locked in, (1, 0) for locked out, and x = 0 for no lock, whatever y
// is. Unlocking with apply changes nothing more, because AddjustLockWatatus acts on the two locked
// pairs alone.
void RoleJumpWaterBaseLogic::SetLockInWaterStatus(bool lock, bool inWater, bool apply) {
  kLockInOutWaterStatus = Vec2Int(lock, inWater);
  if (apply) AddjustLockWatatus();
}

void RoleJumpWaterBaseLogic::ChangeRotationAddjustmentStatus(bool slowDown) {
  ScaleTurnRate(slowDown, fRotationAddjustmentPerByWhenJump2Air);
}

// While the logic is closed the call is dropped, not remembered, so the barrier stays as it was.
void RoleJumpWaterBaseLogic::SetMyProhibitWaterEnable(bool use) {
  if (open_) barrier_->SetEnabled(use);
}

Vec3 RoleJumpWaterBaseLogic::MyProhibitWaterCenterPos() const { return barrier_->WorldBounds().Center(); }

Vec3 RoleJumpWaterBaseLogic::MyProhibitWaterTopPos() const { return SideOf(*barrier_, kUp); }

Vec3 RoleJumpWaterBaseLogic::MyProhibitWaterDownPos() const { return SideOf(*barrier_, -kUp); }

// Each factor is the length of a scale vector, which is √3 for a scale of (1, 1, 1). Two of them
// make the factor of three: a radius of 0.5 gives 1.5, and doubling the role's scale gives 3.
float RoleJumpWaterBaseLogic::MyProhibitWaterR() const {
  return Length(barrier_->GetObject().LocalScale()) * Length(GetObject().LocalScale()) * barrier_->Radius();
}

// Without water the optional is empty and compares as less than 0, so the answer is false. A
// caller that takes a scene without water as swimming must test for the water itself, as
// InitOnAfterFirstStart does.
bool RoleJumpWaterBaseLogic::MyProhibitStandBottomOfWaterH() const { return DepthUnderSlab() > 0.0f; }

bool RoleJumpWaterBaseLogic::MyProhibitStandUpOnWaterH() const {
  const Ref<WaterHorizontalPlaneYHeight> water = MyCurrentShouldUseWHPYH();
  return water && MyProhibitWaterDownPos().y > water->Top();
}

bool RoleJumpWaterBaseLogic::ProhibitColliderInteractWhitHColiderFromBottom2Top() const {
  const Ref<WaterHorizontalPlaneYHeight> water = MyCurrentShouldUseWHPYH();
  if (!water) return false;
  const Bounds barrier = barrier_->WorldBounds();
  const auto straddles = [&](float y) { return barrier.min.y <= y && y <= barrier.max.y; };
  return straddles(water->Bottom()) || straddles(water->Top());
}

Vec3 RoleJumpWaterBaseLogic::MyCenterColliderCenter() const { return bodySphere_->WorldBounds().Center(); }

bool RoleJumpWaterBaseLogic::IfMyPointedCenterColliderCenterWillCollid(Vec3 start, Vec3 direction, float margin) const {
  const float radius = bodySphere_->WorldBounds().Size().y / 2;
  return UT_Helper::IfExistHitByGivenSrcPointDirAndLayer(start, direction, PublicConst::cStrLayer_Obstacles,
                                                         radius + margin);
}

bool RoleJumpWaterBaseLogic::IfMyCenterColliderCenterWillCollid(Vec3 direction, float margin) const {
  return IfMyPointedCenterColliderCenterWillCollid(MyCenterColliderCenter(), direction, margin);
}

// Just gathers references. The water is not asked for here; that waits for the first frame update.
void RoleJumpWaterBaseLogic::OnCreated() {
  const Object& role = GetObject();
  MySpeedDetGeneraterTargetBase = role.Find<SpeedDetGeneraterTargetBase>();
  MyPHHelper = role.Find<RolePhyHelper>();
  MySpeedControllerBase = role.Find<SpeedControllerBase>();
  MyRoleEatAttackLogic = role.Find<RoleEatAttackLogic>();
  kMyEnemyJoyControlerBase = role.Find<EnemyJoyControlerBase>();
  aiBridge_ = role.Find<AIControllerBridge>();
  barrier_ = role.FindChild("WaterGroundCheckTrans")->Find<SphereCollider>();
  bodySphere_ = role.FindDescendant("CenterCollider")->Find<SphereCollider>();
  kMyInGroundTransChecker = role.FindChild("InGroundTransChecker");
}

void RoleJumpWaterBaseLogic::OnEnabled() {
  // On the first enabling bInitOnAfterFirstStart is still false, so the forced change below is
  // skipped and the first update picks the state.
  SimGravitySpeedValid = false;
  // An enemy whose last life ended in the air is born under water all the same.
  if (bInitOnAfterFirstStart && ChangesByItself() && !IsMainRoleFish()) Change2InWaterStatusWhenNotInWater();
}

void RoleJumpWaterBaseLogic::OnStarted() {
  if (WalksOnFloor()) StartWalkingOnFloor();
  if (RidesSurface()) StartRidingSurface();
}

void RoleJumpWaterBaseLogic::OnFrameUpdate() {
  // Stands before the check of open_, so a role whose logic is closed still gets its starting
  // state.
  if (!bInitOnAfterFirstStart) InitOnAfterFirstStart();
  if (!open_ || !MyPHHelper) return;

  const float delta = Time::Delta();
  // Counted down before the steps, which then see this frame's value. A wait of 1.0 with frames of
  // 0.25 s is over at the fourth update, when the rest reaches 0 and IsWaiting turns false. While
  // the logic is closed the countdown stands still.
  fWaitIntervalForInOutWaterCheckLeft -= delta;
  OnLoopChargeInWater();
  OnLoopProtection2SetInOutOfWaterForColliderSquzzeOut(delta);
  OnLoopChargeOutOfWater();
  OnLoopJumpIntoAnotherWaterArea();
  OnLoopChargeJumpIn2WaterSpeedDown();
  OnLoopAutoChangeRotation2Down();
  OnLoopChargeXSpeedWhenNotSetAutoDownAftreJumpOutDuration();

  if (bUseOutOfWaterBarriorUnderBodyRotationLimitLogic) OnLoopLimitYInputOfJoyWhenOutOfWater();
  if (bUseOutOfWaterBarriorUnderBodyDefaultRLMoveLogic) OnLoopDefaultXMoveForOnGround();
  if (bSupportClimb) OnLoopClimb();
  if (WalksOnFloor()) OnLoopCheckOpenGravityForWalkUnderWater();
  if (RidesSurface()) OnLoopOnWaterSurfaceMovementHeight(delta);
}

void RoleJumpWaterBaseLogic::InitOnAfterFirstStart() {
  // Set before the work, so this runs once even when the physics helper is absent and the method
  // ends early. The error is then logged once, and OnFrameUpdate stops at its own check of the
  // helper.
  bInitOnAfterFirstStart = true;
  // A lock outranks the position. Otherwise a role without water swims, and one with water swims
  // if its barrier is wholly below the slab; a barrier that touches, crosses or tops the slab's
  // underside starts it in the air.
  if (IsLocked()) {
    AddjustLockWatatus();
  } else {
    inWater_ = !MyCurrentShouldUseWHPYH() || MyProhibitStandBottomOfWaterH();
  }
  // From here on everything follows from inWater_, so the state must be final by now. The barrier
  // and gravity are opposites: in the water the barrier is on and gravity off.
  SetMyProhibitWaterEnable(inWater_);
  ChangeRotationAddjustmentStatus(!inWater_);
  if (!inWater_) MySpeedControllerBase->bMuteYDirSpeed = true;

  if (!MyPHHelper) return Log::Error("SetMySpeedOfRBForPHHelper ~#!@");
  MyPHHelper->SetGravityEnable(!inWater_);
  // The speeds are handed over as functions, so they can be worked out when asked for and not
  // fixed now. Both lambdas hold a bare this and must not be called once this object is gone.
  MyPHHelper->AddSinglePSF(
      this, [this] { return GetMyJumpWaterLogicRigidbodySpeed(); }, iPSFSIDWhenJumppingOut, "跳跃出水时候的速度");
  MyPHHelper->AddSinglePSF(
      this, [this] { return GetMyDefaultOnHillMoveSpeed(); }, iPSFSIDWhenMovingOnHill, "山丘上的时候的移动速度");
}

// Locking out changes the flag alone, while locking in also switches the barrier on. Gravity and
// the turn rate are not touched here; at the start InitOnAfterFirstStart sets them afterwards.
void RoleJumpWaterBaseLogic::AddjustLockWatatus() {
  if (kLockInOutWaterStatus == kLockedOut) inWater_ = false;
  if (kLockInOutWaterStatus != kLockedIn) return;
  inWater_ = true;
  SetMyProhibitWaterEnable(true);
}

std::optional<float> RoleJumpWaterBaseLogic::DepthUnderSlab() const {
  const Ref<WaterHorizontalPlaneYHeight> water = MyCurrentShouldUseWHPYH();
  if (!water) return std::nullopt;
  // With the slab's underside at 10, a barrier top at 7.5 gives 2.5 and one at 10.4 gives -0.4. No
  // water stays distinct from a depth of 0.
  return water->Bottom() - barrier_->WorldBounds().max.y;
}

// The side is a unit axis, multiplied with the size component by component. For a centre of (0, 5,
// 0), a size of 2 and a side of -kUp the result is (0, 4, 0).
Vec3 RoleJumpWaterBaseLogic::SideOf(const SphereCollider& sphere, Vec3 side) {
  const Bounds bounds = sphere.WorldBounds();
  return bounds.Center() + side * bounds.Size() * 0.5f;
}

// Looked up on first use and then kept. While none is found the search is repeated on each call,
// and the result can be null, which ScaleTurnRate checks.
RoleFace2ControllerBase* RoleJumpWaterBaseLogic::Facing() {
  if (!kMyRoleFace2ControllerBase) kMyRoleFace2ControllerBase = GetObject().FindBelow<RoleFace2ControllerBase>();
  return kMyRoleFace2ControllerBase.Get();
}

void RoleJumpWaterBaseLogic::ScaleTurnRate(bool scaled, float factor) {
  if (RoleFace2ControllerBase* facing = Facing()) facing->SetUseChangeRotation2TargetAddjustPer(scaled, factor);
}

}  // namespace fathom
