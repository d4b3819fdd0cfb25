#pragma once

#include <string>
#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

class RoleEatAttackLogic;

/// Suction. While it is open it draws those of its candidates that are in reach towards the mouth, a step in every
/// late frame and without physics. Whoever opens it supplies the candidates.
class Suck2MyPositionControllerBase : public EventRegeisterWrapMono<Suck2MyPositionControllerBase> {
 public:
  using Targets = std::vector<Ref<Object>>;

  /// Decides which candidates are in reach.
  class cTargetsRefreshBase {
   public:
    virtual ~cTargetsRefreshBase() = default;
    /// False when none is.
    virtual bool RefreshInMyRangeTargets(const Targets& /*candidates*/, Targets& /*inReach*/) const { return false; }

    Ref<Suck2MyPositionControllerBase> MyHoster;
  };

  /// A cone in front of the fish, without its innermost part.
  class cTargetsRefreshCone final : public cTargetsRefreshBase {
   public:
    static void Describe(Schema<cTargetsRefreshCone>& schema);

    bool RefreshInMyRangeTargets(const Targets& candidates, Targets& inReach) const override;

   private:
    float Reach() const;

    // The axis and the apex; by default the controller's own.
    Ref<Object> kMyForwardTransformForCheck;
    Ref<Object> kMyCenterForCheck;
    float fEureAngleForCheck = 65.0f;    // degrees off the axis
    Ref<Object> kDistanceTransForCheck;  // its scale in the world is the reach
    float fDefaultDistanceForCheck = 3.0f;
    float fPerNear = 0.1f;  // the share of the squared reach that is too near
  };

  static void Describe(Schema<Suck2MyPositionControllerBase>& schema);

  /// The objects of these components become the candidates, if they pass `SubCheckTargetBak`.
  template <class T>
  void ConvertSrcList2TargetsBak(const std::vector<Ref<T>>& components) {
    ClearTargetsBak();
    for (const Ref<T>& component : components) {
      if (component && SubCheckTargetBak(component->GetObject())) kTargetsBak.push_back(&component->GetObject());
    }
  }
  void ClearTargetsBak() { kTargetsBak.clear(); }

  Vec3 DstPos() const { return kDstPosTrans ? kDstPosTrans->Position() : GetObject().Position(); }
  /// The share of the way that is left which a target covers in that many seconds.
  float GetLerpSpeedFinnal(float step) const { return Clamp01(fLerpSpeedSrc * step); }

  bool SelfOpen = false;

 protected:
  Suck2MyPositionControllerBase() = default;

  virtual bool SubCheckTargetBak(const Object& /*candidate*/) const { return true; }
  virtual bool RefreshInMyRangeTargets();
  // Both give the number of targets moved.
  virtual int DoSuckTargets(float step);
  virtual int DoSuckSingleTarget(const Ref<Object>& target, float step);
  /// Without one, nothing is in reach.
  virtual const cTargetsRefreshBase* MyTargetRefreshBase() const { return nullptr; }

 private:
  void OnLateFrameUpdate() override;

  std::string TargetTag;
  float fLerpSpeedSrc = 0.5f;
  Ref<Object> kDstPosTrans;

  Targets kTargets;     // in reach in this frame
  Targets kTargetsBak;  // the candidates
};

/// The suction of a fish, which reaches into a cone.
class Suck2MyPositionControllerFishGameCommon : public Suck2MyPositionControllerBase {
 public:
  static void Describe(Schema<Suck2MyPositionControllerFishGameCommon>& schema);

 protected:
  void OnCreated() override { kMyTargetsRefreshCone.MyHoster = this; }
  const cTargetsRefreshBase* MyTargetRefreshBase() const override {
    return bUseConeSet ? &kMyTargetsRefreshCone : nullptr;
  }

 private:
  bool bUseConeSet = true;
  cTargetsRefreshCone kMyTargetsRefreshCone;
};

/// The player's suction takes only what the fish could eat.
class Suck2MyPositionControllerFishGameMainPlayer final : public Suck2MyPositionControllerFishGameCommon {
 private:
  void OnCreated() override;
  bool SubCheckTargetBak(const Object& candidate) const override;

  Ref<RoleEatAttackLogic> MyRoleEatAttackLogic;
};

/// An enemy's suction takes anything.
class Suck2MyPositionControllerFishGameEnemy final : public Suck2MyPositionControllerFishGameCommon {};

}  // namespace fathom
