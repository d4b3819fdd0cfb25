#pragma once

#include <string_view>

#include "movement/states/FishRoleAnimatorStateBase.h"

namespace fathom {

/// A state of an enemy's model. It reads the enemy's stick just as the player's states read the player's.
class EnemyRoleAnimatorStateBase : public FishRoleAnimatorStateBase {};

class EnemyRoleAnimatorState_IDLE : public EnemyRoleAnimatorStateBase {};
class EnemyRoleAnimatorState_MOVE : public EnemyRoleAnimatorStateBase {};
class EnemyRoleAnimatorState_ATTACK : public EnemyRoleAnimatorStateBase {};
class EnemyRoleAnimatorState_ONHIT : public EnemyRoleAnimatorStateBase {};
class EnemyRoleAnimatorState_DIE : public EnemyRoleAnimatorStateBase {};

/// Idling that tells the graph whether the enemy stands on the ground.
class EnemyRoleAnimatorState_IDLE_ObsStay : public EnemyRoleAnimatorState_IDLE {
 public:
  static constexpr std::string_view cStr_fIDLEObsStay = "fIDLEObsStay";
  static constexpr float cfOpenVal = 1.0f;
  static constexpr float cfCloseVal = 0.0f;

  static void Describe(Schema<EnemyRoleAnimatorState_IDLE_ObsStay>& schema);

  void OnAnimStateUpdate(Animator& animator, const AnimatorState& state) override;

 private:
  float fCheckDistanceTowardFootDown = 0.75f;
  double fLastCheck = -1;  // real time
};

/// Moving that tells the graph which way the enemy goes, for one that walks sideways.
class EnemyRoleAnimatorState_MOVE_LR : public EnemyRoleAnimatorState_MOVE {
 public:
  static constexpr float cfLeftRight_Left = 0.0f;
  static constexpr float cfLeftRight_Right = 1.0f;

  static void Describe(Schema<EnemyRoleAnimatorState_MOVE_LR>& schema);

  void OnAnimStateUpdate(Animator& animator, const AnimatorState& state) override;

 private:
  bool bCompare2ZPlus = true;  // off swaps the two values
};

/// Struggling in a mouth, which is the enemy's death.
class EnemyRoleAnimatorState_STRUGGLE : public EnemyRoleAnimatorStateBase {
 public:
  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override;
};

}  // namespace fathom
