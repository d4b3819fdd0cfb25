/*
 * Alternates a vehicle between rest and jobs. In each frame it either counts down the rest or
 * advances the current job, which stores its velocity in a field that the mixer's callback reads.
 * The job's end starts a new rest of random length, and while that timer runs the callback answers
 * zero, whatever velocity is stored.
 */
#include "movement/vehicles/VehicleBase.h"

#include "foundation/utilities/UT_Helper.Random.h"
#include "movement/speed/RolePhyHelper.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"

namespace fathom {

void cVehicleCruiseParemetersBase::Describe(Schema<cVehicleCruiseParemetersBase>& schema) {
  schema.Field("kMyKind", &cVehicleCruiseParemetersBase::kMyKind);
  schema.Field("fSpeed", &cVehicleCruiseParemetersBase::fSpeed);
  schema.Field("fExcuteTimeLen", &cVehicleCruiseParemetersBase::fExcuteTimeLen);
}

void cVehicleCruiseParemetersBase::StartMyJob(double now, Ref<Object> lockTarget) {
  kLockTargetFOrAWhile = lockTarget;
  fLeftTimeOfMyJob = fExcuteTimeLen;
  fThisTimeStart = now;
}

Vec3 cVehicleCruiseParemetersBase::CaculateMySpeed(Vec3 vehiclePosition) const {
  if (kMyKind == VehicleCruiseKind::VehicleCruiseKind_HorizontalLine) {
    // A start at 12.25 seconds gives 1225, which is odd, so the boat sails right; one at 12.5
    // gives 1250 and sends it left. The start time is fixed for the job, so the direction can't
    // flip halfway.
    const bool odd = ToInt<int64_t>(fThisTimeStart * 100) % 2 != 0;
    return (odd ? kRight : -kRight) * std::abs(fSpeed);
  }
  // A tracking job without a target stands still until its time has run out.
  if (!kLockTargetFOrAWhile) return Vec3(0);
  return Normalized(kLockTargetFOrAWhile->Position() - vehiclePosition) * std::abs(fSpeed);
}

FATHOM_REGISTER(VehicleBase);

void VehicleBase::Describe(Schema<VehicleBase>& schema) {
  schema.Field("kMyType", &VehicleBase::kMyType);
  schema.Field("kMyName", &VehicleBase::kMyName);
  schema.Field("kIDLEInterval", &VehicleBase::kIDLEInterval);
  schema.Field("kMyCruiseLists", &VehicleBase::kMyCruiseLists);
  // It moves through the physics mixer beside it.
  if (schema.Complete())
    schema.Needs(static_cast<bool>(schema.Self().GetObject().Find<RolePhyHelper>()), "a RolePhyHelper");
}

void VehicleBase::StartIDLE() {
  kCurrentWorking = nullptr;
  fTimerCounterForIDLE = UT_Helper::GetRandomValueInVector2Range(kIDLEInterval);
}

Ref<Object> VehicleBase::GetDefaultLockTarget() const {
  const Ref<RoleAttackedTargetUnitAgent> player = RoleAttackedTargetUnitAgent::SFindMainPlayerAgent();
  return player ? &player->GetObject() : nullptr;
}

void VehicleBase::OnCreated() { mixer_ = GetObject().Find<RolePhyHelper>(); }

void VehicleBase::OnStarted() {
  StartIDLE();
  mixer_->AddSinglePSF(
      this, [this] { return GetCurrentUseSpeedForPH(); }, iSpeederSID, kMyName + "巡航速度");
}

void VehicleBase::OnFrameUpdate() {
  if (kCurrentWorking) return Cruise(*kCurrentWorking);
  if (InIDLE()) fTimerCounterForIDLE -= Time::Delta();
  // Tested again after the countdown, so the job is chosen in the very frame in which the rest
  // ends. Its first step follows in the next frame.
  if (!InIDLE()) StartRandomJob();
}

void VehicleBase::StartRandomJob() {
  // With no jobs the vehicle stays idle in effect, and this is tried again in the next frame.
  if (kMyCruiseLists.empty()) return;
  kCurrentWorking = &Random::Pick(kMyCruiseLists);
  kCurrentWorking->StartMyJob(Time::Real(), GetDefaultLockTarget());
}

void VehicleBase::Cruise(cVehicleCruiseParemetersBase& job) {
  if (job.Doing()) {
    job.OnUpdate(Time::Delta());
    SetMyCurrentSpeedUse(job.CaculateMySpeed(GetObject().Position()));
  }
  // Tested after the step, so a job that runs out in this frame gives way to the rest at once.
  if (!job.Doing()) StartIDLE();
}

}  // namespace fathom
