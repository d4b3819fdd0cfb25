// Out of the water, through the air, and back in.

#include <algorithm>
#include <utility>

#include "app/events/ControlEvents.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "movement/PreCaculateLogic.h"
#include "movement/facing/RoleFace2ControllerBase.h"
#include "movement/speed/RolePhyHelper.h"
#include "movement/speed/SpeedControllerBase.h"
#include "movement/water/RoleJumpWaterBaseLogic.h"
#include "movement/water/WaterHorizontalPlaneManager.h"
#include "movement/water/WaterHorizontalPlaneYHeight.h"
#include "movement/zones/SpeedDetGeneraterTargetBase.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

constexpr float kHeadroom = 1.5f;  // of open air that a leap needs
constexpr float kSplashOutSpeed = 10.0f;
constexpr float kSplashInSpeed = 14.0f;
constexpr float kDiveDepth = 2.0f;  // under the slab, at which a falling fish is back in the water

// A fish that rises into a pool from below is in it at this speed and this far under its surface.
constexpr float kPoolEntrySpeed = 2.0f;
constexpr float kPoolEntryDepth = 6.0f;

constexpr float kSqueezeCheckInterval = 0.333f;  // seconds
constexpr float kSqueezeConfirmation = 0.15f;

constexpr double kKeptSpeedDuration = 3.0;  // real seconds
constexpr float kSlowestKeptSpeed = 0.5f;

}  // namespace

// Puts the fish into the water whatever its depth, speed or remaining wait. False means that
// nothing was changed. Gravity is switched off here because the shared entry routine doesn't do
// it.
bool RoleJumpWaterBaseLogic::Change2InWaterStatusWhenNotInWater() {
  if (!open_ || inWater_) return false;
  OnEnter2WaterFromOut2DoDetail();
  MyPHHelper->SetGravityEnable(false);
  return true;
}

bool RoleJumpWaterBaseLogic::Change2NotInWaterStatusWhenInWater(bool brakeRise) {
  if (!open_ || !inWater_) return false;
  OnExitWaterNeedToDo(Kick::kNone);
  AddjustAdditionalSpeedWhenNotInWaterStatusFromSpecialTrigger(brakeRise);
  return true;
}

Vec3 RoleJumpWaterBaseLogic::GetMyJumpWaterLogicRigidbodySpeed() const {
  return IsFlyingFreely() ? kRight * keptSpeed_ : Vec3(0);
}

Vec3 RoleJumpWaterBaseLogic::GetAdditionalSpeedWhenNotInWaterStatusFromSpecialTrigger() const {
  const float rise = MyPHHelper->GetSpeedY_F();
  // Works against the rise: at a rise of 4 and a factor of 0.25 it answers -3 upwards. A larger
  // factor therefore brakes less, and a factor of 1 not at all. A falling fish gets nothing.
  return IsFlyingFreely() && rise > 0 ? kUp * Lerp(-rise, 0, fLerpSpeedForEnterWaterSpecialTriggered) : Vec3(0);
}

void RoleJumpWaterBaseLogic::OnExitWaterTriggered() {
  if (MyPHHelper->LastSpeed().y > kSplashOutSpeed) Splash(ExitWaterEffect, ExitWaterSoundEffect);
  // Arms one splash for the way back in, even if the exit was too slow for a splash of its own.
  JumpWaterForEffectKey = true;
  EventManager::Call(E_EnterExitWaterTriggered{false, this});
}

void RoleJumpWaterBaseLogic::OnEnter2WaterTriggered() { EventManager::Call(E_EnterExitWaterTriggered{true, this}); }

// The speed is the one that the fish asks for, so it can also leap from rest against the surface.
void RoleJumpWaterBaseLogic::OnLoopChargeInWater() {
  if (!inWater_ || IsWaiting() || !ChangesByItself()) return;
  if (MyPHHelper->LastSpeed().y < std::abs(fJumpOutWaterNeedYUpSpeed)) return;
  if (IsAtSurfaceUnderOpenSky()) OnExitWaterNeedToDo(Kick::kUpward);
}

