#pragma once

// The skills of the six playable fish. What follows their clips is done by the hosters on their models.

#include <string_view>
#include <vector>

#include "roles/skills/RoleSkillLogicFishGameMainPlayer.h"

namespace fathom {

/// Kun opens its jaws for as long as it rushes, and its suction draws the prey in. It needs no button.
class SkillMainUser01Kun final : public RoleSkillLogicFishGameMainPlayer {
 public:
  static void Describe(Schema<SkillMainUser01Kun>& schema);

  void UseSkill() override;
  void ShutDownUsingSkill() override;

 private:
  void OnFrameUpdate() override;

  int iSkillEffectFromTransHoster = 1005;
  float fLastTimeUseSkill = -1.0f;  // seconds left for the animator to reach the state, before another try
};

/// DakouWa shoots out its tongue, and hauls back whatever sticks to it.
class SkillMainUserDakouWa final : public RoleSkillLogicFishGameMainPlayer {
 public:
  void UseSkill() override;
  void ShutDownUsingSkill() override;

 private:
  void OnEnabled() override;
};

/// DakouWa's Flicker form lashes its tongue about for as long as the button is held.
class SkillMainUserDakouWaFlicker final : public RoleSkillLogicFishGameMainPlayer {
 public:
  static constexpr std::string_view cStrFlickerStep_OverFlag = "bFlickerOverFlag";

  void UseSkill() override;
  /// Also before the animator has reached the state, as after a quick tap.
  void ShutDownUsingSkill() override;

 private:
  void OnEnabled() override;
};

/// HLuo goes into a frenzy: untouchable, it snaps up everything edible around it, several times a second.
class SkillMainUserHLuoFish final : public RoleSkillLogicFishGameMainPlayer {
 public:
  static void Describe(Schema<SkillMainUserHLuoFish>& schema);

  void UseSkill() override;
  void ShutDownUsingSkill() override;

 private:
  void OnEnabled() override;
  void OnFrameUpdate() override;

  void BiteOnInterval();

  int iSkillEffectFromTransHoster = -1;
  // In seconds: the length of the frenzy and the time between bites, and what is left of each.
  float fSkillEffectTimeLen = 2.0f;
  float fSkillAttackInterval = 0.25f;
  float fSkillConsistantLen = -1.0f;
  float fAttackInterval = -1.0f;
};

/// JuNian sends out waves. When one finds prey in the hurt box, it puts a buff on every fish that JuNian can see.
class SkillMainUserJuNianFish final : public RoleSkillLogicFishGameMainPlayer {
 public:
  struct cJuNianSkillEffectTrigerUnit {
    static void Describe(Schema<cJuNianSkillEffectTrigerUnit>& schema);

    float fTimeDelayFromStart = 0.0f;
    int iSkillBuffIniID = 0;
  };

  static void Describe(Schema<SkillMainUserJuNianFish>& schema);

  void UseSkill() override;

  /// Seconds until the last wave; 0 without any.
  float JuNianSkillConistantTimeLen() const;

 private:
  void OnEnabled() override;

  void SendWave(int buffID);

  std::vector<cJuNianSkillEffectTrigerUnit> kSkillTriggeredEffectUnits;
};

/// RanYi stores the experience of its meals as power, and spends it all to heal. Only the button tests the power.
class SkillMainUserRanYiFish final : public RoleSkillLogicFishGameMainPlayer {
 public:
  static void Describe(Schema<SkillMainUserRanYiFish>& schema);

  void UseSkill() override;

  int CurrentSkillPower() const { return power_; }
  /// It stays between 0 and a full bar.
  void SetMyPowerDirectly(int power);
  void AddjustMyPower(int delta);

 private:
  void OnEnabled() override;
  void OnStarted() override;

  int iSkillPowerNeed = 1200;
  Vec2 kSkillResumeHP{0.5f, -1.0f};  // a fraction of the maximum, and plain HP; each counts when above 0
  int power_ = 0;
};

}  // namespace fathom
