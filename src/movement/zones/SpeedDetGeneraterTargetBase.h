#pragma once

#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

class RolePhyHelper;
class SpeedDetGeneraterBase;

/// A fish's zone agent. A few times a second it looks which currents and springs the fish is in, and it offers the sum
/// of their pushes to the mixer.
class SpeedDetGeneraterTargetBase : public EventRegeisterWrapMono<SpeedDetGeneraterTargetBase> {
 public:
  static void Describe(Schema<SpeedDetGeneraterTargetBase>& schema);

  int MyGBSID() const { return GetObject().Id(); }
  Vec3 MyPosition() const { return GetObject().Position(); }
  Ref<RolePhyHelper> MyRolePhyHelper() const { return mixer_; }

  /// As of the last look.
  bool IfInAnyDetGeneraterRange() const { return !kMyInRangeSDG.empty(); }
  bool IfInSpeedDetGeneraterRange(const Ref<SpeedDetGeneraterBase>& zone, bool omitZ) const;
  Vec3 GetMyFinnalSpeedFromSDG() const;

  /// While it is off, the agent still knows its zones, but isn't pushed.
  bool bSwitch = false;

 private:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrameUpdate() override;

  void OfferPush();
  void Rescan();
  void AnnounceChanges();

  Vec2 kRefreshAllValidSDGInterval{0.321f, 0.3956f};  // real seconds; each agent draws its own, to spread the work
  bool bBoardcastEvent = false;

  Ref<RolePhyHelper> mixer_;
  int iMySpeederSIDFromPHHelper = 0;
  float fRefreshAllValidSDGIntervalUse = -1.0f;
  double fLastTeimRefreshAllValidSDG = -1.0;
  std::vector<Ref<SpeedDetGeneraterBase>> kMyInRangeSDG;
  std::vector<Ref<SpeedDetGeneraterBase>> kMyLastInRangeSDG;
};

}  // namespace fathom
