#pragma once

#include <string>
#include <vector>

#include "foundation/events/EventOwners.h"
#include "platform/core/Enum.h"

namespace fathom {

class RolePhyHelper;

FATHOM_ENUM(VehicleType, VehicleType_Boat);
FATHOM_ENUM(VehicleCruiseKind, VehicleCruiseKind_HorizontalLine, VehicleCruiseKind_Track);

/// One job of a vehicle: to sail left or right for a while, or to follow a target.
class cVehicleCruiseParemetersBase {
 public:
  static void Describe(Schema<cVehicleCruiseParemetersBase>& schema);

  bool Doing() const { return fLeftTimeOfMyJob > 0; }
  /// `now` is real time. Its hundredths, odd or even, send a horizontal job right or left.
  void StartMyJob(double now, Ref<Object> lockTarget);
  void StopMyJob() { fLeftTimeOfMyJob = -1.0f; }
  void OnUpdate(float delta) { fLeftTimeOfMyJob -= delta; }
  Vec3 CaculateMySpeed(Vec3 vehiclePosition) const;

 private:
  VehicleCruiseKind kMyKind = VehicleCruiseKind::VehicleCruiseKind_HorizontalLine;
  float fSpeed = 4.0f;
  float fExcuteTimeLen = 5.0f;  // seconds of frame time

  float fLeftTimeOfMyJob = -1.0f;
  double fThisTimeStart = -1.0;
  Ref<Object> kLockTargetFOrAWhile;
};

/// A boat. It rests for a while, runs one of its jobs, and rests again, and moves only through its mixer.
class VehicleBase : public EventRegeisterWrapMono<VehicleBase> {
 public:
  static void Describe(Schema<VehicleBase>& schema);

  bool InIDLE() const { return fTimerCounterForIDLE > 0; }
  bool InCruise() const { return !InIDLE(); }
  void StartIDLE();

  void SetMyCurrentSpeedUse(Vec3 speed) { kCurrentSpeedUse = speed; }
  Vec3 GetCurrentUseSpeedForPH() const { return InIDLE() ? Vec3(0) : kCurrentSpeedUse; }
  Ref<RolePhyHelper> MyPHHelper() const { return mixer_; }

 protected:
  /// What a tracking job follows: the player's fish.
  virtual Ref<Object> GetDefaultLockTarget() const;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrameUpdate() override;

  void StartRandomJob();
  void Cruise(cVehicleCruiseParemetersBase& job);

  VehicleType kMyType = VehicleType::VehicleType_Boat;
  std::string kMyName = "长江N号";
  Vec2 kIDLEInterval{1.0f, 3.0f};  // seconds of frame time
  std::vector<cVehicleCruiseParemetersBase> kMyCruiseLists;

  Ref<RolePhyHelper> mixer_;
  int iSpeederSID = 0;
  Vec3 kCurrentSpeedUse{0};
  float fTimerCounterForIDLE = -1.0f;
  cVehicleCruiseParemetersBase* kCurrentWorking = nullptr;  // in the list, which never changes
};

}  // namespace fathom
