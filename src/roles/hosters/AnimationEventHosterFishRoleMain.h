#pragma once

#include "roles/eating/RoleAttackedTargetUnitAgent.h"
#include "roles/hosters/AnimationEventHosterFishRoleCommon.h"

namespace fathom {

class RoleSkillLogicFishGameMainPlayer;
class SkillMainUserHLuoFish;
class Suck2MyPositionControllerFishGameMainPlayer;
struct E_CouldNotAttackWhileAbility;

/// The hoster of the player's fish. It also looks out for the fish nearby, on behalf of the skill. If the fish attacks
/// through its animation, it keeps the attack clip playing for as long as something is within reach.
class AnimationEventHosterFishRoleMain : public AnimationEventHosterFishRoleCommon {
 public:
  static void Describe(Schema<AnimationEventHosterFishRoleMain>& schema);

  void OnNormalAttackTriggered() override;
  /// The nearest fish, which it then keeps until that one leaves play.
  Ref<Object> LockedBulletTarget() override;

  /// Switches the search, and back again after `seconds` unless that is negative. Does nothing if it is already so.
  void SetPreLookingForTargetsStatus(bool on, float seconds);
  /// Searches now, if the search is on, and gives the number found. The radius grows with the fish.
  int OnPreLookingFOrTargets();

  bool PreLookingForTargets = false;

 protected:
  void OnCreated() override;

  /// What a character does with the search, in every late frame.
  virtual void OnLookedAround() {}

  Ref<RoleSkillLogicFishGameMainPlayer> MyRoleSkillLogicFishGameMainPlayer;
  RoleAttackedTargetUnitAgent::List kPreLookingForTargets;

 private:
  void OnLateFrameUpdate() final;

  void OnLoopAnimationTriggerNormalAttack();
  void OnEventCouldNotAttackTarget(const E_CouldNotAttackWhileAbility& event);
  void PlayAttackClip(bool play);

  // Attacking through the animation. Its times are real seconds.
  bool bAnimationTriggerNormalAttack = false;
  float fIntervalForSearchTargets = 0.1f;
  float fPTimeForOpenNormalAttackWhenAttackFailed = 0.35f;  // the rest after meeting something too strong
  double fLastTimeOnLoopAnimationTriggerNormalAttack = -1;
  double fProtectionAttackTimeForNormalAtt = -1;  // the end of a rest

  float fDistanceForPreLookingFor = 25.0f;  // at the size that the fish is created with
  float SrcScallLengthWhenCreated = 1.0f;
  RoleAttackedTargetUnitAgent::SIDSet FliterGBSIDOfMySelf;

  Ref<RoleEatAttackLogic> kLastLockedBulletTarget;
};

/// HLuo looks around only during its frenzy.
class AnimationEventHosterFishRoleMain_HLFish final : public AnimationEventHosterFishRoleMain {
 private:
  void OnCreated() override;
  void OnEnabled() override { PreLookingForTargets = false; }
  void OnLookedAround() override { OnLoopChargeCopyTargets(); }

  void OnLoopChargeCopyTargets();

  Ref<SkillMainUserHLuoFish> MySkillMainUserHLuoFish;
};

/// JuNian hands its skill whatever it sees, also after the clip has ended, for the waves that are still to come.
class AnimationEventHosterFishRoleMain_JuNian final : public AnimationEventHosterFishRoleMain {
 private:
  void OnLookedAround() override { OnLoopChargeTargets2MySkillPre(); }

  void OnLoopChargeTargets2MySkillPre();
};

/// Kun keeps its suction open and supplied while it rushes.
class AnimationEventHosterFishRoleMain_MC01Kun final : public AnimationEventHosterFishRoleMain {
 private:
  void OnCreated() override;
  void OnEnabled() override { PreLookingForTargets = false; }
  void OnLookedAround() override { OnLoopChargeTargets2MyMouse(); }

  void OnLoopChargeTargets2MyMouse();

  Ref<Suck2MyPositionControllerFishGameMainPlayer> MySuck2MyPositionControllerFishGameMainPlayer;
};

}  // namespace fathom
