/*
 * Drives a fish from its animator state. Entering a state reports it to the animator helper and
 * switches the speed controller on or off; each update then hands the stick's direction and a base
 * speed to that controller, and the stick's heading to the facing controller. Flags set for each
 * state decide which of these happen. The file also maps state names to enum values and back.
 */
#include "movement/states/FishRoleAnimatorStateBase.h"

#include <algorithm>

#include "movement/facing/RoleFace2ControllerBase.h"
#include "movement/input/InputControlerJSInterfaceBase.h"
#include "movement/speed/SpeedControllerBase.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/stats/ValueLogicSystem.h"

namespace fathom {
namespace {

using State = FishRoleAnimatorStateBase;

// In the order of FISH_ROLE_ANIMATOR_STATE.
constexpr std::string_view kStateNames[] = {
    State::cStrMainRoleStateIDLE,  State::cStrMainRoleStateMove,     State::cStrMainRoleStateDIE,
    State::cStrMainRoleStateONHIT, State::cStrMainRoleStateSTRUGGLE, State::cStrStateATTACK,
    State::cStrStateSKILL};

constexpr float kSpeedWithoutStats = 0.1f;

}  // namespace

FATHOM_REGISTER(FishRoleAnimatorStateBase);

void FishRoleAnimatorStateBase::Describe(Schema<FishRoleAnimatorStateBase>& schema) {
  schema.Base<RoleStateBehaviourBase>();
  schema.Field("kMyState", &State::kMyState);
  schema.Field("bNeedJoyMove", &State::bNeedJoyMove);
  schema.Field("fStandardSpeedAddjustment", &State::fStandardSpeedAddjustment);
  schema.Field("bChangeFace2ByJoyInput", &State::bChangeFace2ByJoyInput);
  schema.Field("fFace2ChangeLerpSpeed", &State::fFace2ChangeLerpSpeed);
}

// The place in the table is the enum value: "MOVE" stands at index 1 and gives 1. The match is
// exact, including case.
FISH_ROLE_ANIMATOR_STATE FishRoleAnimatorStateBase::GetFISH_ROLE_ANIMATOR_STATEByName(std::string_view name) {
  const auto found = std::ranges::find(kStateNames, name);
  if (found == std::end(kStateNames)) return FISH_ROLE_ANIMATOR_STATE::FISH_ROLE_ANIMATOR_STATE_INVALID;
  return static_cast<FISH_ROLE_ANIMATOR_STATE>(found - kStateNames);
}

// The range check covers both INVALID (-1) and the end marker (7), since the table's indices run
// from 0 to 6.
std::string_view FishRoleAnimatorStateBase::GetStateNameByFISH_ROLE_ANIMATOR_STATE(FISH_ROLE_ANIMATOR_STATE state) {
  const int index = static_cast<int>(state);
  return index >= 0 && index < std::ssize(kStateNames) ? kStateNames[index] : std::string_view();
}

float FishRoleAnimatorStateBase::SystemStandardMoveSpeed() {
  const Ref<ValueLogicSystem> stats = ValueLogicSystem::kInstance();
  return stats ? stats->fRoleStandardMoveSpeed : kSpeedWithoutStats;
}

float FishRoleAnimatorStateBase::SystemStandardRushMoveSpeed() {
  const Ref<ValueLogicSystem> stats = ValueLogicSystem::kInstance();
  return stats ? stats->fRoleStandardRushMoveSpeed : kSpeedWithoutStats;
}

void FishRoleAnimatorStateBase::OnAnimStateEnter(Animator& animator, const AnimatorState& state) {
  RoleStateBehaviourBase::OnAnimStateEnter(animator, state);
  MyAnimatorHelper->MyCurrentState = static_cast<int>(kMyState);
  // Searched on the parent of the animator's object and kept for later entries. If none is found
  // it stays null, which HasInput treats as no input.
  if (!MyInputJoySticks) MyInputJoySticks = animator.GetObject().Parent()->Find<InputControlerJSInterfaceBase>();

  kSpeedControllerBase->SetActiveFlag(bNeedJoyMove);
  // A state that doesn't move the fish leaves this flag as the state before had it.
  if (bNeedJoyMove) kFace2RotationControllerBase->bFace2DstActivated = bChangeFace2ByJoyInput;
}

void FishRoleAnimatorStateBase::OnAnimStateUpdate(Animator&, const AnimatorState&) {
  // Entering sets only MyCurrentState, so until the first update MyLastState can still hold the
  // state before.
  MyAnimatorHelper->MyLastState = MyAnimatorHelper->MyCurrentState = static_cast<int>(kMyState);
  OnChargeJoyMoveLogic();
  OnChargeJoyFace2Logic();
}

float FishRoleAnimatorStateBase::MyShouldUseSpeed() const {
  return std::abs(fStandardSpeedAddjustment * SystemStandardMoveSpeed());
}

void FishRoleAnimatorStateBase::OnChargeJoyMoveLogic() {
  if (!bNeedJoyMove) return;
  SpeedControllerBase& speed = *kSpeedControllerBase;
  // While a speed lock runs, it owns the base speed, and writing here would override it. The
  // direction is still set, so the fish can steer during the lock.
  if (!speed.InSpeedValueLockLerp()) speed.SetMySpeedUse(MyShouldUseSpeed());
  // Without input the direction becomes zero; otherwise the fish would swim on in the last one.
  speed.SetMyDirdUse(HasInput() ? MyInputJoySticks->GetCurrentJoyInputDirV3NoZNormalized() : Vec3());
}

void FishRoleAnimatorStateBase::OnChargeJoyFace2Logic() {
  if (!bChangeFace2ByJoyInput || !MyInputJoySticks) return;
  RoleFace2ControllerBase& facing = *kFace2RotationControllerBase;
  // Set even without input, so it also applies to a turn towards the last heading, which stays in
  // place when the stick is released.
  facing.ChangeFace2RoteteLerpSpeed = fFace2ChangeLerpSpeed;
  if (HasInput()) facing.SetMyRotateXYInputFromJoy(MyInputJoySticks->GetCurrentJoyInputStandard());
}

bool FishRoleAnimatorStateBase::HasInput() const {
  return MyInputJoySticks && MyInputJoySticks->IfCouldUseJoySticksCurrentData();
}

}  // namespace fathom
