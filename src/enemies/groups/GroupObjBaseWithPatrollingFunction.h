#pragma once

#include <optional>

#include "enemies/ai/AIStateType.h"
#include "enemies/groups/GroupObjBase.h"
#include "foundation/utilities/UT_Helper.Random.h"

namespace fathom {

class GroupGBMonoHosterBase;

/// A group that decides together when to patrol. Once most of its members, of class `T`, have stood guard for a few
/// seconds, it raises a flag that sends them all along one path.
template <class T>
class GroupObjBaseWithPatrollingFunction : public GroupObjBase {
 public:
  static constexpr float cfShouldGoDisappearAfterActivateTimeDuration = 6.0f;  // seconds that the flag stays up

  GroupObjBaseWithPatrollingFunction(float guardShare, int pathID)
      : PerOfGuardOfAllGroupmembers2SatisfyEnterPatrollingCondition(guardShare), PathID(pathID) {}

  bool ShouldGo2Patrolling() const { return fShouldGo2PartrollingActivatedTimeLeft > 0; }

  virtual void ActivatPatrollingInfo() {
    if (!ShouldGo2Patrolling()) fShouldGo2PartrollingActivatedTimeLeft = cfShouldGoDisappearAfterActivateTimeDuration;
  }
  virtual void ClearActivatPatrollingInfo() { fShouldGo2PartrollingActivatedTimeLeft = kFlagDown; }

  void OnUpdate(float deltaTime) override {
    GroupObjBase::OnUpdate(deltaTime);
    if (!SelfValid()) return;
    OnLoopClearMySHouldGo2Partrolling(deltaTime);
    OnLoopActivateMySHouldGo2Partrolling(deltaTime);
  }

  /// `counted` receives how many members there were to ask.
  int GetMyMembersNumInAIStatus(int& counted, AI_STATE_TYPE state) const {
    int inState = counted = 0;
    for (const auto& unit : kMyGroupUnits) {
      const T* member = unit->template GetMyObj<T>();
      if (!member) continue;
      ++counted;
      if (member->CurrentAIState() == state) ++inState;
    }
    return inState;
  }

  /// Always a hair under the true share, so four of five fall short of 0.8.
  float GetPerOfPointedAIFromAllGroup(AI_STATE_TYPE state) const {
    int counted = 0;
    const int inState = GetMyMembersNumInAIStatus(counted, state);
    return static_cast<float>(inState) / (static_cast<float>(counted) + 0.001f);
  }

  float PerOfGuardOfAllGroupmembers2SatisfyEnterPatrollingCondition;
  float PerOfPratrollingOfAllGroupmembers2SatisfyNotActivateGroupPratrolling = 0.5f;
  int PathID;                                          // 0 until the first member to patrol has chosen one
  Vec2 StayBeforeStartPatrollingActivate{2.0f, 4.1f};  // least and most seconds of standing guard

 protected:
  virtual void OnLoopClearMySHouldGo2Partrolling(float deltaTime) {
    if (!ShouldGo2Patrolling()) return;
    fShouldGo2PartrollingActivatedTimeLeft -= deltaTime;
    if (fShouldGo2PartrollingActivatedTimeLeft < 0) ClearActivatPatrollingInfo();
  }

  /// Members still out on patrol only pause the wait; too few on guard end it.
  virtual void OnLoopActivateMySHouldGo2Partrolling(float deltaTime) {
    if (ShouldGo2Patrolling() || EnoughPatrol()) return;
    std::optional<float>& wait = fLastCheckActivateTimeCold;
    if (!EnoughStandGuard()) {
      wait.reset();
    } else if (!wait) {
      wait = UT_Helper::GetRandomValueInVector2Range(StayBeforeStartPatrollingActivate);
    } else if ((*wait -= deltaTime) < 0) {
      ActivatPatrollingInfo();
      wait.reset();
    }
  }

 private:
  static constexpr float kFlagDown = -1.0f;

  bool EnoughPatrol() const {
    return GetPerOfPointedAIFromAllGroup(AI_STATE_TYPE::AI_STATE_PATROLLING) >=
           PerOfPratrollingOfAllGroupmembers2SatisfyNotActivateGroupPratrolling;
  }
  bool EnoughStandGuard() const {
    return GetPerOfPointedAIFromAllGroup(AI_STATE_TYPE::AI_STATE_GUARD) >=
           PerOfGuardOfAllGroupmembers2SatisfyEnterPatrollingCondition;
  }

  float fShouldGo2PartrollingActivatedTimeLeft = kFlagDown;
  std::optional<float> fLastCheckActivateTimeCold;  // seconds until the flag goes up, while a wait is running
};

/// The group that every spawn area makes.
using SpawnGroup = GroupObjBaseWithPatrollingFunction<GroupGBMonoHosterBase>;

}  // namespace fathom
