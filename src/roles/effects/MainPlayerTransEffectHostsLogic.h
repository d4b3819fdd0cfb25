#pragma once

#include <string_view>

#include "foundation/sound/PlayingSound.h"
#include "roles/effects/TransEffectHosterCommon.h"

namespace fathom {

class Outline;

/// The effects that only the player's fish has: the sounds of its swimming and of low HP, the glow of a rank-up, its
/// revival, the outline while nothing can hurt it, and the dissolve of its final death.
class MainPlayerTransEffectHostsLogic : public TransEffectHosterCommon {
 public:
  static void Describe(Schema<MainPlayerTransEffectHostsLogic>& schema);

  /// Leaves the loop as it is when it is playing already.
  void PlayLowHPSoundEffect();
  void StopLowHPSoundEffect() { LowHPSoundAudio.Stop(); }

  /// Eases the glow to that strength.
  void OpenLevelupSwitchEffect(float value, float duration) { EaseBody(LevelupSwitch, value, duration); }

  void PlayResurrectionEffect();
  void OpenResurrectionInvincibleSwitchEffect(float life);
  void CloseResurrectionInvincibleSwitchEffect();

  void OpenInvincibleSwitchEffect(float life) override;
  void CloseInvincibleSwitchEffect() override;
  void OpenInvincibleOutlina();
  void CloseInvincibleOutlina();

  /// Gives the seconds that it takes, or -1 when there is nothing to dissolve.
  float PlayDissolveSwitchEffect();
  void StopDissolveSwitchEffect();

  int CurrentRushEffectSID() const override;

 private:
  void OnFrameUpdate() override;
  void OnDisabled() override;

  std::vector<Ref<Material>> BodyMaterials() const;
  void EaseBody(const std::string& property, float value, float duration) const;

  void UpdateSoundEffect();
  /// Empty for silence.
  std::string_view WantedSwimSound() const;

  int iAlcRushEffectID = 1100;
  std::string SwimmingInTheWaterSoundEffect;
  std::string SWIMDASHSoundEffect;
  std::string GoldTimeSWIMDASHSoundEffect;
  std::string LowHPSoundEffectName;

  std::vector<Ref<Renderer>> kRendererAll;
  std::string LevelupSwitch;

  int ResurrectionEffectSID = 2222;
  bool bIfSupportResurrectionEffect = false;
  float fResurrectionEffectTimeLen = 1.0f;
  std::string ResurrectionSoundEffect;
  int ResurrectionInvincibleSwitchEffectSID = 2223;
  bool bIfSupportResurrectionInvincibleOutlina = false;
  bool bIfInvincibleOutlina = false;
  Ref<Outline> outlinableTran;

  std::string DissolveSwitchName = "_DissolveSwitch";
  float DissolveSwitchValue = 1.0f;
  float DissolveSwitchDuration = 1.5f;

  PlayingSound MyUseAudioSource;
  std::string MyUseAudioSourceName;  // the swimming loop that should be playing
  PlayingSound LowHPSoundAudio;
};

}  // namespace fathom
