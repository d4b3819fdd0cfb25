/*
 * Works out a velocity each frame from a speed, a direction and timed adjustments, and either
 * moves the object itself or offers the velocity to the physics helper as a registered source. The
 * frame update ages the adjustments and the speed lock first, so the velocity is built from
 * current values. The helper mixes in the late update, after this frame's value is set. An
 * inactive controller offers zero and lets its adjustments rest.
 */
#include "movement/speed/SpeedControllerBase.h"

#include <algorithm>

#include "app/ClientApp.h"
#include "movement/speed/RolePhyHelper.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

constexpr double kLastSpeedMemory = 0.125;  // real seconds for which an inactive controller still knows its last speed

}  // namespace

FATHOM_REGISTER(SpeedControllerBase);

void SpeedControllerBase::Describe(Schema<SpeedControllerBase>& schema) {
  schema.Field("bUseSelfSpeedPostionControlNotRigibody", &SpeedControllerBase::bUseSelfSpeedPostionControlNotRigibody);
  schema.Field("kMyCouldMoveDirMask", &SpeedControllerBase::kMyCouldMoveDirMask);
  schema.Field("bMuteXDirSpeed", &SpeedControllerBase::bMuteXDirSpeed);
  schema.Field("bMuteYDirSpeed", &SpeedControllerBase::bMuteYDirSpeed);
  schema.Field("bMuteZDirSpeed", &SpeedControllerBase::bMuteZDirSpeed);
}

float SpeedControllerBase::MySpeedUse() const {
  // The sign of the stored speed is dropped, so only the direction can reverse the movement. The
  // percentage adjustments count only when the rigid body is driven.
  return std::abs(kMySpeedUse) * (bUseSelfSpeedPostionControlNotRigibody ? 1 : FinnalSpeedPerAddjustmentValTotal());
}

Vec3 SpeedControllerBase::MyDirdUse() const { return GetMyAddjustedMoveDirByMask(Normalized(kMyDirdUse)); }

Vec3 SpeedControllerBase::GetMyAddjustedMoveDirByMask(Vec3 direction) const {
  for (int axis = 0; axis < 3; ++axis) {
    if (kMyCouldMoveDirMask[axis] == 0) direction[axis] = 0;
  }
  // Normalised again so that the free axes get the full speed: (0.6, 0.8, 0) with y masked out
  // becomes (1, 0, 0). Muting an axis, by contrast, loses its share of the speed.
  return Normalized(direction);
}

void SpeedControllerBase::SetActiveFlag(bool active) {
  // Without this return, a second deactivation would restart the time for which the last speed is
  // remembered.
  if (active == bActiveFlag) return;
  bActiveFlag = active;
  if (active) {
    lastSpeedUsed_ = Vec3(0);
  } else {
    deactivatedAt_ = Time::Real();
  }
}

// Additive units are summed onto 1, the others are multiplied, and the two results are then
// multiplied: +0.5 and +0.25 with a factor of 0.5 give 1.75 * 0.5 = 0.875.
float SpeedControllerBase::FinnalSpeedPerAddjustmentValTotal() const {
  float sum = 1;
  float product = 1;
  for (const cSpeedPerAddjustmentUnit& unit : kMyAllSpeedPerAddjustmentUnit) {
    if (unit.fDuration < 0) continue;
    if (unit.bIfOverlapByUseAdding) {
      sum += unit.fSpeedAddjustPer;
    } else {
      product *= unit.fSpeedAddjustPer;
    }
  }
  // Each part is tested by itself, because two negative ones would multiply to a positive speed.
  return sum < 0 || product < 0 ? 0 : sum * product;
}

int SpeedControllerBase::AddSingleSpeedPerAddjustmentUnit(float per, float duration, bool additive) {
  kMyAllSpeedPerAddjustmentUnit.push_back({per, duration, additive, NextId()});
  return kMyAllSpeedPerAddjustmentUnit.back().MySID;
}

void SpeedControllerBase::DeleteSingleSpeedPerAddjustmentUnit(int sid) {
  std::erase_if(kMyAllSpeedPerAddjustmentUnit, [sid](const auto& unit) { return unit.MySID == sid; });
}

// The pointer leads into the vector, so it is good only until a unit is added or removed, which
// the frame update does to expired ones.
SpeedControllerBase::cSpeedPerAddjustmentUnit* SpeedControllerBase::FindSingleSpeedPerAddjustmentUnit(int sid) {
  const auto unit = std::ranges::find(kMyAllSpeedPerAddjustmentUnit, sid, &cSpeedPerAddjustmentUnit::MySID);
  return unit != kMyAllSpeedPerAddjustmentUnit.end() ? &*unit : nullptr;
}