bool RoleJumpWaterBaseLogic::IsAtSurfaceUnderOpenSky() const {
  const std::optional<float> depth = DepthUnderSlab();
  // The length of a step counts too, so that a fast fish can't pass the surface between two
  // checks. With a radius of 0.5 and a step of 0.8, the fish may leap from less than 0.8 below the
  // slab.
  const float reach = std::max(MyProhibitWaterR(), MyPHHelper->CurrentSpeedStepABSLen());
  if (!depth || *depth <= 0 || *depth >= reach) return false;

  const Vec3 belly = MyCenterCollierPosBottomCenter();
  // With the belly at 8 and the water's top at 10 the check reaches up 3.5: 2 to the surface and
  // 1.5 of air above it.
  return !IfMyPointedCenterColliderCenterWillCollid(belly, kUp, MyCurrentShouldUseWHPYH()->Top() - belly.y + kHeadroom);
}

// A fish that has been pushed through the slab would otherwise swim about in the air.
void RoleJumpWaterBaseLogic::OnLoopProtection2SetInOutOfWaterForColliderSquzzeOut(float delta) {
  if (!inWater_) {
    fSquzzyTimer = -1;
    return;
  }
  if (kLockInOutWaterStatus == kLockedIn) return;

  fCheckColliderSquzzeOutColdTime -= delta;
  // The interval spaces out the checks only while nothing is suspected. Once the confirmation
  // runs, it is counted down in every call.
  if (fCheckColliderSquzzeOutColdTime > 0 && fSquzzyTimer < 0) return;
  fCheckColliderSquzzeOutColdTime = kSqueezeCheckInterval;

  if (fSquzzyTimer > 0) {
    fSquzzyTimer -= delta;
    if (fSquzzyTimer < 0) OnExitWaterNeedToDo(Kick::kNone);
  } else if (ChangesByItself() && JumpOutCollidInSpecialCheckFlag) {
    const Ref<WaterHorizontalPlaneYHeight> water = MyCurrentShouldUseWHPYH();
    // The first sight of the fish above the water only starts the confirmation. After 0.15 seconds
    // the branch above puts the fish out of the water; if it gets out in another way before that,
    // the timer is reset.
    if (water && MyProhibitWaterCenterPos().y > water->Top()) fSquzzyTimer = kSqueezeConfirmation;
  }
}

void RoleJumpWaterBaseLogic::OnExitWaterNeedToDo(Kick kick) {
  fWaitIntervalForInOutWaterCheckLeft = fWaitIntervalForInOutWaterCheck;
  MyPHHelper->SetGravityEnable(true);
  if (kick == Kick::kUpward) {
    const float speed = std::min(std::abs(fUpOutWaterPHSpeedMax), MyPHHelper->LastSpeedYAbs());
    // With a maximum of 12 and a standard of 6, a speed of 20 is cut to 12 and one of 3 is raised
    // to 6. The standard is applied last, so it wins if it is set above the maximum.
    MyPHHelper->SetSpeedY(std::max(speed, std::abs(fJumpOutWaterYStandard)));
  }
  inWater_ = false;

  MySpeedControllerBase->bMuteYDirSpeed = true;
  // The slowdown has no end of its own. Its id is kept because the entry into the water has to
  // delete it.
  iSpeedDownXSpeedControlerWhenOutOfWater = MySpeedControllerBase->AddSingleSpeedPerAddjustmentUnit(
      std::abs(fSpeedDownXBySpeedPerWhenJumpOutOfWater), SpeedControllerBase::kUntilRemoved, false);
  SetMyProhibitWaterEnable(false);
  ChangeRotationAddjustmentStatus(true);
  AddjustAutoChangeRotation2DownWhenJumpOutOfWater();

  fLastTimeJumpOut = Time::Real();
  // Comes last, so that listeners to the event find the fish already out of the water with its
  // barrier off.
  OnExitWaterTriggered();
}

