/*
 * Hangs edible prey under the tongue and later gives each fish back its parent, shape and depth.
 * The bind event filters what the base class's search has found and records how each fish hung
 * before reparenting it; the release event plays those records back. The Flicker form repeats the
 * same bind on a timer in the late-frame hook and slides its prey towards random points.
 * kBindTargets holds just the latest catch, while kSrcParent spans several binds.
 */
#include "roles/hosters/AnimationEventHosterFishRoleMain_Dakouwa.h"

#include <algorithm>

#include "app/events/RoleEvents.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "roles/eating/RoleEatAttackLogic.h"

namespace fathom {
namespace {

using Dakouwa = AnimationEventHosterFishRoleMain_Dakouwa;
using Flicker = AnimationEventHosterFishRoleMain_DakouwaFlicker;

constexpr float kStickStep = 0.35f;  // of the way that is left, in each frame

bool HasLeftPlay(const Ref<RoleAttackedTargetUnitAgent>& target) {
  return !target || target->MyAttackLogic()->OutOfPlay();
}

}  // namespace

FATHOM_REGISTER(AnimationEventHosterFishRoleMain_Dakouwa);
FATHOM_REGISTER(AnimationEventHosterFishRoleMain_DakouwaFlicker);

void Dakouwa::Describe(Schema<Dakouwa>& schema) {
  schema.Base<AnimationEventHosterFishRoleMain>();
  schema.Field("kBindSearchScall", &Dakouwa::kBindSearchScall);
  schema.Field("kTargetBind2", &Dakouwa::kTargetBind2);
  schema.Field("iMaxBindTargetNum", &Dakouwa::iMaxBindTargetNum);
  schema.Operation("EF_DakouwaBindTriggered", &Dakouwa::EF_DakouwaBindTriggered);
  schema.Operation("EF_DakouwaReleaseBindTriggered", &Dakouwa::EF_DakouwaReleaseBindTriggered);
}

void Dakouwa::OnEnabled() {
  PreLookingForTargets = true;
  AddRegeistID<E_EnterDeath>(&Dakouwa::EF_DakouwaReleaseBindTriggered);
}

void Dakouwa::OnLookedAround() { OnLoopBindingDetail(Time::Delta()); }

void Dakouwa::EF_DakouwaBindTriggered() {
  if (!kBindSearchScall || !kTargetBind2) return Log::Error("MAIN EF_DakouwaBindTriggered 1");
  if (kPreLookingForTargets.empty()) return;

  // Stale records go first: a fish that left the tongue and is caught again would otherwise have
  // two, and release would apply both.
  ForgetLostPrey();
  CollectBindTargets();
  for (const auto& target : kBindTargets) Bind(*target);
}

/// Prey that was parked or pooled while it hung there would bring the tongue's turn and size into its next life.
void Dakouwa::ForgetLostPrey() {
  const auto isLost = [this](const Binding& binding) { return !IsOnTongue(binding.prey); };
  for (const Binding& binding : kSrcParent) {
    // Only the shape is put back, since the prey already hangs elsewhere. A null prey has nothing
    // to restore and is just erased below.
    if (binding.prey && isLost(binding)) binding.RestoreShape();
  }
  std::erase_if(kSrcParent, isLost);
}

void Dakouwa::Binding::RestoreShape() const {
  prey->SetLocalRotation(localRotation);
  prey->SetLocalScale(localScale);
}

void Dakouwa::CollectBindTargets() {
  kBindTargets.clear();
  const Bounds reach = kBindSearchScall->WorldBounds();
  for (const auto& target : kPreLookingForTargets) {
    // The limit counts per bind, in search order. With a limit of 2 and three edible fish in
    // reach, the third is left out.
    if (std::ssize(kBindTargets) >= iMaxBindTargetNum) break;
    if (HasLeftPlay(target) || !target->MyAttackLogic()->IfSelfCouldBeEaten(*MyRoleEatAttackLogic)) continue;
    if (reach.Contains(target->MyCenterPosition())) kBindTargets.push_back(target);
  }
}

void Dakouwa::Bind(const RoleAttackedTargetUnitAgent& target) {
  Object& prey = target.GetObject();
  // A second record would name the tongue as the parent to return to, so release would leave the
  // fish hanging.
  if (IsOnTongue(&prey)) return;
  kSrcParent.push_back({&prey, prey.Parent(), prey.LocalRotation(), prey.LocalScale(), prey.Position().z});
  target.MyAttackLogic()->EnterOnHitStopForAShortTime();
  prey.SetParent(kTargetBind2);
}

void Dakouwa::EF_DakouwaReleaseBindTriggered() {
  if (!kBindSearchScall || !kTargetBind2) return Log::Error("MAIN EF_DakouwaReleaseBindTriggered 2");

  ForgetLostPrey();
  for (const Binding& binding : kSrcParent) {
    // The parent comes first, because the saved rotation and scale are local and fit only under
    // the old parent.
    binding.prey->SetParent(binding.parent);
    binding.RestoreShape();
    binding.prey->SetPosition(Vec3(Vec2(binding.prey->Position()), binding.depth));
  }
  kSrcParent.clear();
  kBindTargets.clear();
  OnDoReleaseDetail();
}

void Flicker::Describe(Schema<Flicker>& schema) {
  schema.Base<Dakouwa>();
  schema.Field("kStickDstTranss", &Flicker::kStickDstTranss);
  schema.Field("fStickTriggerInterval", &Flicker::fStickTriggerInterval);
  schema.Operation("EF_OpenDaKouWaSticker", &Flicker::EF_OpenDaKouWaSticker);
  schema.Operation("EF_CloseDaKouWaSticker", &Flicker::EF_CloseDaKouWaSticker);
}

void Flicker::OnEnabled() {
  Dakouwa::OnEnabled();
  PreLookingForTargets = false;
}

void Flicker::OnLoopBindingDetail(float step) {
  OnLoopIntervalBind(step);
  // Stands between bind and slide: it takes in the new catch and drops entries that are null or
  // out of play, which OnLoopSet would dereference.
  RefreshStickEntries();
  for (const cStickTargetInfo& entry : kExistNeedChargeStickInfo) entry.OnLoopSet();
}

void Flicker::OnLoopIntervalBind(float step) {
  if (!bStickerOpen) {
    // Below zero, the wait lets the first open frame bind at once. Closing stops only new binds;
    // stuck prey keeps sliding until release.
    fWaitStickerIntervalTime = -1.0f;
    return;
  }
  fWaitStickerIntervalTime -= step;
  if (fWaitStickerIntervalTime > 0) return;
  // At 0.016 s a frame the wait runs 0.033, 0.017, 0.001, -0.015, so every third frame binds.
  fWaitStickerIntervalTime = fStickTriggerInterval;
  EF_DakouwaBindTriggered();
}

void Flicker::RefreshStickEntries() {
  auto& entries = kExistNeedChargeStickInfo;
  std::erase_if(kBindTargets, HasLeftPlay);
  std::erase_if(entries, [](const cStickTargetInfo& entry) { return HasLeftPlay(entry.SrcT); });
  if (kStickDstTranss.empty()) return;

  for (const auto& target : kBindTargets) {
    const bool stuck = std::ranges::find(entries, target, &cStickTargetInfo::SrcT) != entries.end();
    if (!stuck) entries.push_back({target, FindRandomDstTrans()});
  }
}

Ref<Object> Flicker::FindRandomDstTrans() const { return Random::Pick(kStickDstTranss); }

void Flicker::cStickTargetInfo::OnLoopSet() const {
  // From 10 units away, 6.5 are left after one frame and about 4.2 after two.
  if (TarT) SrcT->GetObject().SetPosition(Lerp(SrcT->MyPosition(), TarT->Position(), kStickStep));
}

void Flicker::OnDoReleaseDetail() {
  // Entries left here would pull the freed fish back to the tongue in the next frame.
  kExistNeedChargeStickInfo.clear();
  SetStickerOpen(false);
  fWaitStickerIntervalTime = -1.0f;
}

}  // namespace fathom
