/*
 * Checks how groups of enemies form, end and decide to patrol. NewGroup hands each group to the
 * registry, which becomes its owner, and members join by the group's id. As the tests hold plain
 * Refs, a Ref that turns false shows that the registry has let the group go. The patrol tests
 * replace real enemies with five sentries whose states are set by hand, and watch one flag as
 * stage time passes.
 */
#include <gtest/gtest.h>

#include "enemies/groups/GroupGBMonoHosterBase.h"
#include "enemies/groups/GroupManager.h"
#include "enemies/groups/GroupObjBaseWithPatrollingFunction.h"
#include "support/DummyFish.h"

namespace fathom {
namespace {

using enum AI_STATE_TYPE;

class Groups : public testing::Test {
 protected:
  template <class Group = GroupObjBase>
  Ref<Group> NewGroup(auto... arguments) {
    const auto group = std::make_shared<Group>(arguments...);
    registry->AddGroup(group);
    // The local shared pointer ends here, so the Ref outlives the call only because the registry
    // keeps the group.
    return group.get();
  }

  Ref<GroupGBMonoHosterBase> NewMember() { return DummyFish(stage, {}, 100).root->Add<GroupGBMonoHosterBase>(); }

  Stage stage;
  Ref<GroupManager> registry = stage.Spawn("components: {GroupManager: {}}")->Find<GroupManager>();
};

TEST_F(Groups, AGroupEndsWithItsLastMemberButWaitsForItsFirst) {
  struct Mourned : GroupObjBase {
    explicit Mourned(int* farewells) : farewells(farewells) {}
    // Adds 1 if the registry no longer finds the group and 100 if it still does. A total of
    // exactly 1 therefore proves one farewell, made after removal.
    void OnBeforeDestroy() override { *farewells += GroupManager::Instance()->FindGroupBase(MySID()) ? 100 : 1; }
    int* farewells;
  };
  int farewells = 0;
  const auto group = NewGroup<Mourned>(&farewells);
  // An empty group must outlast these frames, or the joins below would fail.
  stage.Step(2);
  const auto parked = NewMember(), destroyed = NewMember();
  ASSERT_TRUE(parked->InitMyGroupInfo(group->MySID()) && destroyed->InitMyGroupInfo(group->MySID()));
  EXPECT_TRUE(parked->IfTargetWithSameGroupOfMine(destroyed));

  destroyed->GetObject().Destroy();
  stage.Step(2);
  EXPECT_EQ(parked->MyGroupMemberNum(), 1);

  // The fish still exists at this position, but it counts as gone from the group, which ends with
  // it.
  parked->GetObject().SetPosition(Vec3(RoleEatAttackLogic::cfDeepDarkPosSingle));
  stage.Step(3);
  EXPECT_FALSE(group);
  EXPECT_EQ(farewells, 1);
  EXPECT_FALSE(parked->IfTargetWithSameGroupOfMine(parked));
}

TEST_F(Groups, ASecondJoinFailsAndLeavesTheMemberWithoutAGroup) {
  const auto first = NewGroup(), second = NewGroup();
  const auto member = NewMember(), loner = NewMember();
  ASSERT_TRUE(member->InitMyGroupInfo(first->MySID()));

  EXPECT_FALSE(member->InitMyGroupInfo(second->MySID()));
  // The failed join also clears the id of the first group, while the member's place in that group
  // stays taken. That is why going back fails as well.
  EXPECT_FALSE(member->MyGroupSIDValid());
  EXPECT_FALSE(member->InitMyGroupInfo(first->MySID())) << "its place is still there";
  EXPECT_FALSE(loner->InitMyGroupInfo<SpawnGroup>(second->MySID())) << "the wrong kind of group";
  // Neither has a group now, and two missing ids must not pass for the same group.
  EXPECT_FALSE(member->IfTargetWithSameGroupOfMine(loner));
}

/// A member whose state the test sets.
struct Sentry : Referable {
  int MyGBSID() const { return Id(); }
  bool MySelfValid() const { return true; }
  AI_STATE_TYPE CurrentAIState() const { return state; }

  AI_STATE_TYPE state = AI_STATE_GUARD;
};

class Patrols : public Groups {
 protected:
  Patrols() {
    // Equal ends fix the wait at 3 seconds, which the timings below rely on.
    group->StayBeforeStartPatrollingActivate = {3, 3};
    for (Sentry& sentry : sentries) group->AddSingleGroupUnit(cGroupUnitImpleBase<Sentry>::CreaUnit(&sentry));
  }

  /// Whether the flag is up after that long with so many in that state, and the rest on guard.
  bool After(Seconds time, int count = 0, AI_STATE_TYPE state = AI_STATE_GUARD) {
    // The first count sentries get the state and the others go back to guard, so nothing carries
    // over from an earlier call.
    for (int i = 0; Sentry & sentry : sentries) sentry.state = i++ < count ? state : AI_STATE_GUARD;
    stage.Advance(time);
    return group->ShouldGo2Patrolling();
  }

  Sentry sentries[5];
  // Declared after the sentries, so they are ready when the constructor adds them as units.
  Ref<GroupObjBaseWithPatrollingFunction<Sentry>> group = NewGroup<GroupObjBaseWithPatrollingFunction<Sentry>>(0.8f, 0);
};

TEST_F(Patrols, TheFlagGoesUpAfterTheWaitAndStaysSixSeconds) {
  EXPECT_FALSE(After(2.9s));
  EXPECT_TRUE(After(0.2s));
  // The flag rises at about 3 seconds and falls at about 9. At 8.9 it is still up although all
  // five attack, so their states do not lower it early.
  EXPECT_TRUE(After(5.8s, 5, AI_STATE_ATTACK));
  EXPECT_FALSE(After(0.2s, 5, AI_STATE_ATTACK));
}

TEST_F(Patrols, OneOfFiveOffGuardStartsTheWaitOver) {
  After(2.9s);
  // This tenth of a second would have completed the wait. With one sentry retreating it counts
  // from zero instead, and 2.9 seconds more are not enough.
  After(0.1s, 1, AI_STATE_RETREAT);
  EXPECT_FALSE(After(2.9s));
  EXPECT_TRUE(After(0.2s));
}

TEST_F(Patrols, MostOnPatrolOnlyPauseTheWait) {
  After(2.9s);
  // Five seconds with three on patrol add nothing to the 2.9 already waited and take nothing away,
  // so 0.2 more on guard reach 3.1.
  EXPECT_FALSE(After(5s, 3, AI_STATE_PATROLLING));
  EXPECT_TRUE(After(0.2s));
}

}  // namespace
}  // namespace fathom
