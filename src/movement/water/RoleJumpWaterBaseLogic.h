#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

class AIControllerBridge;
class AnimatorHelper;
class EnemyJoyControlerBase;
class RoleEatAttackLogic;
class RoleFace2ControllerBase;
class RolePhyHelper;
class SpeedControllerBase;
class SpeedDetGeneraterTargetBase;
class SphereCollider;
class WaterHorizontalPlaneYHeight;
enum class AI_STATE_TYPE : int;
enum class FISH_ROLE_ANIMATOR_STATE : int;

/// Whether a fish is in the water or in the air, and the way from each to the other. Under water it is weightless, and
/// a small barrier sphere holds it below the surface; rising fast enough, it leaps, falls and dives back in. It also
/// flops off dry ground, and lets some enemies walk on the sea floor or ride on the surface.
///
/// The role needs the child "WaterGroundCheckTrans" with the barrier sphere, a descendant "CenterCollider" with the
/// body sphere, the child "InGroundTransChecker", and a zone agent. In a scene without water it swims everywhere.
class RoleJumpWaterBaseLogic : public EventRegeisterWrapMono<RoleJumpWaterBaseLogic> {
 public:
  static void Describe(Schema<RoleJumpWaterBaseLogic>& schema);

  bool InWaterStatus() const { return inWater_; }
  bool JumpWaterLogicOpen() const { return open_; }
  void SetJumpWaterLogicOpen(bool open) { open_ = open; }
  void SetUseAutoChangeRotation2Down(bool use) { UseAutoChangeRotation2Down = use; }

  /// The water that counts for this fish. Unless `bCouldExchangeWaterArea` is set, it keeps the first that it finds.
  Ref<WaterHorizontalPlaneYHeight> MyCurrentShouldUseWHPYH() const;
  /// Under the surface, by no more than that.
  bool IfInAroundWaterSurface(float belowHeight) const;

  /// A locked fish neither leaps nor falls back in. With `apply` it is put into the locked state at once.
  void SetLockInWaterStatus(bool lock, bool inWater, bool apply);
  // Forced changes. They are false when the fish is there already, or the logic is closed.
  bool Change2InWaterStatusWhenNotInWater();
  bool Change2NotInWaterStatusWhenInWater(bool brakeRise);
  /// A fish turns more slowly in the air.
  void ChangeRotationAddjustmentStatus(bool slowDown);

  // The barrier sphere. It has its place also while it is switched off.
  Ref<SphereCollider> MyProhibitWater2AirCollider() const { return barrier_; }
  void SetMyProhibitWaterEnable(bool use);
  Vec3 MyProhibitWaterCenterPos() const;
  Vec3 MyProhibitWaterTopPos() const;
  Vec3 MyProhibitWaterDownPos() const;
  /// How near the surface a leap can begin: three times the barrier's radius.
  float MyProhibitWaterR() const;
  // Whether it is wholly below the slab, wholly above it, or cut by one of its faces.
  bool MyProhibitStandBottomOfWaterH() const;
  bool MyProhibitStandUpOnWaterH() const;
  bool ProhibitColliderInteractWhitHColiderFromBottom2Top() const;

  // The body sphere.
  Ref<SphereCollider> MyCenterCollider() const { return bodySphere_; }
  Vec3 MyCenterColliderCenter() const;
  Vec3 MyCenterCollierPosBottomCenter() const { return BodySide(-kUp); }
  Vec3 MyCenterColliderPosLeftCenter() const { return BodySide(-kRight); }
  Vec3 MyCenterColliderPosRightCenter() const { return BodySide(kRight); }
  // Whether an obstacle lies that way, within the body's radius and a margin.
  bool IfMyPointedCenterColliderCenterWillCollid(Vec3 start, Vec3 direction, float margin) const;
  bool IfMyCenterColliderCenterWillCollid(Vec3 direction, float margin) const;

  // Dry ground near a fish that is out of the water: the point below it, and the one beside it.
  std::optional<Vec3> IfInGroundAndObstacleBleow() const { return FindDryGround(-kUp); }
  std::optional<Vec3> IfHillOnMyLeftRight(bool right) const { return FindDryGround(right ? kRight : -kRight); }
  bool IfOnHillWhenOutOfWater(Vec3& bottom, Vec3& side) const;
  /// Degrees.
  std::optional<float> GetCurrentSlopeEure(bool left) const;

  // Its speed sources.
  Vec3 GetMyJumpWaterLogicRigidbodySpeed() const;
  Vec3 GetAdditionalSpeedWhenNotInWaterStatusFromSpecialTrigger() const;
  Vec3 GetMyDefaultOnHillMoveSpeed() const;
  Vec3 GetMyWalkUnderWaterYSpeedForSimGravity() const;

  bool bCouldExchangeWaterArea = false;
  /// Whether a fish that is pushed through the surface is taken to be out of the water. Each entry sets it again.
  bool JumpOutCollidInSpecialCheckFlag = true;

