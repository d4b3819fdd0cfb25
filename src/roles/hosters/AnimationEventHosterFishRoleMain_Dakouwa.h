#pragma once

#include <vector>

#include "roles/hosters/AnimationEventHosterFishRoleMain.h"

namespace fathom {

class Collider;

/// DakouWa's tongue. One event of its clip hangs the edible prey in a box under the tongue's tip, and another lets it
/// go again, at the mouth. So does the death of any fish.
class AnimationEventHosterFishRoleMain_Dakouwa : public AnimationEventHosterFishRoleMain {
 public:
  static void Describe(Schema<AnimationEventHosterFishRoleMain_Dakouwa>& schema);

  void EF_DakouwaBindTriggered();
  void EF_DakouwaReleaseBindTriggered();

 protected:
  void OnEnabled() override;

  virtual void OnLoopBindingDetail(float /*step*/) {}
  virtual void OnDoReleaseDetail() {}

  RoleAttackedTargetUnitAgent::List kBindTargets;  // those of the latest bind

 private:
  /// How a bound fish hung before, so that it keeps nothing of the tongue's turning and growing.
  struct Binding {
    void RestoreShape() const;

    Ref<Object> prey;
    Ref<Object> parent;
    Quat localRotation;
    Vec3 localScale;
    float depth;  // its z in the world: nothing else would bring it back into the plane of play
  };

  void OnLookedAround() override;

  void ForgetLostPrey();
  void CollectBindTargets();
  void Bind(const RoleAttackedTargetUnitAgent& target);
  bool IsOnTongue(const Ref<Object>& prey) const { return prey && prey->Parent() == kTargetBind2; }

  Ref<Collider> kBindSearchScall;
  Ref<Object> kTargetBind2;
  int iMaxBindTargetNum = 999;

  std::vector<Binding> kSrcParent;
};

/// The tongue of the Flicker form. While it is sticky it binds again and again, and each prey slides to one of several
/// points on it.
class AnimationEventHosterFishRoleMain_DakouwaFlicker final : public AnimationEventHosterFishRoleMain_Dakouwa {
 public:
  static void Describe(Schema<AnimationEventHosterFishRoleMain_DakouwaFlicker>& schema);

  bool StickerOpen() const { return bStickerOpen; }
  void SetStickerOpen(bool open) { bStickerOpen = PreLookingForTargets = open; }
  void EF_OpenDaKouWaSticker() { SetStickerOpen(true); }
  void EF_CloseDaKouWaSticker() { SetStickerOpen(false); }

 private:
  struct cStickTargetInfo {
    /// One frame's step towards the point.
    void OnLoopSet() const;

    Ref<RoleAttackedTargetUnitAgent> SrcT;
    Ref<Object> TarT;
  };

  void OnEnabled() override;
  void OnLoopBindingDetail(float step) override;
  void OnDoReleaseDetail() override;

  void OnLoopIntervalBind(float step);
  void RefreshStickEntries();
  Ref<Object> FindRandomDstTrans() const;

  std::vector<Ref<Object>> kStickDstTranss;
  float fStickTriggerInterval = 0.033f;  // seconds

  bool bStickerOpen = false;
  float fWaitStickerIntervalTime = -1.0f;
  std::vector<cStickTargetInfo> kExistNeedChargeStickInfo;
};

}  // namespace fathom
