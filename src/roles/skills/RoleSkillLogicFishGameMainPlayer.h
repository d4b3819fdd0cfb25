#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "roles/skills/RoleSkillLogicFishGameCommon.h"

namespace fathom {

class AnimationEventHosterFishRoleMain;

/// A skill of the player's fish. It tells the skill button how to look and behave, and can make the fish untouchable
/// for a moment.
class RoleSkillLogicFishGameMainPlayer : public RoleSkillLogicFishGameCommon {
 public:
  static void Describe(Schema<RoleSkillLogicFishGameMainPlayer>& schema);

  /// Protects the fish for `fCouldNotBeAttackedOnSkill` seconds from now, if that is above 0.
  void OnUseSkill2SetCouldNotBeAttacked();

 protected:
  // The two ways into the animator's SKILL state: for one playing of its clip, or for as long as the flag is set.
  static constexpr std::string_view kSkillTrigger = "tSKILL";
  static constexpr std::string_view kSkillFlag = "bSKILL";

  void OnCreated() override;
  void OnStarted() override;

  void UseOnButtonPress();
  /// Holds the SKILL state with one of the fish's own effects showing, or lets go of both.
  void HoldSkillState(bool hold, int effectID);
  /// What a skill whose state shows the transform effect `effectID` needs, when its fish's host has no such effect.
  std::optional<std::string> LacksSkillEffect(int effectID) const;

  Ref<AnimationEventHosterFishRoleMain> MyAnimationEventHosterFishRoleMain;

 private:
  // The button.
  bool bShowSkillButtonOnOP = true;
  bool bIsHoldingUsingSkill = false;  // it is held to keep the skill going
  bool bUsingSkillPower = false;      // it shows a power bar
  float fIniSkillColdDownTime = 3.0f;
  bool bSkillButtonHostedEffect = false;
  std::string kSkillButtonICONName = "Btn_Skill_BiSha_Zi";

  float fCouldNotBeAttackedOnSkill = -1.0f;
  TweenHandle endOfProtection_;
};

}  // namespace fathom