 protected:
  virtual void OnExitWaterTriggered();
  virtual void OnEnter2WaterTriggered();

 private:
  enum class Kick { kNone, kUpward };

  static constexpr Vec2Int kLockedIn{1, 1};
  static constexpr Vec2Int kLockedOut{1, 0};

  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnFrameUpdate() override;

  void InitOnAfterFirstStart();
  void AddjustLockWatatus();
  bool IsLocked() const { return kLockInOutWaterStatus.x == 1; }
  bool ChangesByItself() const { return bCouldExchangeOutInWater && !IsLocked(); }
  bool IsWaiting() const { return fWaitIntervalForInOutWaterCheckLeft > 0; }
  bool IsFlyingFreely() const { return open_ && bCouldExchangeOutInWater && !inWater_; }
  /// From the slab's underside down to the top of the barrier. None without water, which is less than any number.
  std::optional<float> DepthUnderSlab() const;
  static Vec3 SideOf(const SphereCollider& sphere, Vec3 side);
  Vec3 BodySide(Vec3 side) const { return SideOf(*bodySphere_, side); }
  RoleFace2ControllerBase* Facing();
  void ScaleTurnRate(bool scaled, float factor);

  // Leaving the water.
  void OnLoopChargeInWater();
  bool IsAtSurfaceUnderOpenSky() const;
  void OnLoopProtection2SetInOutOfWaterForColliderSquzzeOut(float delta);
  void OnExitWaterNeedToDo(Kick kick);
  void AddjustAdditionalSpeedWhenNotInWaterStatusFromSpecialTrigger(bool add);

  // In the air.
  void AddjustAutoChangeRotation2DownWhenJumpOutOfWater();
  void OnLoopAutoChangeRotation2Down();
  void OnLoopChargeXSpeedWhenNotSetAutoDownAftreJumpOutDuration();
  void ClearKeptSpeed();

  // Coming back.
  void OnLoopChargeOutOfWater();
  void OnLoopJumpIntoAnotherWaterArea();
  void OnLoopChargeJumpIn2WaterSpeedDown();
  void OnEnter2WaterFromOut2DoDetail();
  void Splash(const std::string& effect, const std::string& sound) const;

  // On dry ground, and climbing onto it.
  std::optional<Vec3> FindDryGround(Vec3 direction) const;
  void OnLoopLimitYInputOfJoyWhenOutOfWater();
  void OnLoopDefaultXMoveForOnGround();
  void OnLoopClimb();
  bool MyOnTryClimbingFromWater() const;
  bool FacesGentleSlope() const;

  // Enemies that walk on the sea floor or ride on the surface.
  bool IsMainRoleFish() const;
  bool WalksOnFloor() const { return bShoulodWalkOntheSufuraceUnderWater && !IsMainRoleFish(); }
  bool RidesSurface() const { return bUseOnWaterSurfaceMovement && !IsMainRoleFish(); }
  void StartWalkingOnFloor();
  void OnLoopCheckOpenGravityForWalkUnderWater();
  void StartRidingSurface();
  void OnLoopOnWaterSurfaceMovementHeight(float delta);
  void DoFall2WaterSurfaceMovement(const WaterHorizontalPlaneYHeight& water, float delta);
  bool IsTooBusyToRide() const;

  // The leap. Speeds are units a second.
  bool bCouldExchangeOutInWater = true;
  Vec2Int kLockInOutWaterStatus{0, 0};           // x = 1 locks the state: in the water when y is 1, out when it is 0
  float fWaitIntervalForInOutWaterCheck = 1.0f;  // seconds after a change in which no other is noticed
  float fJumpOutWaterNeedYUpSpeed = 7.0f;
  float fJumpOutWaterYStandard = 10.0f;
  float fUpOutWaterPHSpeedMax = 24.0f;
  float fSpeedDownXBySpeedPerWhenJumpOutOfWater = 0.1f;
  float fRotationAddjustmentPerByWhenJump2Air = 0.125f;

  // A steep leap tips the nose down after a while, and a flat one keeps its way. Seconds are real, and lerps per frame.
  float fEureAngleForSetAutoDownAfterJumpOut = 40.0f;  // degrees from upright, beyond which a leap is flat
  bool UseAutoChangeRotation2Down = true;
  float fSetRotationAuto2DownTimeDelay = 1.5f;
  float fSetRotationAuto2DownMaxDuration = 1.5f;
  float fAuto2DownSpeed = 0.125f;
  bool bKeepXSpeedWhenNotSetAutoDownAfterJumpOut = true;
  float fKeepedXSpeedWhenNotSetAutoDownAfterJumpOutLerpValue = 0.0125f;

