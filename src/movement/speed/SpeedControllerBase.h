#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

class RolePhyHelper;

/// How fast a fish swims by its own effort. Its animator state gives a base speed and a direction, rushes and
/// slow-downs scale that with percentage units, and the result goes to the mixer as one speed source.
class SpeedControllerBase : public EventRegeisterWrapMono<SpeedControllerBase> {
 public:
  /// The duration of a unit that lasts until it is deleted.
  static constexpr float kUntilRemoved = std::numeric_limits<float>::max();

  struct cSpeedPerAddjustmentUnit {
    float fSpeedAddjustPer = 0.0f;  // additive: 0.25 is a quarter more; otherwise the factor itself
    float fDuration = 0.0f;         // game seconds left; it has stopped below 0
    bool bIfOverlapByUseAdding = false;
    int MySID = 0;
  };

  static void Describe(Schema<SpeedControllerBase>& schema);

  /// The base speed with the units applied. They don't count for a role that moves its own position.
  float MySpeedUse() const;
  void SetMySpeedUse(float baseSpeed) { kMySpeedUse = baseSpeed; }
  /// Of length 1 and without the masked axes, or zero.
  Vec3 MyDirdUse() const;
  void SetMyDirdUse(Vec3 direction) { kMyDirdUse = direction; }

  bool ActiveFlag() const { return bActiveFlag; }
  void SetActiveFlag(bool active);

  /// (1 + the additive units) x the others, and never negative.
  float FinnalSpeedPerAddjustmentValTotal() const;
  /// Gives the unit's id, which is never 0.
  int AddSingleSpeedPerAddjustmentUnit(float per, float duration, bool additive);
  void DeleteSingleSpeedPerAddjustmentUnit(int sid);
  /// Null for an unknown id. It may be changed in place, but don't keep it: keep the id.
  cSpeedPerAddjustmentUnit* FindSingleSpeedPerAddjustmentUnit(int sid);

  /// Takes over the base speed for a while, and closes `lerp` of the way to `end` in each frame.
  void ActivateSpeedValueLockLerp(float start, float end, float duration, float lerp);
  void InActivateSpeedValueLockLerp() { kMySpeedValueLerpUnit.reset(); }
  bool InSpeedValueLockLerp() const { return kMySpeedValueLerpUnit.has_value(); }
  float SpeedValueInLockLerp() const { return kMySpeedValueLerpUnit ? kMySpeedValueLerpUnit->CurrentValue : 0.0f; }

  Vec3 GetMyNormalSpeedForRigidbodySpeed() const { return kSpeedForRigibodyController; }
  Ref<RolePhyHelper> MyPHHelper() const;

  /// The velocity of the last frame that had a direction, which outlasts the release of the stick for the glide.
  Vec3 LastSpeedUsed() const { return lastSpeedUsed_; }
  void SetLastSpeedUsed(Vec3 speed) { lastSpeedUsed_ = speed; }
  /// Real time.
  double LastTime2InActive() const { return deactivatedAt_; }
  void SetLastTime2InActive(double time) { deactivatedAt_ = time; }

  // A muted axis is cut from the velocity, which leaves the role slower. A masked one (0) is cut from the direction.
  bool bMuteXDirSpeed = false;
  bool bMuteYDirSpeed = false;
  bool bMuteZDirSpeed = false;
  Vec3Int kMyCouldMoveDirMask{1, 1, 1};

 protected:
  void OnStarted() override;

 private:
  struct cSpeedValueLerpUnit {
    float CurrentValue;
    float fValueEnd;
    float fTimeLeft;  // seconds of frame time
    float fLerpSpeed;
  };

  void OnFrameUpdate() override;

  void SetMySpeedFunForRigidbodySpeed();
  void UpdateAllAllSpeedPerAddjustmentUnit(float delta);
  void OnLoopSpeedValueLockLerp();
  Vec3 GetMyAddjustedMoveDirByMask(Vec3 direction) const;
  Vec3 WithoutMutedAxes(Vec3 velocity) const;

  bool bUseSelfSpeedPostionControlNotRigibody = false;

  float kMySpeedUse = 0.0f;
  Vec3 kMyDirdUse{0};
  bool bActiveFlag = false;
  Vec3 lastSpeedUsed_{0};
  double deactivatedAt_ = -1.0;
  Vec3 kSpeedForRigibodyController{0};
  mutable Ref<RolePhyHelper> kMyPHHelper;
  int iMainSpeedPSFSID = 0;
  std::vector<cSpeedPerAddjustmentUnit> kMyAllSpeedPerAddjustmentUnit;
  std::optional<cSpeedValueLerpUnit> kMySpeedValueLerpUnit;
};

}  // namespace fathom
