/*
 * Decides which shared effects a fish shows and hands the switching to TransEffectHoster. The rush
 * trail, the spray and the meal effect are worked out anew in each late frame from the fish's
 * input and its place in the water, while hurt, endangered, alchemy and invincible effects wait
 * for a call. The ids come from authored data, and NeedOwnUnits checks them against the host's own
 * units. OnStarted finds the two components that the frame checks ask.
 */
#include "roles/effects/TransEffectHosterCommon.h"

#include "foundation/ContentNames.h"
#include "foundation/sound/PostSound.h"
#include "movement/input/InputControlerJSInterfaceBase.h"
#include "movement/water/RoleJumpWaterBaseLogic.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

// So long a life that the effect ends by being closed, not by running out: taking a frame's step
// from the largest float leaves it unchanged.
constexpr float kUntilClosed = std::numeric_limits<float>::max();
constexpr float kSprayDepth = 2.0f;

// The spray's two systems.
constexpr int kCalmSpray = 0;
constexpr int kRushSpray = 1;

}  // namespace

FATHOM_REGISTER(TransEffectHosterCommon);

void TransEffectHosterCommon::Describe(Schema<TransEffectHosterCommon>& schema) {
  using Self = TransEffectHosterCommon;
  schema.Base<TransEffectHoster>();
  schema.Field("iOnHurtSID", &Self::iOnHurtSID);
  schema.Field("fOnHurtEffectTimeLen", &Self::fOnHurtEffectTimeLen);
  schema.Field("bIfSupportOnHurtEffect", &Self::bIfSupportOnHurtEffect);
  schema.Field("HurtSoundEffectName", &Self::HurtSoundEffectName).Names(kSound);
  schema.Field("PhagotrophyEffectID", &Self::PhagotrophyEffectID);
  schema.Field("PhagotrophyEffectLoopTime", &Self::PhagotrophyEffectLoopTime);
  schema.Field("PhagotrophyEffectDelayTime", &Self::PhagotrophyEffectDelayTime);
  schema.Field("iRushEffectSID", &Self::iRushEffectSID);
  schema.Field("bSupportRushEffect", &Self::bSupportRushEffect);
  schema.Field("iSprayEffectSID", &Self::iSprayEffectSID);
  schema.Field("iEndangeredSID", &Self::iEndangeredSID);
  schema.Field("bEndangeredStateOpenHPPer", &Self::bEndangeredStateOpenHPPer);
  schema.Field("bNearDeathStateOpenHPPer", &Self::bNearDeathStateOpenHPPer);
  schema.Field("bIfSupportEndangeredEffect", &Self::bIfSupportEndangeredEffect);
  schema.Field("iAlchemySwitchSID", &Self::iAlchemySwitchSID);
  schema.Field("bIfSupportAlchemySwitchEffect", &Self::bIfSupportAlchemySwitchEffect);
  schema.Field("iInvincibleSwitchSID", &Self::iInvincibleSwitchSID);
  schema.Field("bIfInvincibleSwitchEffect", &Self::bIfInvincibleSwitchEffect);
  // Comes last because it reads the ids and switches described above as well as the unit lists
  // from the base description.
  if (schema.Complete()) NeedOwnUnits(schema);
}

/// Each effect that the host is set to show is one of its own units.
void TransEffectHosterCommon::NeedOwnUnits(const Schema<TransEffectHosterCommon>& schema) {
  TransEffectHosterCommon& self = schema.Self();
  const auto need = [&](bool shown, const std::optional<std::string>& lacking) {
    // The search has been made by the time this runs, whether the effect is shown or not, but a
    // missing unit matters only for an effect that is switched on.
    if (shown && lacking) schema.Needs(false, *lacking);
  };
  need(self.bIfSupportOnHurtEffect, self.LacksMaterialEffect(self.iOnHurtSID, "iOnHurtSID"));
  need(self.PhagotrophyEffectID > 0, self.LacksTransEffect(self.PhagotrophyEffectID, "PhagotrophyEffectID"));
  // Id 0 is allowed with the rush effect switched on, since it means that there is no trail to
  // show.
  need(self.bSupportRushEffect && self.iRushEffectSID != 0,
       self.LacksTransEffect(self.iRushEffectSID, "iRushEffectSID"));
  need(self.SprayEffectSIDValid(), self.LacksTransEffect(self.iSprayEffectSID, "iSprayEffectSID"));
  need(self.bIfSupportEndangeredEffect, self.LacksMaterialEffect(self.iEndangeredSID, "iEndangeredSID"));
  need(self.bIfSupportAlchemySwitchEffect, self.LacksMaterialEffect(self.iAlchemySwitchSID, "iAlchemySwitchSID"));
  need(self.bIfInvincibleSwitchEffect, self.LacksMaterialEffect(self.iInvincibleSwitchSID, "iInvincibleSwitchSID"));
}

void TransEffectHosterCommon::OpenOnHurtEffect() {
  if (bIfSupportOnHurtEffect && !endangered_) OpenPointedMaterialEffect(iOnHurtSID, fOnHurtEffectTimeLen);
}

