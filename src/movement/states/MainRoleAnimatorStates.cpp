/*
 * Adapts the fish states to the player. The base class here takes the speed from the player's
 * stats and bonuses, with a higher one during a rush, and speeds up the animation for as long as
 * the rush lasts. Idling carries the heading from the air back into the water, dying adds a
 * sinking speed to the mixer, and leaving a skill clears a pending hit trigger. What a state adds
 * to a helper is remembered by an id, where 0 means nothing is added.
 */
#include "movement/states/MainRoleAnimatorStates.h"

#include <algorithm>
#include <utility>

#include "movement/facing/RoleFace2ControllerBase.h"
#include "movement/input/MainRoleJoyControlerBaseLogic.h"
#include "movement/speed/RolePhyHelper.h"
#include "movement/speed/SpeedControllerMainPlayer.h"
#include "movement/water/RoleJumpWaterBaseLogic.h"
#include "platform/content/Schema.h"
#include "roles/animation/AnimatorHelper.h"

namespace fathom {

FATHOM_REGISTER(MainRoleAnimatorStateBase);
FATHOM_REGISTER(MainRoleAnimatorState_IDLE);
FATHOM_REGISTER(MainRoleAnimatorState_MOVE);
FATHOM_REGISTER(MainRoleAnimatorState_ATTACK);
FATHOM_REGISTER(MainRoleAnimatorState_ONHIT);
FATHOM_REGISTER(MainRoleAnimatorState_SKILL);
FATHOM_REGISTER(MainRoleAnimatorState_STRUGGLE);
FATHOM_REGISTER(MainRoleAnimatorState_DIE);

void MainRoleAnimatorStateBase::Describe(Schema<MainRoleAnimatorStateBase>& schema) {
  schema.Base<FishRoleAnimatorStateBase>();
  schema.Field("fAddByWhenInRushStatusForAniSpeed", &MainRoleAnimatorStateBase::fAddByWhenInRushStatusForAniSpeed);
}

void MainRoleAnimatorStateBase::OnAnimStateEnter(Animator& animator, const AnimatorState& state) {
  FishRoleAnimatorStateBase::OnAnimStateEnter(animator, state);
  // Drops a speed-up that is still held from an earlier stay, so the state starts without one.
  EndRushAnimation();
}

void MainRoleAnimatorStateBase::OnAnimStateUpdate(Animator& animator, const AnimatorState& state) {
  FishRoleAnimatorStateBase::OnAnimStateUpdate(animator, state);
  if (!MyMainRoleJoyLogic()->CurrentInRushOP()) return EndRushAnimation();
  // An id other than 0 means that the speed-up is already in place; without this check another
  // would be stacked in every frame of the rush.
  if (iMyRushSpeederForAnimator != 0) return;
  iMyRushSpeederForAnimator =
      MyAnimatorHelper->AddSingleAnimatorSpeedOverlapUnit(fAddByWhenInRushStatusForAniSpeed, true);
}

void MainRoleAnimatorStateBase::OnAnimStateExit(Animator&, const AnimatorState&) { EndRushAnimation(); }

float MainRoleAnimatorStateBase::MyShouldUseSpeed() const {
  const SpeedControllerMainPlayer& speed = *MySpeedControllerMainPlayer();
  const float swimming = speed.GetMyBaseSpeedAddjustedNonRush(std::abs(MainPlayerBSPD()));
  if (!MyMainRoleJoyLogic()->CurrentInRushOP()) return swimming;
  // A rush is never slower than plain swimming: 5 for swimming and 4 for the rush give 5.
  return std::max(swimming, speed.GetMyBaseSpeedAddjustedRush(std::abs(MainPlayerBSPDM())));
}

// The player's fish needs a stick logic of this type, since the update and the speed both
// dereference the result.
Ref<MainRoleJoyControlerBaseLogic> MainRoleAnimatorStateBase::MyMainRoleJoyLogic() const {
  return MyInputJoySticks.As<MainRoleJoyControlerBaseLogic>();
}

Ref<SpeedControllerMainPlayer> MainRoleAnimatorStateBase::MySpeedControllerMainPlayer() const {
  return kSpeedControllerBase.As<SpeedControllerMainPlayer>();
}

void MainRoleAnimatorStateBase::EndRushAnimation() {
  if (iMyRushSpeederForAnimator == 0 || !MyAnimatorHelper) return;
  // The id is set to 0 as it is handed over, so a second call does nothing.
  MyAnimatorHelper->RemoveSingleAnimatorSpeedOverlapUnit(std::exchange(iMyRushSpeederForAnimator, 0));
}

void MainRoleAnimatorState_IDLE::OnAnimStateUpdate(Animator& animator, const AnimatorState& state) {
  MainRoleAnimatorStateBase::OnAnimStateUpdate(animator, state);
  RoleFace2ControllerBase& facing = *kFace2RotationControllerBase;
  if (kJumpWaterLogicBase->InWaterStatus()) {
    // Runs after the base update, which has already applied any stick input. The heading saved in
    // the air is given back once, on the first idle update in water, and only if the player isn't
    // steering.
    if (headingInAir_ && !HasInput()) facing.SetMyRotateXYInputFromJoy(*headingInAir_);
    headingInAir_.reset();
  } else if (!HasInput()) {
    headingInAir_ = facing.CurrentFaceWorldDir2JoyStandard();
  }
}

void MainRoleAnimatorState_DIE::Describe(Schema<MainRoleAnimatorState_DIE>& schema) {
  schema.Base<MainRoleAnimatorStateBase>();
  schema.Field("bUseAutoFallDown", &MainRoleAnimatorState_DIE::bUseAutoFallDown);
  schema.Field("fMyAutoFallSpeed", &MainRoleAnimatorState_DIE::fMyAutoFallSpeed);
}

void MainRoleAnimatorState_DIE::OnAnimStateUpdate(Animator& animator, const AnimatorState& state) {
  MainRoleAnimatorStateBase::OnAnimStateUpdate(animator, state);
  // Waits until the fish is in water, and adds the source only once, while the id is still 0.
  if (!bUseAutoFallDown || iMyAutoFallPSFSID != 0 || !kJumpWaterLogicBase->InWaterStatus()) return;
  // The absolute value keeps the motion downwards: both 2 and -2 sink at 2.
  const auto sinking = [this] { return -kUp * std::abs(fMyAutoFallSpeed); };
  kRolePhyHelper->AddSinglePSF(this, sinking, iMyAutoFallPSFSID, "死亡下落落水的速度");
}

void MainRoleAnimatorState_DIE::OnAnimStateExit(Animator& animator, const AnimatorState& state) {
  MainRoleAnimatorStateBase::OnAnimStateExit(animator, state);
  // The source calls back into this state, so it must go when the state ends, or the fish would
  // keep sinking.
  if (iMyAutoFallPSFSID != 0) kRolePhyHelper->RemoveSinglePSFBySID(std::exchange(iMyAutoFallPSFSID, 0));
}

void MainRoleAnimatorState_SKILL::OnAnimStateExit(Animator& animator, const AnimatorState& state) {
  MainRoleAnimatorStateBase::OnAnimStateExit(animator, state);
  // A trigger set during the skill would otherwise be left to act after it.
  MyAnimatorHelper->ResetAnimatorStateTrigger("tONHIT");
}

}  // namespace fathom
