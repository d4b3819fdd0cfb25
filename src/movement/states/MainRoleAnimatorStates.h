#pragma once

#include <optional>

#include "movement/states/FishRoleAnimatorStateBase.h"
#include "platform/core/Math.h"

namespace fathom {

class MainRoleJoyControlerBaseLogic;
class SpeedControllerMainPlayer;

/// A state of the player's fish, whose speed grows with its rank and in a rush. A rush also quickens the clip.
class MainRoleAnimatorStateBase : public FishRoleAnimatorStateBase {
 public:
  static void Describe(Schema<MainRoleAnimatorStateBase>& schema);

  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateUpdate(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateExit(Animator& animator, const AnimatorState& state) override;

  float MyShouldUseSpeed() const override;
  // This state's swimming and rushing speeds before any bonus.
  float MainPlayerBSPD() const { return SystemStandardMoveSpeed() * fStandardSpeedAddjustment; }
  float MainPlayerBSPDM() const { return SystemStandardRushMoveSpeed() * fStandardSpeedAddjustment; }

  Ref<MainRoleJoyControlerBaseLogic> MyMainRoleJoyLogic() const;
  Ref<SpeedControllerMainPlayer> MySpeedControllerMainPlayer() const;

 private:
  void EndRushAnimation();

  float fAddByWhenInRushStatusForAniSpeed = 1.4f;  // a factor
  int iMyRushSpeederForAnimator = 0;               // the id of that speed unit; 0 for none
};

/// A fish that drops back into the water unsteered keeps the heading that it had in the air.
class MainRoleAnimatorState_IDLE : public MainRoleAnimatorStateBase {
 public:
  void OnAnimStateUpdate(Animator& animator, const AnimatorState& state) override;

 private:
  std::optional<Vec2> headingInAir_;
};

/// A dead fish sinks, from the moment that it is in the water.
class MainRoleAnimatorState_DIE : public MainRoleAnimatorStateBase {
 public:
  static void Describe(Schema<MainRoleAnimatorState_DIE>& schema);

  void OnAnimStateUpdate(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateExit(Animator& animator, const AnimatorState& state) override;

 private:
  bool bUseAutoFallDown = true;
  float fMyAutoFallSpeed = 1.0f;  // units a second
  int iMyAutoFallPSFSID = 0;      // the id of that speed source; 0 for none
};

/// A hit that is taken during a skill doesn't make the fish flinch afterwards.
class MainRoleAnimatorState_SKILL : public MainRoleAnimatorStateBase {
 public:
  void OnAnimStateExit(Animator& animator, const AnimatorState& state) override;
};

class MainRoleAnimatorState_MOVE : public MainRoleAnimatorStateBase {};
class MainRoleAnimatorState_ATTACK : public MainRoleAnimatorStateBase {};
class MainRoleAnimatorState_ONHIT : public MainRoleAnimatorStateBase {};
class MainRoleAnimatorState_STRUGGLE : public MainRoleAnimatorStateBase {};

}  // namespace fathom