// The countdown holds the delay and the showing in one number. With 1 second each, a first swallow
// sets it to 2: above 1 the effect is still hidden, and more swallows change nothing. From 1 down
// to 0 it shows, and a swallow at 0.4 puts it back to 1 without a new delay.
void TransEffectHosterCommon::OpenPhagotrophyEffect() {
  float& left = PhagotrophyEffectLoopTimeUpdate;
  if (left > PhagotrophyEffectLoopTime) return;
  left = PhagotrophyEffectLoopTime + (left > 0 ? 0 : PhagotrophyEffectDelayTime);
}

void TransEffectHosterCommon::OpenEndangeredEffect() {
  if (!bIfSupportEndangeredEffect) return;
  // Set only for a fish that supports the effect, so one that does not still shows its hurt effect
  // at low HP.
  endangered_ = true;
  OpenPointedMaterialEffect(iEndangeredSID, kUntilClosed);
}

void TransEffectHosterCommon::CloseEndangeredEffect() {
  endangered_ = false;
  ClosePointedMaterialEffect(iEndangeredSID);
}

void TransEffectHosterCommon::OpenAlchemySwitchEffect(float life) {
  if (bIfSupportAlchemySwitchEffect) OpenPointedMaterialEffect(iAlchemySwitchSID, life);
}

void TransEffectHosterCommon::OpenInvincibleSwitchEffect(float life) {
  if (bIfInvincibleSwitchEffect) OpenPointedMaterialEffect(iInvincibleSwitchSID, life);
}

void TransEffectHosterCommon::OnEnabled() {
  TransEffectHoster::OnEnabled();
  // The base resets its units only when authored to, so a trail left from before the disable is
  // closed here in any case.
  if (bSupportRushEffect) InactivePointedEffect(iRushEffectSID);
  PhagotrophyEffectLoopTimeUpdate = 0;
}

// Either component may be absent. The checks below then answer false, so without the input
// component there is no trail or spray, and without the water component there is no meal effect
// either.
void TransEffectHosterCommon::OnStarted() {
  kJoyControlerBaseLogic = GetObject().Find<InputControlerJSInterfaceBase>();
  kRoleJumpWaterBaseLogic = GetObject().Find<RoleJumpWaterBaseLogic>();
}

void TransEffectHosterCommon::OnLateFrameUpdate() {
  // The units age before the loops below switch them, so an effect that starts in this frame loses
  // none of its life to it.
  TransEffectHoster::OnLateFrameUpdate();
  if (bSupportRushEffect) OnLoopChargeRushEffect();
  if (SprayEffectSIDValid()) OnLoopChargeSprayEffect();
  if (PhagotrophyEffectID > 0) OnLoopPhagotrophyEffect();
}

void TransEffectHosterCommon::PlaySoundHere(const std::string& name) const { PostSound(name, GetObject().Position()); }

bool TransEffectHosterCommon::InWater() const {
  return kRoleJumpWaterBaseLogic && kRoleJumpWaterBaseLogic->InWaterStatus();
}

bool TransEffectHosterCommon::NearSurface() const {
  return kRoleJumpWaterBaseLogic && kRoleJumpWaterBaseLogic->IfInAroundWaterSurface(kSprayDepth);
}

bool TransEffectHosterCommon::Rushing() const {
  return kJoyControlerBaseLogic && kJoyControlerBaseLogic->IfInRushStatus();
}

bool TransEffectHosterCommon::Steered() const {
  return kJoyControlerBaseLogic && kJoyControlerBaseLogic->IfCouldUseJoySticksCurrentData();
}

void TransEffectHosterCommon::OnLoopChargeRushEffect() {
  if (Rushing() && Steered() && InWater()) {
    const int current = CurrentRushEffectSID();
    // CurrentRushEffectSID is virtual and may change its answer in the middle of a rush. The old
    // trail has to be closed by its remembered id, or both would emit. At the start of a rush the
    // remembered id is 0, which closes nothing.
    if (iUsedRushEffectSID != current) InactivePointedEffect(iUsedRushEffectSID);
    iUsedRushEffectSID = current;
    ActivatePointedEffect(current);
  } else {
    if (iRushEffectSID != 0) InactivePointedEffect(iUsedRushEffectSID);
    iUsedRushEffectSID = 0;
  }
}

void TransEffectHosterCommon::OnLoopChargeSprayEffect() {
  cTranseffectUnit* spray = FindTransEffectUnit(iSprayEffectSID);
  if (!spray) return;
  if (Steered() && NearSurface()) {
    // Both sprays belong to one unit, so going from calm to rushing only changes the index and
    // needs no closing in between.
    spray->EmissionSelf(true, Rushing() ? kRushSpray : kCalmSpray, false, -1.0f);
  } else {
    spray->EmissionSelf(false);
  }
}

void TransEffectHosterCommon::OnLoopPhagotrophyEffect() {
  float& left = PhagotrophyEffectLoopTimeUpdate;
  // Time passes out of the water too: a fish that leaps during the showing hides the effect, and
  // gets back only what is left of it on landing. The last step may end a little below zero, which
  // counts as finished just like zero.
  if (left > 0) left -= Time::Delta();
  if (left > 0 && left <= PhagotrophyEffectLoopTime && InWater()) {
    ActivatePointedEffect(PhagotrophyEffectID);
  } else {
    InactivePointedEffect(PhagotrophyEffectID);
  }
}

}  // namespace fathom
