#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/EventOwners.h"
#include "movement/states/FishRoleAnimatorState.h"

namespace fathom {

class Animator;
class AnimatorGraph;
class RoleStateBehaviourBase;

/// The game's one way to a fish's animator, which sits beside it on the model. It sets the graph's parameters, knows
/// which state the fish is in, and combines what several parties ask of the playback speed.
/// Without an animator, or with an empty name, its operations do nothing.
class AnimatorHelper : public EventRegeisterWrapMono<AnimatorHelper> {
 public:
  static void Describe(Schema<AnimatorHelper>& schema);

  Ref<Animator> MyAnimator() const;

  void SetAnimatorStateParemeter_b(std::string_view name, bool value);
  void SetAnimatorStateParemeter_i(std::string_view name, int value);
  /// Eases there over `lerpTime` seconds, if that is above 0.
  void SetAnimatorStateParemeter_f(std::string_view name, float value, float lerpTime = 0.0f);
  void SetAnimatorStateParemeter_t(std::string_view name, bool activate = true);
  void ResetAnimatorStateTrigger(std::string_view name) { SetAnimatorStateParemeter_t(name, false); }
  bool GetAnimatorStateParemeter_b(std::string_view name) const;
  /// -1 when there is nothing to ask.
  int GetAnimatorStateParemeter_i(std::string_view name) const;
  float GetAnimatorStateParemeter_f(std::string_view name) const;

  // For the events of clips. The text is a name and a value, as in "EatKind$0.5"; a trigger's is only its name.
  void AE_ChangeAPs_f(std::string_view text);
  void AE_ChangeAPs_i(std::string_view text);
  void AE_ChangeAPs_b(std::string_view text);
  void AE_ChangeAPs_t(std::string_view text);

  void SetLayerWeight(int layer, float weight);
  /// Blends over `duration` seconds into the state, `offset` seconds into its clip. Graphs have only layer 0.
  void CrossFade2DstState(std::string_view state, float offset, float duration, int layer = 0);

  bool IfCurrentStateEqual(auto state) const { return static_cast<int>(state) == MyCurrentState; }
  bool IfLastStateEqual(auto state) const { return static_cast<int>(state) == MyLastState; }

  /// The animator's authored speed, on top of which the speed units apply.
  float AnimatorSrcSpeed() const { return sourceSpeed_; }
  void SetAnimatorSpeed(float speed);
  /// Adds a factor on the speed, or an addend, and gives its id, which is never 0.
  int AddSingleAnimatorSpeedOverlapUnit(float value, bool byPercent);
  void RemoveSingleAnimatorSpeedOverlapUnit(int sid);
  /// Leaves the animator at the speed that it has.
  void RemoveAllAnimatorSpeedOverlapUnit() { kMyAllSpeedOverlapUnits.clear(); }
  /// Removes the units, and goes back to the authored speed.
  void ResetAnimatorSpeed();
  float MyAnimatorShouldSpeed() const;
  float MyOverlapUnitsSpeedAddTotal() const;
  float MyOverlapUnitsSpeedByTotal() const;

  /// Swaps in another of the authored graphs. An index that names none is an error.
  bool ChangeRuntimeAnimatorController(int index);
  /// -1 until a graph has been swapped in.
  int CurrentRunIndex() const { return runIndex_; }
  // 0 and empty without a graph.
  int CurrentUsingRuntimeAnimatorControllerSID() const;
  std::string_view CurrentUsingRuntimeAnimatorControllerName() const;

  /// The first behaviour with that `kMyStateName`.
  Ref<RoleStateBehaviourBase> FindRoleStateBehaviourBaseByName(std::string_view name) const;
  virtual void InitMyAllStateBehaviourScripts() { RefreshMyAllStateBehaviourScripts(); }
  void RefreshMyAllStateBehaviourScripts();

  // Values of FISH_ROLE_ANIMATOR_STATE, written by the states: the first from their entry on, and the second in their
  // updates, so that it still names the state before while a new one is being entered.
  int MyCurrentState = -1;
  int MyLastState = -1;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  struct cAnimatorSpeedOverlapUnit {
    int MySID;
    bool bByPer;  // a factor, or else an addend
    float fValue;
  };

  /// Once its object is read: what the clips of the graphs that it may play call, and what they and their behaviours
  /// name of their own graph, are there.
  void CheckGraphs() const;
  /// The animator, if there is one and the name isn't empty.
  Animator* AnimatorFor(std::string_view name) const;
  Ref<AnimatorGraph> Graph() const;

  std::vector<Ref<AnimatorGraph>> kAllCouldUseAnimatorController;

  mutable Ref<Animator> animator_;
  float sourceSpeed_ = 1.0f;
  int runIndex_ = -1;
  std::map<std::string, Ref<RoleStateBehaviourBase>, std::less<>> kMyAllStateBehaviourScripts;
  std::vector<cAnimatorSpeedOverlapUnit> kMyAllSpeedOverlapUnits;
};

}  // namespace fathom
