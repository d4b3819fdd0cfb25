/*
 * Adds the player's own effects to those its base class hosts: a different rush trail in alchemy
 * time, resurrection and invincibility looks with an outline, a dissolve of the body, and looping
 * swim sounds. The resurrection and rush effects are referred to by ID and shown through the base,
 * while the outline and the dissolve act directly on the object's own renderers and outline
 * component. The swim sound is polled on each frame and compared with the name of the loop last
 * chosen. Disabling the object stops that loop and forgets its name, so that polling starts afresh
 * afterwards.
 */
#include "roles/effects/MainPlayerTransEffectHostsLogic.h"

#include "foundation/ContentNames.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "movement/input/Joystick.h"
#include "platform/content/Schema.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Outline.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "roles/growth/RoleLevelManager.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {
namespace {

// The stick must be pushed beyond this share for swimming to be heard: 0.95 sounds, exactly 0.9 is
// silent.
constexpr float kAudibleStickRatio = 0.9f;

bool InAlchemyTime() {
  const Ref<RoleLevelManager> levels = RoleLevelManager::kInstance();
  return levels && levels->AlchemyTimeIng();
}

// Without a UI manager or a joystick this counts as a stick at rest, which also means no swim
// sound.
float StickRatio() {
  const Ref<UIFunctionManager> services = UIFunctionManager::kInstance();
  return services && services->kMyJoyStick() ? services->kMyJoyStick()->InputedRPer() : 0;
}

}  // namespace

FATHOM_REGISTER(MainPlayerTransEffectHostsLogic);

void MainPlayerTransEffectHostsLogic::Describe(Schema<MainPlayerTransEffectHostsLogic>& schema) {
  using Self = MainPlayerTransEffectHostsLogic;
  schema.Base<TransEffectHosterCommon>();
  schema.Field("iAlcRushEffectID", &Self::iAlcRushEffectID);
  schema.Field("SwimmingInTheWaterSoundEffect", &Self::SwimmingInTheWaterSoundEffect).Names(kSound);
  schema.Field("SWIMDASHSoundEffect", &Self::SWIMDASHSoundEffect).Names(kSound);
  schema.Field("GoldTimeSWIMDASHSoundEffect", &Self::GoldTimeSWIMDASHSoundEffect).Names(kSound);
  schema.Field("LowHPSoundEffectName", &Self::LowHPSoundEffectName).Names(kSound);
  schema.Field("kRendererAll", &Self::kRendererAll);
  schema.Field("LevelupSwitch", &Self::LevelupSwitch);
  schema.Field("ResurrectionEffectSID", &Self::ResurrectionEffectSID);
  schema.Field("bIfSupportResurrectionEffect", &Self::bIfSupportResurrectionEffect);
  schema.Field("fResurrectionEffectTimeLen", &Self::fResurrectionEffectTimeLen);
  schema.Field("ResurrectionSoundEffect", &Self::ResurrectionSoundEffect).Names(kSound);
  schema.Field("ResurrectionInvincibleSwitchEffectSID", &Self::ResurrectionInvincibleSwitchEffectSID);
  schema.Field("bIfSupportResurrectionInvincibleOutlina", &Self::bIfSupportResurrectionInvincibleOutlina);
  schema.Field("bIfInvincibleOutlina", &Self::bIfInvincibleOutlina);
  schema.Field("outlinableTran", &Self::outlinableTran);
  schema.Field("DissolveSwitchName", &Self::DissolveSwitchName);
  schema.Field("DissolveSwitchValue", &Self::DissolveSwitchValue);
  schema.Field("DissolveSwitchDuration", &Self::DissolveSwitchDuration);
  if (!schema.Complete()) return;
  // The effects of its own, as its base's are.
  Self& self = schema.Self();
  // Reports a missing effect only when the feature that would show it is switched on, so an unused
  // ID may stay unresolved.
  const auto need = [&](bool shown, const std::optional<std::string>& lacking) {
    if (shown && lacking) schema.Needs(false, *lacking);
  };
  need(self.ShowsRushEffect(), self.LacksTransEffect(self.iAlcRushEffectID, "iAlcRushEffectID"));
  need(self.bIfSupportResurrectionEffect, self.LacksTransEffect(self.ResurrectionEffectSID, "ResurrectionEffectSID"));
  need(self.bIfSupportResurrectionEffect,
       self.LacksMaterialEffect(self.ResurrectionInvincibleSwitchEffectSID, "ResurrectionInvincibleSwitchEffectSID"));
}

void MainPlayerTransEffectHostsLogic::PlayLowHPSoundEffect() {
  // A loop that is still held is left alone, so repeated calls don't stack a second one on top.
  if (LowHPSoundAudio) return;
  LowHPSoundAudio = SoundEffectsManager::SPlaySoundEffect_NamePosLoop(LowHPSoundEffectName, GetObject().Position());
}

void MainPlayerTransEffectHostsLogic::PlayResurrectionEffect() {
  if (!bIfSupportResurrectionEffect) return;
  ActivatePointedEffect(ResurrectionEffectSID, true, fResurrectionEffectTimeLen);
  PlaySoundHere(ResurrectionSoundEffect);
}