void RoleJumpWaterBaseLogic::AddjustAdditionalSpeedWhenNotInWaterStatusFromSpecialTrigger(bool add) {
  // The old source goes first in either case, so two brakes never add up. Setting the id to 0
  // keeps it from being removed twice.
  MyPHHelper->RemoveSinglePSFBySID(std::exchange(iChange2NotInWaterStatusWhenInWaterYSpeeder, 0));
  if (!add) return;
  MyPHHelper->AddSinglePSF(
      this, [this] { return GetAdditionalSpeedWhenNotInWaterStatusFromSpecialTrigger(); },
      iChange2NotInWaterStatusWhenInWaterYSpeeder, "特殊减速速度");
}

void RoleJumpWaterBaseLogic::AddjustAutoChangeRotation2DownWhenJumpOutOfWater() {
  ClearKeptSpeed();
  const Vec3 heading = Facing() ? Facing()->CurrentFaceWorldDir() : kUp;
  // The angle is measured from straight up. With a limit of 60 degrees, a heading of 80 is flat
  // and may keep its sideways speed, while one of 30 turns nose down after the delay. Without a
  // facing controller the heading counts as straight up.
  const bool flat = Angle(heading, kUp) > std::abs(fEureAngleForSetAutoDownAfterJumpOut);
  noseDownFrom_ = flat ? -1.0 : Time::Real() + fSetRotationAuto2DownTimeDelay;
  if (!flat || !bKeepXSpeedWhenNotSetAutoDownAfterJumpOut) return;

  keptSpeed_ = MySpeedControllerBase->LastSpeedUsed().x;
  keptSpeedUntil_ = Time::Real() + kKeptSpeedDuration;
}

void RoleJumpWaterBaseLogic::OnLoopAutoChangeRotation2Down() {
  // Clears the start time instead of just skipping the turn, so switching the option back on in
  // mid-air doesn't resume it.
  if (inWater_ || !UseAutoChangeRotation2Down) noseDownFrom_ = -1.0;
  if (noseDownFrom_ < 0) return;

  const double turning = Time::Real() - noseDownFrom_;
  // Negative during the delay. With a delay of 0.2 and a duration of 1, a fish that left at 10.0
  // turns from 10.2 to 11.2.
  if (turning < 0 || turning > fSetRotationAuto2DownMaxDuration) return;
  const Ref<PreCaculateLogic> poses = PreCaculateLogic::kInstance();
  if (poses && Facing()) Facing()->DoChangeMyLocalRotation(poses->GetDownRotation(0, -1), fAuto2DownSpeed);
}

void RoleJumpWaterBaseLogic::OnLoopChargeXSpeedWhenNotSetAutoDownAftreJumpOutDuration() {
  if (keptSpeedUntil_ < 0) return;
  // At a factor of 0.1 a speed of 8 falls to 7.2, then to 6.48. Below 0.5, or after three seconds,
  // it is cut to zero.
  keptSpeed_ = Lerp(keptSpeed_, 0, fKeepedXSpeedWhenNotSetAutoDownAfterJumpOutLerpValue);
  if (Time::Real() > keptSpeedUntil_ || std::abs(keptSpeed_) < kSlowestKeptSpeed) ClearKeptSpeed();
}

void RoleJumpWaterBaseLogic::ClearKeptSpeed() {
  keptSpeed_ = 0;
  keptSpeedUntil_ = -1.0;
}