void SpeedControllerBase::ActivateSpeedValueLockLerp(float start, float end, float duration, float lerp) {
  // Replaces a lock that is still running. Both ends are stored as magnitudes.
  kMySpeedValueLerpUnit = cSpeedValueLerpUnit{std::abs(start), std::abs(end), duration, lerp};
}

Ref<RolePhyHelper> SpeedControllerBase::MyPHHelper() const {
  if (!kMyPHHelper) kMyPHHelper = GetObject().Find<RolePhyHelper>();
  return kMyPHHelper;
}

void SpeedControllerBase::OnStarted() { SetMySpeedFunForRigidbodySpeed(); }

void SpeedControllerBase::OnFrameUpdate() {
  // Cleared before any early return, so that a frame without activity or direction leaves no old
  // velocity for the rigid body.
  kSpeedForRigibodyController = Vec3(0);
  if (!bActiveFlag) {
    // Uses real time, so the memory fades at the same pace whatever the game's own time does.
    if (lastSpeedUsed_ != Vec3(0) && Time::Real() - deactivatedAt_ > kLastSpeedMemory) lastSpeedUsed_ = Vec3(0);
    return;
  }

  const float delta = ClientApp::GameDelta();
  UpdateAllAllSpeedPerAddjustmentUnit(delta);
  OnLoopSpeedValueLockLerp();
  // The adjustments and the lock have already advanced here, so they run out even while no
  // direction is given. lastSpeedUsed_ keeps its earlier value.
  if (kMyDirdUse == Vec3(0)) return;

  lastSpeedUsed_ = WithoutMutedAxes(MySpeedUse() * MyDirdUse());
  if (!bUseSelfSpeedPostionControlNotRigibody) {
    kSpeedForRigibodyController = lastSpeedUsed_;
  } else if (std::abs(kMySpeedUse) > 0) {
    // A velocity becomes a displacement here, so it needs the same delta that aged the
    // adjustments.
    GetObject().SetPosition(GetObject().Position() + lastSpeedUsed_ * delta);
  }
}

void SpeedControllerBase::SetMySpeedFunForRigidbodySpeed() {
  // Registration is tried once, at the start; without a helper by then, no source is added.
  if (!MyPHHelper()) return;
  kMyPHHelper->AddSinglePSF(
      this, [this] { return GetMyNormalSpeedForRigidbodySpeed(); }, iMainSpeedPSFSID, "主速度控制器");
}

void SpeedControllerBase::UpdateAllAllSpeedPerAddjustmentUnit(float delta) {
  for (cSpeedPerAddjustmentUnit& unit : kMyAllSpeedPerAddjustmentUnit) unit.fDuration -= delta;
  // A unit with exactly 0 left survives this frame and goes in the next one that takes time off.
  std::erase_if(kMyAllSpeedPerAddjustmentUnit, [](const auto& unit) { return unit.fDuration < 0; });
}

void SpeedControllerBase::OnLoopSpeedValueLockLerp() {
  if (!kMySpeedValueLerpUnit) return;
  cSpeedValueLerpUnit& lock = *kMySpeedValueLerpUnit;
  // Taken off before the test, so the frame in which the time runs below zero ends the lock
  // without setting the speed.
  lock.fTimeLeft -= Time::Delta();
  if (lock.fTimeLeft < 0) return InActivateSpeedValueLockLerp();
  // Closes a fixed share of the gap per frame: from 2 towards 10 at 0.25 it goes to 4 and then to
  // 5.5. The result replaces kMySpeedUse, so a speed set elsewhere doesn't last while the lock
  // runs.
  lock.CurrentValue = std::min(Lerp(lock.CurrentValue, lock.fValueEnd, lock.fLerpSpeed), lock.fValueEnd);
  kMySpeedUse = lock.CurrentValue;
}

Vec3 SpeedControllerBase::WithoutMutedAxes(Vec3 velocity) const {
  // The other axes keep their values, so muting x turns (3, 4, 0) into (0, 4, 0), and the speed
  // falls from 5 to 4.
  return {bMuteXDirSpeed ? 0 : velocity.x, bMuteYDirSpeed ? 0 : velocity.y, bMuteZDirSpeed ? 0 : velocity.z};
}

}  // namespace fathom