  // The dive, and the splashes.
  float fSpeedDownWhenJumpIntoWaterLerpVal = 0.065f;
  float fResetRBWhenEnterWaterAfterCheckYSpeed = 0.5f;
  float fLerpSpeedForEnterWaterSpecialTriggered = 0.15f;
  std::string Enter2WaterEffect;
  std::string ExitWaterEffect;
  std::string Enter2WaterSoundEffect;
  std::string ExitWaterSoundEffect;

  // Dry ground.
  float fCheckInGroundAndObstacleDistance = 4.0f;
  bool bUseOutOfWaterBarriorUnderBodyRotationLimitLogic = true;
  Vec2 kLimitJoyYInput{-0.12f, 0.12f};
  float fInGroundInputSpeedAddjust = 0.25f;
  bool bUseOutOfWaterBarriorUnderBodyDefaultRLMoveLogic = true;
  float fOutOfWaterBarriorUnderBodyDefaultRLMoveXSpeed = 3.0f;
  float fAutoXRotationInHillInput = 0.65f;

  // Climbing ashore.
  bool bSupportClimb = false;
  float fHSpeedValve = 3.5f;
  float fVSpeedValve = 5.0f;
  float fCheckClimbDltDistance = 0.2f;
  float fCheckClimbDltDistanceX = 2.0f;
  float fNot2CheckWhileJumpInTimeLen = 2.0f;
  float fSloreLimit = 30.0f;  // degrees

  // Riding the surface: pulled into a band above it for a while, then left alone for a while.
  bool bUseOnWaterSurfaceMovement = false;
  std::vector<AI_STATE_TYPE> kListOmitOfAI;
  std::vector<FISH_ROLE_ANIMATOR_STATE> kListOmitOfAnimationState;
  float fOnWaterSurfaceMovementHeightMax = 5.2f;
  Vec2 kLerpReturn2SurfaceHeightSpeed{0.02f, 0.05f};
  float fPreSetDoWaterSurfaceMovementTimeLen = 3.0f;
  float fPreSetUnDoWaterSurfaceMovementTimeLen = 1.0f;

  // Walking on the sea floor.
  bool bShoulodWalkOntheSufuraceUnderWater = false;
  float fDistanceCheck2OpenGravityWhenUnderWater = 12.0f;
  bool bShutRoleFaceRotationByJoyInput = false;
  Vec3 kWalkUnderWaterSpeedPreSet{0.0f, -3.0f, 0.0f};

  Ref<RolePhyHelper> MyPHHelper;
  Ref<SpeedControllerBase> MySpeedControllerBase;
  Ref<SpeedDetGeneraterTargetBase> MySpeedDetGeneraterTargetBase;
  Ref<RoleEatAttackLogic> MyRoleEatAttackLogic;
  Ref<RoleFace2ControllerBase> kMyRoleFace2ControllerBase;
  Ref<EnemyJoyControlerBase> kMyEnemyJoyControlerBase;
  Ref<AIControllerBridge> aiBridge_;
  Ref<AnimatorHelper> animatorHelper_;
  Ref<SphereCollider> barrier_;
  Ref<SphereCollider> bodySphere_;
  Ref<Object> kMyInGroundTransChecker;
  mutable Ref<WaterHorizontalPlaneYHeight> kMyLockedWaterHPY;

  bool inWater_ = false;
  bool open_ = true;
  bool bInitOnAfterFirstStart = false;
  bool diving_ = false;  // back under the surface and weightless, but still being braked
  bool JumpWaterForEffectKey = true;

  // Moments in real time; negative for none.
  double fLastTimeJumpOut = -1.0;
  double fLastTimeJumpIn = -1.0;
  double noseDownFrom_ = -1.0;
  double keptSpeedUntil_ = -1.0;

  // Countdowns in frame time.
  float fWaitIntervalForInOutWaterCheckLeft = -1.0f;
  float fCheckColliderSquzzeOutColdTime = -1.0f;
  float fSquzzyTimer = -1.0f;
  float fDoTimeCounter = -1.0f;
  float fColdDoTimeCounter = -1.0f;

  // Ids of speed sources, and of the unit that slows the fish in the air.
  int iPSFSIDWhenJumppingOut = 0;
  int iPSFSIDWhenMovingOnHill = 0;
  int iChange2NotInWaterStatusWhenInWaterYSpeeder = 0;
  int iSIMGravitySpeedSID = 0;
  int iSpeedDownXSpeedControlerWhenOutOfWater = 0;

  float keptSpeed_ = 0.0f;  // along x
  Vec3 kMyDefaultOnHillMoveSpeed{0};
  bool bChargedInGroundYInputLimit = false;
  bool bChargedInGroundDefaultMove = false;
  bool bLastChange2SetClimb = false;
  float LerpReturn2SurfaceHeightSpeedUse = 0.0f;
  Vec3Int kSrcCouldMoveDirMask{0};
  bool bSrcRoleFace2 = false;
  bool SimGravitySpeedValid = false;
};

}  // namespace fathom
