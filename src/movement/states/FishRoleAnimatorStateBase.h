#pragma once

#include <string_view>

#include "movement/states/FishRoleAnimatorState.h"
#include "movement/states/RoleStateBehaviourBase.h"

namespace fathom {

class InputControlerJSInterfaceBase;

/// A state of any fish. While it lasts, it turns the fish's stick into speed and facing, as far as the graph lets this
/// state move and turn the fish.
class FishRoleAnimatorStateBase : public RoleStateBehaviourBase {
 public:
  static constexpr std::string_view cStrMainRoleStateIDLE = "IDLE";
  static constexpr std::string_view cStrMainRoleStateMove = "MOVE";
  static constexpr std::string_view cStrMainRoleStateDIE = "DIE";
  static constexpr std::string_view cStrMainRoleStateONHIT = "ONHIT";
  static constexpr std::string_view cStrMainRoleStateSTRUGGLE = "STRUGGLE";
  static constexpr std::string_view cStrStateATTACK = "ATTACK";
  static constexpr std::string_view cStrStateSKILL = "SKILL";

  static void Describe(Schema<FishRoleAnimatorStateBase>& schema);

  /// Invalid for any other name than those above.
  static FISH_ROLE_ANIMATOR_STATE GetFISH_ROLE_ANIMATOR_STATEByName(std::string_view name);
  /// Empty for a value that is no state.
  static std::string_view GetStateNameByFISH_ROLE_ANIMATOR_STATE(FISH_ROLE_ANIMATOR_STATE state);

  // Units a second, from the stat system. Without one a fish only creeps.
  static float SystemStandardMoveSpeed();
  static float SystemStandardRushMoveSpeed();

  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateUpdate(Animator& animator, const AnimatorState& state) override;

  /// The base speed that this state gives the speed controller.
  virtual float MyShouldUseSpeed() const;

  FISH_ROLE_ANIMATOR_STATE kMyState = FISH_ROLE_ANIMATOR_STATE::FISH_ROLE_ANIMATOR_STATE_INVALID;
  bool bNeedJoyMove = false;
  float fStandardSpeedAddjustment = 1.0f;  // a factor on the standard speed
  bool bChangeFace2ByJoyInput = false;
  float fFace2ChangeLerpSpeed = 0.125f;  // the fraction of a turn that is done in each physics step

 protected:
  virtual void OnChargeJoyMoveLogic();
  virtual void OnChargeJoyFace2Logic();

  bool HasInput() const;

  Ref<InputControlerJSInterfaceBase> MyInputJoySticks;
};

}  // namespace fathom