// Only the material effect receives `life`. The outline has no countdown here and stays on until a
// closing method is called.
void MainPlayerTransEffectHostsLogic::OpenResurrectionInvincibleSwitchEffect(float life) {
  if (!bIfSupportResurrectionEffect) return;
  OpenPointedMaterialEffect(ResurrectionInvincibleSwitchEffectSID, life);
  if (bIfSupportResurrectionInvincibleOutlina) OpenInvincibleOutlina();
}

void MainPlayerTransEffectHostsLogic::CloseResurrectionInvincibleSwitchEffect() {
  ClosePointedMaterialEffect(ResurrectionInvincibleSwitchEffectSID);
  if (bIfSupportResurrectionInvincibleOutlina) CloseInvincibleOutlina();
}

// Here the outline depends on `bIfInvincibleOutlina` alone; the resurrection variant also asks for
// its own switch. Both share the one outline, with no count of who opened it.
void MainPlayerTransEffectHostsLogic::OpenInvincibleSwitchEffect(float life) {
  TransEffectHosterCommon::OpenInvincibleSwitchEffect(life);
  OpenInvincibleOutlina();
}

void MainPlayerTransEffectHostsLogic::CloseInvincibleSwitchEffect() {
  TransEffectHosterCommon::CloseInvincibleSwitchEffect();
  CloseInvincibleOutlina();
}

void MainPlayerTransEffectHostsLogic::OpenInvincibleOutlina() {
  if (bIfInvincibleOutlina && outlinableTran) outlinableTran->SetEnabled(true);
}

// Doesn't look at `bIfInvincibleOutlina`, so an outline already showing can be turned off even
// after that switch is cleared.
void MainPlayerTransEffectHostsLogic::CloseInvincibleOutlina() {
  if (outlinableTran) outlinableTran->SetEnabled(false);
}

// Returns how many seconds the easing takes, or -1 when there is no property name or no renderer
// listed, so a caller can tell that nothing was started.
float MainPlayerTransEffectHostsLogic::PlayDissolveSwitchEffect() {
  if (DissolveSwitchName.empty() || kRendererAll.empty()) return -1.0f;
  EaseBody(DissolveSwitchName, DissolveSwitchValue, DissolveSwitchDuration);
  return DissolveSwitchDuration;
}

void MainPlayerTransEffectHostsLogic::StopDissolveSwitchEffect() {
  for (const Ref<Material>& material : BodyMaterials()) material->SetFloat(DissolveSwitchName, 0);
}

// Decided anew at each call, so the answer changes as soon as alchemy time begins or ends.
int MainPlayerTransEffectHostsLogic::CurrentRushEffectSID() const {
  return InAlchemyTime() ? iAlcRushEffectID : TransEffectHosterCommon::CurrentRushEffectSID();
}

void MainPlayerTransEffectHostsLogic::OnFrameUpdate() {
  UpdateSoundEffect();
  if (Input::WentDown(Key::kY)) OpenOnHurtEffect();
}

void MainPlayerTransEffectHostsLogic::OnDisabled() {
  TransEffectHosterCommon::OnDisabled();
  MyUseAudioSource.Stop();
  MyUseAudioSourceName.clear();
}

// Takes every material of every listed renderer, disabled ones included and whatever the name,
// unlike cMaterialEffectUnit::CurrentMaterial.
std::vector<Ref<Material>> MainPlayerTransEffectHostsLogic::BodyMaterials() const {
  std::vector<Ref<Material>> materials;
  for (const Ref<Renderer>& renderer : kRendererAll) {
    if (!renderer) continue;
    for (const Ref<Material>& material : renderer->OwnMaterials()) {
      if (material) materials.push_back(material);
    }
  }
  return materials;
}

void MainPlayerTransEffectHostsLogic::EaseBody(const std::string& property, float value, float duration) const {
  if (property.empty()) return;
  for (const Ref<Material>& material : BodyMaterials()) {
    // Both lambdas capture by value: the easing runs on after this method returns, when the loop
    // variable and perhaps the caller's string are gone.
    const auto get = [=] { return material->GetFloat(property); };
    const auto set = [=](float eased) { material->SetFloat(property, eased); };
    Tween::Value(material, get, set, value, duration);
  }
}

// A change of sound takes two frames. When a rush begins, the first frame records the dash name
// and stops the swimming loop; the next finds no live loop and starts the dash. This counts on a
// stopped handle testing false.
void MainPlayerTransEffectHostsLogic::UpdateSoundEffect() {
  if (!MyUseAudioSource) {
    MyUseAudioSource = SoundEffectsManager::SPlaySoundEffect_NamePosLoop(MyUseAudioSourceName, GetObject().Position());
  }
  const std::string_view wanted = WantedSwimSound();
  if (wanted == MyUseAudioSourceName) return;
  // The name must be stored before the next frame, since that is what the restart above plays.
  MyUseAudioSourceName = wanted;
  MyUseAudioSource.Stop();
}

std::string_view MainPlayerTransEffectHostsLogic::WantedSwimSound() const {
  // Tested before rushing, so a rush out of the water or with the stick at 0.5 is silent too.
  if (!InWater() || StickRatio() <= kAudibleStickRatio) return {};
  if (!Rushing()) return SwimmingInTheWaterSoundEffect;
  return InAlchemyTime() ? GoldTimeSWIMDASHSoundEffect : SWIMDASHSoundEffect;
}

}  // namespace fathom
