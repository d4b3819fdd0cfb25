#pragma once

#include "roles/effects/TransEffectHoster.h"

namespace fathom {

class InputControlerJSInterfaceBase;
class RoleJumpWaterBaseLogic;

/// The effects that all fish share. It shows the rush trail, the surface spray and the aftermath of a meal by itself,
/// from how the fish is swimming; the rest are asked for by name.
class TransEffectHosterCommon : public TransEffectHoster {
 public:
  static constexpr int kDizzyEffectSID = 1663222;

  static void Describe(Schema<TransEffectHosterCommon>& schema);

  /// Not while the fish is endangered.
  void OpenOnHurtEffect();
  void PlayHurtSoundEffect() const { PlaySoundHere(HurtSoundEffectName); }

  /// A first swallow shows the effect after its delay, and further ones keep it going.
  void OpenPhagotrophyEffect();

  void OpenEndangeredEffect();
  void CloseEndangeredEffect();
  bool EndangeredIng() const { return endangered_; }

  void OpenAlchemySwitchEffect(float life);
  void CloseAlchemySwitchEffect() { ClosePointedMaterialEffect(iAlchemySwitchSID); }

  virtual void OpenInvincibleSwitchEffect(float life);
  virtual void CloseInvincibleSwitchEffect() { ClosePointedMaterialEffect(iInvincibleSwitchSID); }

  virtual void OpenDizzyEffect() { ActivatePointedEffect(kDizzyEffectSID); }
  virtual void CloseDizzyEffect() { InactivePointedEffect(kDizzyEffectSID); }

  virtual int CurrentRushEffectSID() const { return iRushEffectSID; }
  bool SprayEffectSIDValid() const { return iSprayEffectSID > 0; }

  // The shares of its HP at which a fish is endangered, and near death.
  float bEndangeredStateOpenHPPer = 0.3f;
  float bNearDeathStateOpenHPPer = 0.05f;

 protected:
  void OnEnabled() override;
  void OnStarted() override;
  void OnLateFrameUpdate() override;

  /// An empty name plays nothing.
  void PlaySoundHere(const std::string& name) const;
  bool InWater() const;
  bool Rushing() const;
  bool ShowsRushEffect() const { return bSupportRushEffect; }

 private:
  static void NeedOwnUnits(const Schema<TransEffectHosterCommon>& schema);

  bool Steered() const;
  bool NearSurface() const;

  void OnLoopChargeRushEffect();
  void OnLoopChargeSprayEffect();
  void OnLoopPhagotrophyEffect();

  int iOnHurtSID = 321;
  float fOnHurtEffectTimeLen = 0.8f;
  bool bIfSupportOnHurtEffect = false;
  std::string HurtSoundEffectName;

  int PhagotrophyEffectID = 1003;
  float PhagotrophyEffectLoopTime = 1.0f;
  float PhagotrophyEffectDelayTime = 1.0f;

  int iRushEffectSID = 0;
  bool bSupportRushEffect = false;
  int iSprayEffectSID = 1001;

  int iEndangeredSID = 111;
  bool bIfSupportEndangeredEffect = false;
  int iAlchemySwitchSID = 222;
  bool bIfSupportAlchemySwitchEffect = false;
  int iInvincibleSwitchSID = 333;
  bool bIfInvincibleSwitchEffect = false;

  Ref<InputControlerJSInterfaceBase> kJoyControlerBaseLogic;
  Ref<RoleJumpWaterBaseLogic> kRoleJumpWaterBaseLogic;
  float PhagotrophyEffectLoopTimeUpdate = 0;  // counts down through the delay, and then through the showing
  int iUsedRushEffectSID = 0;
  bool endangered_ = false;
};

}  // namespace fathom
