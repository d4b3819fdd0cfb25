/*
 * Switches two kinds of passing effect on a fish: a child object with particle systems, and a set
 * of property overrides on its materials. Each runs on a countdown that its OnUpdate must be fed
 * with elapsed time; without those calls a timed effect stays on. The object effect separates
 * showing from emitting, so particles can fade out while the object is still active. The material
 * effect looks up its targets afresh at each opening and closing, and writes authored values both
 * times, never remembering what a material held before.
 */
#include "roles/effects/EffectUnits.h"

#include <algorithm>
#include <utility>

#include "platform/content/Schema.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

namespace fathom {

void cTranseffectUnit::Describe(Schema<cTranseffectUnit>& schema) {
  schema.Field("kComent", &cTranseffectUnit::kComent);
  schema.Field("iSID", &cTranseffectUnit::iSID);
  schema.Field("kDstTransform", &cTranseffectUnit::kDstTransform);
  schema.Field("keffectParticleSystems", &cTranseffectUnit::keffectParticleSystems);
}

// Calling it on a shown object just renews the countdown, and with `autoShut` false cancels one
// that is pending. Without an object nothing changes, the timer included.
void cTranseffectUnit::ActivateSelf(bool autoShut, float life) {
  if (!kDstTransform) return;
  if (!kDstTransform->IsActiveSelf()) kDstTransform->SetActive(true);
  NeedAutoShut = autoShut;
  NeedAutoShutTimeLeft = autoShut ? life : -1.0f;
}

void cTranseffectUnit::InactivateSelf() {
  if (kDstTransform && kDstTransform->IsActiveSelf()) kDstTransform->SetActive(false);
  ClearAutoShut();
}

void cTranseffectUnit::ClearAutoShut() {
  NeedAutoShut = false;
  NeedAutoShutTimeLeft = -1.0f;
}

void cTranseffectUnit::EmissionSelf(bool on, bool autoShut, float life) {
  if (on) {
    ActivateSelf(autoShut, life);
  } else if (keffectParticleSystems.empty()) {
    InactivateSelf();
  } else {
    // A countdown begun earlier isn't cleared on this path, so it can still hide the object later.
    for (const Ref<ParticleSystem>& system : keffectParticleSystems) {
      if (system && system->IsActiveAndEnabled() && !system->IsPlaying()) system->Play();
    }
  }
  SetAllEmitting(on);
}

// Switching off ignores `openIndex` and stops every system in the list.
void cTranseffectUnit::EmissionSelf(bool on, int openIndex, bool autoShut, float life) {
  if (on) {
    ActivateSelf(autoShut, life);
  } else if (keffectParticleSystems.empty()) {
    InactivateSelf();
  }
  // The index moves past null entries too, so it stays the place in the list: with {a, null, c},
  // index 2 means c and index 1 lets none emit.
  for (int index = 0; const Ref<ParticleSystem>& system : keffectParticleSystems) {
    if (system) system->SetEmitting(on && index == openIndex);
    ++index;
  }
}

void cTranseffectUnit::SetAllEmitting(bool emitting) {
  for (const Ref<ParticleSystem>& system : keffectParticleSystems) {
    if (system) system->SetEmitting(emitting);
  }
}

void cTranseffectUnit::OnUpdate(float step) {
  if (!NeedAutoShut || !kDstTransform || !kDstTransform->IsActiveSelf()) return;
  NeedAutoShutTimeLeft -= step;
  // Hides only below 0: a life of 1 with steps of 0.5 reaches 0 on the second update and ends on
  // the third.
  if (NeedAutoShutTimeLeft < 0) InactivateSelf();
}

void cMaterialChildUnitBase::Describe(Schema<cMaterialChildUnitBase>& schema) {
  schema.Field("bUseThis", &cMaterialChildUnitBase::bUseThis);
  schema.Field("kProName", &cMaterialChildUnitBase::kProName);
}

void cMaterialChildUnitInt::Describe(Schema<cMaterialChildUnitInt>& schema) {
  schema.Base<cMaterialChildUnitBase>();
  schema.Field("iValue", &cMaterialChildUnitInt::iValue);
  schema.Field("iDefaultValue", &cMaterialChildUnitInt::iDefaultValue);
}

void cMaterialChildUnitInt::doOpen(Material& material) const { material.SetInt(kProName, iValue); }

void cMaterialChildUnitInt::doClose(Material& material) const { material.SetInt(kProName, iDefaultValue); }

void cMaterialChildUnitFloat::Describe(Schema<cMaterialChildUnitFloat>& schema) {
  schema.Base<cMaterialChildUnitBase>();
  schema.Field("fValue", &cMaterialChildUnitFloat::fValue);
  schema.Field("fDefaultValue", &cMaterialChildUnitFloat::fDefaultValue);
}

void cMaterialChildUnitFloat::doOpen(Material& material) const { material.SetFloat(kProName, fValue); }

void cMaterialChildUnitFloat::doClose(Material& material) const { material.SetFloat(kProName, fDefaultValue); }

void cMaterialChildUnitColor::Describe(Schema<cMaterialChildUnitColor>& schema) {
  schema.Base<cMaterialChildUnitBase>();
  schema.Field("kValue", &cMaterialChildUnitColor::kValue);
  schema.Field("kDefaultValue", &cMaterialChildUnitColor::kDefaultValue);
}

void cMaterialChildUnitColor::doOpen(Material& material) const { material.SetColor(kProName, kValue); }

void cMaterialChildUnitColor::doClose(Material& material) const { material.SetColor(kProName, kDefaultValue); }

void cMaterialEffectUnit::Describe(Schema<cMaterialEffectUnit>& schema) {
  schema.Field("kComent", &cMaterialEffectUnit::kComent);
  schema.Field("iSID", &cMaterialEffectUnit::iSID);
  schema.Field("kRendererAll", &cMaterialEffectUnit::kRendererAll);
  schema.Field("kMaterialNameList", &cMaterialEffectUnit::kMaterialNameList);
  schema.Field("kIntUnit", &cMaterialEffectUnit::kIntUnit);
  schema.Field("kColorUnit", &cMaterialEffectUnit::kColorUnit);
  schema.Field("kFloatUnit", &cMaterialEffectUnit::kFloatUnit);
}

void cMaterialEffectUnit::OpenSelf(float life) {
  // The new life is stored while the old one is tested. With 2 seconds left, OpenSelf(5) sets 5
  // and writes nothing to the materials.
  if (std::exchange(fLifeDuration, life) <= 0) DoOpen();
}

void cMaterialEffectUnit::CloseSelf() {
  // Keeps an effect that isn't open from writing its defaults over the materials.
  if (fLifeDuration <= 0) return;
  fLifeDuration = -1.0f;
  DoClose();
}

void cMaterialEffectUnit::OnUpdate(float step) {
  if (fLifeDuration <= 0) return;
  fLifeDuration -= step;
  // Unlike the object effect, this ends on reaching 0 exactly: a life of 1 with steps of 0.5
  // closes on the second update.
  if (fLifeDuration <= 0) DoClose();
}

std::vector<Ref<Material>> cMaterialEffectUnit::CurrentMaterial() const {
  std::vector<Ref<Material>> targets;
  for (const Ref<Renderer>& renderer : kRendererAll) {
    if (!renderer || !renderer->IsEnabled()) continue;
    for (const Ref<Material>& material : renderer->OwnMaterials()) {
      // Names must match exactly, and an empty list matches nothing. A name listed twice still
      // adds the material once.
      if (material && std::ranges::count(kMaterialNameList, material->Name()) > 0) targets.push_back(material);
    }
  }
  return targets;
}

// `change` points to a virtual method, so the call through the base reaches the int, colour or
// float version. Units not in use are left untouched on opening and closing alike.
void cMaterialEffectUnit::Apply(void (cMaterialChildUnitBase::*change)(Material&) const) const {
  const cMaterialChildUnitBase* const kAllMaterialChildUnits[] = {&kIntUnit, &kColorUnit, &kFloatUnit};
  for (const Ref<Material>& material : CurrentMaterial()) {
    for (const cMaterialChildUnitBase* unit : kAllMaterialChildUnits) {
      if (unit->bUseThis) (unit->*change)(*material);
    }
  }
}

}  // namespace fathom
