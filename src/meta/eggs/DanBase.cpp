/*
 * Animates one egg: enabling drops it into place, ChangeRendererMaterials dissolves its parts in
 * or hides them, and OnClickReincarnation runs the cracks, particles, sound and light together.
 * The motion runs on tweens and a timer, so these methods return before it ends;
 * bReincarnationfinish turns true once a part has dissolved in. The cracks and the light are put
 * back to their resting values at the end, which lets the same object be opened again.
 */
#include "meta/eggs/DanBase.h"

#include "foundation/ContentNames.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "meta/lobby/SoundEffectDreb.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace fathom {
namespace {

constexpr float kDropHeight = 18;  // in the parent's units
constexpr float kDropTime = 1;
constexpr float kDissolveTime = 0.6f;

constexpr std::string_view kCrackingState = "ToNewAnimation";
constexpr std::string_view kCracks = "_SplitSwitch";
constexpr std::string_view kDissolve = "_DissolveSwitch";

// How much a shaft of light is held back: the lower, the further it reaches.
constexpr std::string_view kDimming = "_GradientAdd";
constexpr float kUnlit = 10;
constexpr float kFlareTime = 0.2f;

// Both lambdas keep a reference to the material and a view of the property name, so the two must
// outlive the tween. The names passed here are constants for that reason.
TweenHandle TweenFloat(Material& material, std::string_view property, float to, float seconds) {
  return Tween::Value(
      &material, [&material, property] { return material.GetFloat(property); },
      [&material, property](float value) { material.SetFloat(property, value); }, to, seconds);
}

void LogEmptyEntry() { Log::Error("开蛋特效存在空配置"); }

}  // namespace

FATHOM_REGISTER(DanBase);

void DanBase::Describe(Schema<DanBase>& schema) {
  schema.Field("danQualityType", &DanBase::danQualityType);
  schema.Field("DanName", &DanBase::DanName);
  schema.Field("DanMaterial", &DanBase::DanMaterial);
  schema.Field("DanAnimator", &DanBase::DanAnimator);
  schema.Field("DanLvUpTiem", &DanBase::DanLvUpTiem);
  schema.Field("DanOpenEffect", &DanBase::DanOpenEffect);
  schema.Field("DanOpenSoundEffect", &DanBase::DanOpenSoundEffect).Names(kSound);
  schema.Field("GuangMaterials", &DanBase::GuangMaterials);
  schema.Field("DanTTTTiem", &DanBase::DanTTTTiem);
  schema.Field("NeedChangeAllMaterials", &DanBase::NeedChangeAllMaterials);
  schema.Field("NeedChangeAllParticleSystems", &DanBase::NeedChangeAllParticleSystems);
  schema.Field("MainPalyerWeightDatas", &DanBase::MainPalyerWeightDatas);
  schema.Field("MainPalyerAdditionAffixWeightWeightDatas", &DanBase::MainPalyerAdditionAffixWeightWeightDatas);
  schema.Field("DanNeedsConsumes", &DanBase::DanNeedsConsumes);
}

void DanBase::OnCreated() { formulMatchManage = GetObject().Find<FormulMatchManage>(); }

void DanBase::OnEnabled() {
  bReincarnationfinish = false;
  // The current height is taken as the resting place, so the egg must be at rest when it is
  // enabled. OnDisabled completes the drop to ensure that: an egg cut off 5 units up would
  // otherwise rest 5 units higher the next time.
  const Vec3 place = GetObject().LocalPosition();
  GetObject().SetLocalPosition(place + kUp * kDropHeight);
  drop_ = Tween::MoveLocalY(GetObject(), place.y, kDropTime).Eased(Ease::OutExpo);
}

void DanBase::ChangeRendererMaterials(bool show) {
  // Cleared before the parts start to dissolve, so that a finish from an earlier showing is not
  // taken for this one.
  if (show) bReincarnationfinish = false;
  for (const Ref<ParticleSystem>& effect : NeedChangeAllParticleSystems) {
    if (!effect) {
      LogEmptyEntry();
      continue;
    }
    effect->GetObject().SetActive(show);
    if (show) effect->SetEmitting(true);
  }
  for (const Ref<Renderer>& part : NeedChangeAllMaterials) {
    if (!part) {
      LogEmptyEntry();
    } else if (show) {
      DissolveIn(*part);
    } else {
      part->GetObject().SetActive(false);
    }
  }
}

void DanBase::DissolveIn(Renderer& part) {
  Material& material = *part.OwnMaterial();
  // Set before the tween starts, because OnStart makes the part visible and it should begin at 1,
  // not at the value left from last time.
  material.SetFloat(kDissolve, 1);
  TweenFloat(material, kDissolve, 0, kDissolveTime)
      .Eased(Ease::InCubic)
      .OnStart(&part, [&part] { part.GetObject().SetActive(true); })
      .OnComplete(this, [this] { bReincarnationfinish = true; });
}

void DanBase::OnClickReincarnation() {
  Material& shell = *DanMaterial->OwnMaterial();
  TweenFloat(shell, kCracks, 1, DanTTTTiem).OnComplete(this, [&shell] { shell.SetFloat(kCracks, 0); });
  DanAnimator->SetInt(kCrackingState, 1);
  DanOpenEffect->Play();
  PlayLobbySound(SoundEffectDreb::I);
  SpillLight();
  SoundEffectsManager::PlayInterfaceSound(DanOpenSoundEffect, GetObject().Position());

  // Same length as the crack tween above, so the animator and the particles stop as the cracks are
  // reset. The light keeps its own times and is done after 0.8 seconds, within the default 0.9.
  After(DanTTTTiem, [this] {
    DanAnimator->SetInt(kCrackingState, 0);
    DanOpenEffect->Stop();
  });
}

/// Every second shaft shines out at once, the others follow, and then all of them flare.
void DanBase::SpillLight() {
  for (size_t i = 0; i < GuangMaterials.size(); ++i) {
    Material& shaft = *GuangMaterials[i]->OwnMaterial();
    if (i % 2 == 1) {
      TweenFloat(shaft, kDimming, 1, kFlareTime);
    } else {
      TweenFloat(shaft, kDimming, 0.3f, kFlareTime).Delay(0.3f);
    }
    // The delays keep the tweens of one shaft apart, since they all drive the same value: 0 to 0.2
    // seconds or 0.3 to 0.5 for the first, 0.6 to 0.8 for the flare.
    TweenFloat(shaft, kDimming, 0.1f, kFlareTime).Delay(0.6f).OnComplete(this, [&shaft] {
      shaft.SetFloat(kDimming, kUnlit);
    });
  }
}

// Copies the lists, so changes to the working weights leave the authored ones intact for the next
// reset.
void DanBase::WeightDataReset() {
  MyMainPalyerWeightDatas = MainPalyerWeightDatas;
  MyMainPalyerAdditionAffixWeightDatas = MainPalyerAdditionAffixWeightWeightDatas;
}

}  // namespace fathom