void RoleJumpWaterBaseLogic::OnLoopChargeOutOfWater() {
  if (inWater_ || !MySpeedDetGeneraterTargetBase || IsWaiting() || !ChangesByItself()) return;
  // An empty depth compares as less than the limit, so a fish with no slab to measure from goes on
  // falling.
  if (DepthUnderSlab() <= kDiveDepth) return;

  // The exchange is reached only in a fast fall, so a slow one leaves the splash armed. A second
  // pass during the same dive finds it spent.
  if (MyPHHelper->LastSpeed().y < -kSplashInSpeed && std::exchange(JumpWaterForEffectKey, false)) {
    Splash(Enter2WaterEffect, Enter2WaterSoundEffect);
  }
  fWaitIntervalForInOutWaterCheckLeft = fWaitIntervalForInOutWaterCheck;
  // Without gravity the braking loop below can take over, and it finishes the entry once the fall
  // is slow enough.
  MyPHHelper->SetGravityEnable(false);
  diving_ = true;
  // A current might carry the fish down for ever, and then the brake would never finish the entry.
  if (MySpeedDetGeneraterTargetBase->IfInAnyDetGeneraterRange()) OnEnter2WaterFromOut2DoDetail();
}

void RoleJumpWaterBaseLogic::OnLoopJumpIntoAnotherWaterArea() {
  if (inWater_ || MyPHHelper->GetSpeedY_F() <= kPoolEntrySpeed) return;
  const Ref<WaterHorizontalPlaneManager> waters = WaterHorizontalPlaneManager::kInstance();
  const Vec3 center = MyProhibitWaterCenterPos();
  const Ref<WaterHorizontalPlaneYHeight> pool = waters ? waters->GetInRangedWaterArea(center) : nullptr;
  // With the pool's top at 20, a centre at 13 is 7 deep and counts as in the water, while one at
  // 15 is not deep enough.
  if (!pool || pool->Top() - center.y <= kPoolEntryDepth) return;

  MyPHHelper->SetGravityEnable(false);
  OnEnter2WaterFromOut2DoDetail();
}

void RoleJumpWaterBaseLogic::OnLoopChargeJumpIn2WaterSpeedDown() {
  if (inWater_ || !ChangesByItself()) return;

  const float rise = MyPHHelper->GetSpeedY_F();
  // Gravity is the sign that tells a dive from a fall through the air, which mustn't be braked.
  if (rise < 0 && !MyPHHelper->CurrentUsingGravity()) {
    const float braked = Lerp(rise, 0, fSpeedDownWhenJumpIntoWaterLerpVal);
    MyPHHelper->SetSpeedY(braked);
    // With a factor of 0.1 and a limit of 1, a fall of 1.05 is braked to 0.945 and the fish is in
    // the water.
    if (braked > -std::abs(fResetRBWhenEnterWaterAfterCheckYSpeed)) OnEnter2WaterFromOut2DoDetail();
  } else if (diving_ && rise >= 0) {
    OnEnter2WaterFromOut2DoDetail();
  }
}

// Takes back what the exit set up: the barrier, the rotation, the muted vertical speed and the
// slowdown. It leaves gravity alone, so a caller has to have switched it off. The event goes out
// last, when the fish's state is complete.
void RoleJumpWaterBaseLogic::OnEnter2WaterFromOut2DoDetail() {
  MyPHHelper->SetSpeedY(0);
  diving_ = false;
  inWater_ = true;
  JumpOutCollidInSpecialCheckFlag = true;

  SetMyProhibitWaterEnable(true);
  ChangeRotationAddjustmentStatus(false);
  ClearKeptSpeed();
  AddjustAdditionalSpeedWhenNotInWaterStatusFromSpecialTrigger(false);
  MySpeedControllerBase->bMuteYDirSpeed = false;
  MySpeedControllerBase->DeleteSingleSpeedPerAddjustmentUnit(std::exchange(iSpeedDownXSpeedControlerWhenOutOfWater, 0));

  fLastTimeJumpIn = Time::Real();
  OnEnter2WaterTriggered();
}

void RoleJumpWaterBaseLogic::Splash(const std::string& effect, const std::string& sound) const {
  EffectsManager::CreateEffect(effect, GetObject().Position());
  SoundEffectsManager::PlaySoundEffect_NamePos(sound, GetObject().Position());
}

}  // namespace fathom
