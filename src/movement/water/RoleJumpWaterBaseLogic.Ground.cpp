// Lying on dry ground, climbing onto it, walking on the sea floor and riding the surface.

#include <algorithm>

#include "enemies/ai/AIControllerBridge.h"
#include "enemies/steering/EnemyJoyControlerBase.h"
#include "foundation/PublicConst.h"
#include "foundation/utilities/UT_Helper.Random.h"
#include "foundation/utilities/UT_Helper.Rays.h"
#include "movement/facing/RoleFace2ControllerBase.h"
#include "movement/speed/RolePhyHelper.h"
#include "movement/speed/SpeedControllerBase.h"
#include "movement/water/RoleJumpWaterBaseLogic.h"
#include "movement/water/WaterHorizontalPlaneManager.h"
#include "movement/water/WaterHorizontalPlaneYHeight.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleEatAttackLogic.h"

namespace fathom {
namespace {

constexpr float kClimbWait = 0.3f;         // seconds without a leap, while a climb begins
constexpr float kFailedClimbDepth = 0.5f;  // under the slab, at which a climb is given up

constexpr float kRidingReach = 30.0f;      // above the surface, from which a rider is pulled back
constexpr float kRidingBandFloor = 0.2f;   // of the band's height
constexpr float kFirstPullScatter = 0.4f;  // seconds, so that riders don't bob in step

}  // namespace

// Both results are written only on success; on false the caller's vectors keep their values. If
// there is a hill on both sides, the one asked for with true wins.
bool RoleJumpWaterBaseLogic::IfOnHillWhenOutOfWater(Vec3& bottom, Vec3& side) const {
  const std::optional<Vec3> ground = IfInGroundAndObstacleBleow();
  if (!ground) return false;
  std::optional<Vec3> hill = IfHillOnMyLeftRight(true);
  if (!hill) hill = IfHillOnMyLeftRight(false);
  if (!hill) return false;

  bottom = *ground;
  side = *hill;
  return true;
}

// An empty result means that no slope was found, which an angle of 0 couldn't express.
std::optional<float> RoleJumpWaterBaseLogic::GetCurrentSlopeEure(bool left) const {
  float angle = 0;
  if (!UT_Helper::GetCurrentSlopeEure(left, angle, MyCenterColliderCenter())) return std::nullopt;
  return angle;
}

Vec3 RoleJumpWaterBaseLogic::GetMyDefaultOnHillMoveSpeed() const { return open_ ? kMyDefaultOnHillMoveSpeed : Vec3(0); }

Vec3 RoleJumpWaterBaseLogic::GetMyWalkUnderWaterYSpeedForSimGravity() const {
  return SimGravitySpeedValid ? kWalkUnderWaterSpeedPreSet : Vec3(0);
}

std::optional<Vec3> RoleJumpWaterBaseLogic::FindDryGround(Vec3 direction) const {
  if (inWater_ || !open_) return std::nullopt;
  Vec3 point;
  const bool found = UT_Helper::GetTheFirstHitByGivenSrcPointDirAndLayer(kMyInGroundTransChecker->Position(), direction,
                                                                         PublicConst::cStrLayer_Obstacles, point,
                                                                         std::abs(fCheckInGroundAndObstacleDistance));
  return found ? std::optional(point) : std::nullopt;
}

void RoleJumpWaterBaseLogic::OnLoopLimitYInputOfJoyWhenOutOfWater() {
  const bool grounded = IfInGroundAndObstacleBleow().has_value();
  // Just a change gets past this line, so the input limit and the turn rate are switched once on
  // touching the ground and once on leaving it.
  if (grounded == bChargedInGroundYInputLimit) return;
  bChargedInGroundYInputLimit = grounded;
  if (RoleFace2ControllerBase* facing = Facing()) facing->SetYInputLimit(grounded, kLimitJoyYInput);
  ScaleTurnRate(grounded, fInGroundInputSpeedAddjust);
}

void RoleJumpWaterBaseLogic::OnLoopDefaultXMoveForOnGround() {
  Vec3 ground;
  Vec3 hill;
  const bool onHill = IfOnHillWhenOutOfWater(ground, hill);
  // The direction is worked out on reaching a hill and kept until the fish is off it, when both
  // values below return to zero.
  if (onHill == bChargedInGroundDefaultMove) return;
  bChargedInGroundDefaultMove = onHill;

  // The hill rises on the side of its hit point, so the fish slides the other way: with ground.x
  // at 5 and hill.x at 3 the result is 1, to the right. Equal values also count as right.
  const float downhill = !onHill ? 0.0f : ground.x >= hill.x ? 1.0f : -1.0f;
  kMyDefaultOnHillMoveSpeed = kRight * (downhill * std::abs(fOutOfWaterBarriorUnderBodyDefaultRLMoveXSpeed));
  if (RoleFace2ControllerBase* facing = Facing()) {
    facing->DefaultXInputAddjustment = downhill * std::abs(fAutoXRotationInHillInput);
  }
}

// While the barrier is off, the slope lifts the fish through the surface.
void RoleJumpWaterBaseLogic::OnLoopClimb() {
  // Once the fish has been out of the water, a climb neither begins nor goes on for this long
  // after its last entry.
  if (fLastTimeJumpOut >= 0 && Time::Real() - fLastTimeJumpIn < fNot2CheckWhileJumpInTimeLen) return;
  if (!inWater_) {
    bLastChange2SetClimb = false;
    return;
  }

  // A climb has three steps: it begins with the barrier switched off, succeeds when the fish
  // stands on the slab, and is given up when the fish sinks too far below it.
  if (!bLastChange2SetClimb) {
    if (!MyOnTryClimbingFromWater() || !FacesGentleSlope()) return;
    fWaitIntervalForInOutWaterCheckLeft = kClimbWait;
    // Has to be read before the next line switches the barrier off. If the barrier was off
    // already, no climb is recorded.
    bLastChange2SetClimb = barrier_->IsEnabled();
    SetMyProhibitWaterEnable(false);
  } else if (MyProhibitStandUpOnWaterH()) {
    // The slope has already lifted the fish, so it leaves without an upward kick.
    OnExitWaterNeedToDo(Kick::kNone);
    bLastChange2SetClimb = false;
  } else if (!barrier_->IsEnabled() && DepthUnderSlab() > kFailedClimbDepth) {
    // At a depth of 0.6 the climb is over, at 0.5 it still goes on. An empty depth compares as
    // less than any number, so it doesn't end the climb. The negative wait lets the fish leap
    // again without delay.
    fWaitIntervalForInOutWaterCheckLeft = -1;
    SetMyProhibitWaterEnable(true);
    bLastChange2SetClimb = false;
    Log::Error("2");
  }
}

bool RoleJumpWaterBaseLogic::MyOnTryClimbingFromWater() const {
  const Vec3 speed = MyPHHelper->CurrentSpeed();
  // The fish has to swim mainly sideways: at least as fast as the first limit across, and slower
  // than the second up or down.
  if (std::abs(speed.x) < std::abs(fHSpeedValve) || std::abs(speed.y) >= std::abs(fVSpeedValve)) return false;

  // Physics stops the barrier a hair short of the slab, which counts as touching it.
  constexpr float kTouching = 0.05f;
  const bool atSurface = IfInAroundWaterSurface(kTouching) || ProhibitColliderInteractWhitHColiderFromBottom2Top() ||
                         MyProhibitStandUpOnWaterH();
  const Vec3 ahead = speed.x >= 0 ? kRight : -kRight;
  // Touching the surface isn't enough. There must also be something to collide with both below the
  // centre and ahead of the body's leading side.
  return atSurface && IfMyCenterColliderCenterWillCollid(-kUp, fCheckClimbDltDistance) &&
         IfMyPointedCenterColliderCenterWillCollid(BodySide(ahead), ahead, fCheckClimbDltDistanceX);
}

// Looks at the slope on the side that the fish is moving towards. Without sideways speed or
// without a slope the answer is no, and a slope exactly at the limit is too steep.
bool RoleJumpWaterBaseLogic::FacesGentleSlope() const {
  if (!MyPHHelper->CurrentSpeedXValid()) return false;
  const std::optional<float> slope = GetCurrentSlopeEure(MyPHHelper->CurrentSpeedXLeft());
  return slope && *slope < fSloreLimit;
}

bool RoleJumpWaterBaseLogic::IsMainRoleFish() const {
  return MyRoleEatAttackLogic && MyRoleEatAttackLogic->bIfMainRoleFish;
}

void RoleJumpWaterBaseLogic::StartWalkingOnFloor() {
  // Saved before the loop below first narrows the mask, since the loop works out each new mask
  // from this one.
  kSrcCouldMoveDirMask = MySpeedControllerBase->kMyCouldMoveDirMask;
  MyPHHelper->AddSinglePSF(
      this, [this] { return GetMyWalkUnderWaterYSpeedForSimGravity(); }, iSIMGravitySpeedSID,
      "水下行走生物重力速度模拟");

  RoleFace2ControllerBase* facing = Facing();
  // Remembers whether the facing controller may run at all. The loop below turns it back on away
  // from the floor only if this is true.
  bSrcRoleFace2 = facing && facing->IsEnabled() && !bShutRoleFaceRotationByJoyInput;
  if (facing) facing->SetEnabled(bSrcRoleFace2);
}

// Near the floor a walker sinks onto it. Far from it, it keeps its height.
void RoleJumpWaterBaseLogic::OnLoopCheckOpenGravityForWalkUnderWater() {
  const bool nearFloor = inWater_ && UT_Helper::IfExistHitByGivenSrcPointDirAndLayer(
                                         MyCenterColliderCenter(), -kUp, PublicConst::cStrLayer_Obstacles,
                                         fDistanceCheck2OpenGravityWhenUnderWater);
  SimGravitySpeedValid = nearFloor;
  // A saved mask of (1, 1, 0) becomes (1, 0, 0) far from the floor and is (1, 1, 0) again near it.
  // Multiplying the current mask instead would lose the y for good after the first zero.
  MySpeedControllerBase->kMyCouldMoveDirMask = kSrcCouldMoveDirMask * Vec3Int(1, nearFloor, 1);
  if (kMyEnemyJoyControlerBase) kMyEnemyJoyControlerBase->ForbiddenYInput = nearFloor;
  if (kMyRoleFace2ControllerBase) kMyRoleFace2ControllerBase->SetEnabled(bSrcRoleFace2 && !nearFloor);
}

void RoleJumpWaterBaseLogic::StartRidingSurface() {
  SetLockInWaterStatus(true, true, false);
  animatorHelper_ = GetObject().FindBelow<AnimatorHelper>();
  // Drawn once for each rider, which then keeps its own pace of return.
  LerpReturn2SurfaceHeightSpeedUse = UT_Helper::GetRandomValueInVector2Range(kLerpReturn2SurfaceHeightSpeed);
  // With a preset of 2 seconds the first pull lasts between 1.6 and 2.4; later ones last the
  // preset time.
  fDoTimeCounter = fPreSetDoWaterSurfaceMovementTimeLen + Random::Float(-kFirstPullScatter, kFirstPullScatter);
}

void RoleJumpWaterBaseLogic::OnLoopOnWaterSurfaceMovementHeight(float delta) {
  const Ref<WaterHorizontalPlaneManager> waters = WaterHorizontalPlaneManager::kInstance();
  if (!waters) return;
  const auto water = waters->GetInRangeOnTopOfWaterArea(MyProhibitWaterDownPos(), kRidingReach);
  if (water) DoFall2WaterSurfaceMovement(*water, delta);
}

void RoleJumpWaterBaseLogic::DoFall2WaterSurfaceMovement(const WaterHorizontalPlaneYHeight& water, float delta) {
  // Pulls and pauses take turns. The frame that ends a pause only reloads the pull's time, and the
  // pull itself starts with the next call.
  if (fDoTimeCounter <= 0) {
    fColdDoTimeCounter -= delta;
    if (fColdDoTimeCounter <= 0) fDoTimeCounter = fPreSetDoWaterSurfaceMovementTimeLen;
    return;
  }

  fDoTimeCounter -= delta;
  if (fDoTimeCounter <= 0) fColdDoTimeCounter = fPreSetUnDoWaterSurfaceMovementTimeLen;

  // The band's floor is measured from the water's top, its ceiling from the centre's height. With
  // a top of 10, a centre of 9 and a maximum of 5 it runs from 11 to 14, so a rider at 16 is drawn
  // towards 14.
  const float lowest = water.Top() + fOnWaterSurfaceMovementHeightMax * kRidingBandFloor;
  const float highest = water.MyJustCenter().y + fOnWaterSurfaceMovementHeightMax;
  const Vec3 position = GetObject().Position();
  const float wanted = Clamp(position.y, lowest, highest);
  // A centre far below the top can put the floor over the ceiling, and then the rider isn't moved.
  // Inside the band Clamp returns the height unchanged, so the exact comparison holds.
  if (lowest > highest || wanted == position.y || IsTooBusyToRide()) return;
  // Each call covers the same share of the gap that is left: at 0.1, a rider 2 units too high
  // comes down by 0.2, then by 0.18.
  GetObject().SetPosition(Lerp(position, Vec3(position.x, wanted, position.z), LerpReturn2SurfaceHeightSpeedUse));
}

bool RoleJumpWaterBaseLogic::IsTooBusyToRide() const {
  if (aiBridge_ && std::ranges::count(kListOmitOfAI, aiBridge_->CurrentAIState) > 0) return true;
  const auto isCurrent = [this](FISH_ROLE_ANIMATOR_STATE state) { return animatorHelper_->IfCurrentStateEqual(state); };
  // The lambda uses the helper without a test, so the null check has to come first. A missing
  // helper, like a missing bridge above, counts as not busy.
  return animatorHelper_ && std::ranges::any_of(kListOmitOfAnimationState, isCurrent);
}

}  // namespace fathom
