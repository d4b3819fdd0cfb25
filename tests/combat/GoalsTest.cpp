/*
 * Runs collection triggers and the goals they start against one fish that stands still at the
 * origin. The fixture writes a gem template, and Start spawns a generator that turns the template
 * into pickups under one level object. Tests move pickups onto the fish rather than the fish onto
 * them, let stage time pass, and then read two event recorders and the shared list of running
 * goals. That list is reached through the manager's instance, so the fixture spawns the manager
 * before any generator.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/events/AppEvents.h"
#include "app/events/DropEvents.h"
#include "combat/goals/FishGameLogicHitTriggerSystemTriggerCollectGamePlay.h"
#include "combat/goals/GameCollectionGamePlayManagerFishGame.h"
#include "combat/triggers/FishGameLogicHitTriggerSystemAgentCommon.h"
#include "platform/core/Time.h"
#include "roles/stats/RoleRunningInfoCommon.h"
#include "support/DummyFish.h"
#include "support/Heard.h"

namespace fathom {
namespace {

using Pickup = FishGameLogicHitTriggerSystemTriggerCollectGamePlay;
using testing::ElementsAre;

/// A rank-1 fish at the origin, which triggers take for the player's.
class Triggers : public testing::Test {
 protected:
  // Runs after the members below are built, so the stage and the fish exist by then. The template
  // is stored before Start can name it in kPrefabForCollectionGBTrigger.
  Triggers() {
    fish.root->Add<RoleRunningInfoCommon>();
    fish.root->Add<FishGameLogicHitTriggerSystemAgentFishRoleMain>();
    stage.Spawn("components: {GameCollectionGamePlayManagerFishGame: {}}");
    stage.Write("templates/gem", Trigger("GEM", ""));
  }

  /// A trigger 2 units wide.
  static std::string Trigger(std::string_view kind, std::string_view fields) {
    // Doubled braces come out of fmt as single ones. Empty fields leave a comma before the closing
    // brace, which a YAML flow mapping allows.
    return fmt::format(
        "components: {{BoxCollider: {{size: [2, 2, 2], trigger: true}}, "
        "FishGameLogicHitTriggerSystemTriggerCollectGamePlay_{}: {{kMyTriggerCheckBoxCollider: [.], {}}}}}",
        kind, fields);
  }

  /// Sets off a generator whose pickups land out of the fish's reach.
  void Start(std::string_view kind, std::string_view fields) {
    // The range is flat in z, which keeps pickups in the fish's plane. A test's own fields follow
    // these common ones.
    const std::string common = "kPrefabForCollectionGBTrigger: templates/gem, kBoxRange: [9000, 9000, 0], ";
    stage.Spawn(Trigger(kind, common + std::string(fields)))->SetParent(level);
    stage.Advance(0.2s);
  }

  std::vector<Ref<Pickup>> Pickups() const { return level->FindAllBelow<Pickup>(); }
  static auto& Goals() { return GameCollectionGamePlayManagerBase::sInstance()->CurrentAllGamePlayForCollection; }

  Stage stage;
  DummyFish fish{stage, {0, 0}, 5000};
  Ref<Object> level = Object::Create("Level");
  Heard<E_CollectThingTriggered> touches;
  Heard<E_CollectionEnd> ends;
};

TEST_F(Triggers, ATriggerSpendsItsLivesInRealTimeAndThenGoes) {
  const auto trigger = stage.Spawn(Trigger("GEM", "iIniMaxLifeValueWhenRepeatSupport: 3, iLifeSubEveryTriggered: 1"));
  // At scale 0 game time stands still, so the touches counted below can come only from real time:
  // one at the start, one about a second later, and the third, which uses up the last life, after
  // that.
  Time::SetScale(0);
  stage.Advance(1.9s);
  EXPECT_EQ(touches.size(), 2u) << "one fish sets it off once a second";
  stage.Advance(3s);
  EXPECT_EQ(touches.size(), 3u);
  EXPECT_FALSE(trigger->IsActive());

  Time::SetScale(1);
  stage.Advance(2.6s);
  EXPECT_FALSE(trigger);
}

TEST_F(Triggers, OnlyAFishThatIsInsideAndMeetsTheConditionsCounts) {
  // This enemy sits where the trigger at x = 1.1 covers it but not the player's fish. That case
  // expects no firing, so an enemy inside must not count.
  stage.Spawn("{position: [1.1, 0, 0], components: {FishGameLogicHitTriggerSystemAgentFishRoleEnemy: {}}}");
  const struct {
    // The box reaches 1 unit each way. At x = 1 its edge lies on the fish at 0 and still counts;
    // at 1.1 it begins at 0.1 and misses.
    float x;
    const char* fields;
    bool fires;
  } cases[] = {
      {1, "", true},
      {1.1f, "", false},
      {0, "bUseRankLevelCondition: true", true},
      {0, "bUseRankLevelCondition: true, kLevelConditionNeed: {kRankRange: [2, 9]}", false},
      {0, "bUseHPPerCondition: true", true},
      {0, "bUseHPPerCondition: true, kHPPerConditionNeed: {kHPPerRange: [0, 0.5]}", false},
      {0, "bUseMainSurriveTimeLenCondition: true", false},
  };
  for (const auto& [x, fields, fires] : cases) {
    const auto trigger = stage.Spawn(Trigger("GEM", fields));
    trigger->SetPosition({x, 0, 0});
    stage.Advance(0.3s);
    EXPECT_EQ(trigger->Find<Pickup>()->KilledSelf, fires) << x << " " << fields;
  }
}

TEST_F(Triggers, PickupsShareOutTheTotalAndEnoughOfThemMeetTheGoal) {
  Start("GenerateGEM", "kNumPerSinglePrefabOfGBTrigger: [3, 3]");
  const auto pickups = Pickups();
  std::vector<int> worth;
  for (const auto& pickup : pickups) worth.push_back(pickup->NumForCollection);
  // A total of 10 in shares of 3 leaves 1 for the last pickup.
  ASSERT_THAT(worth, ElementsAre(3, 3, 3, 1));

  // Taken in this order the pickups add up to 3, 4, 7 and 10. The check at the top of each pass
  // shows the goal still open at 7, and it closes only after the fourth.
  for (const int i : {0, 3, 1, 2}) {
    EXPECT_TRUE(ends.empty());
    pickups[i]->GetObject().SetPosition({});
    stage.Advance(0.2s);
  }
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0].bSuccessfull);
  EXPECT_TRUE(Goals().empty());
}

TEST_F(Triggers, PickupsUseOnlyNearbyMarkersOfTheirKind) {
  // Only the first marker qualifies. The second is 1 unit off in z, outside a range of depth 0,
  // and the third lacks the gem flag. All ten pickups therefore share one spot.
  for (const char* marker :
       {"[5, 5, 0], components: {GamePlaySceneIniObjHosterFishGame: {bSupportCollectionGemPlay: true}}",
        "[5, 5, 1], components: {GamePlaySceneIniObjHosterFishGame: {bSupportCollectionGemPlay: true}}",
        "[7, 7, 0], components: {GamePlaySceneIniObjHosterFishGame: {}}"}) {
    stage.Spawn(fmt::format("{{position: {}}}", marker));
  }
  Start("GenerateGEM", "");
  ASSERT_EQ(Pickups().size(), 10u);
  for (const auto& pickup : Pickups()) EXPECT_EQ(pickup->GetObject().Position(), Vec3(5, 5, 0));
}

TEST_F(Triggers, ABadGeneratorMakesNothing) {
  const std::pair<const char*, const char*> cases[] = {{"kGemNumIni: [0, 4]", "ERROR 1"},
                                                       {"kGemNumIni: [-3, 4]", "ERROR 1"},
                                                       {"bUsePointedPrefab2CreateTrigger: true", "ERROR 1"},
                                                       {"kNumPerSinglePrefabOfGBTrigger: [2, 1]", "ERROR 2"},
                                                       {"kGemNumIni: [1, 1]", "ERROR 4"},
                                                       {"fTimeLimit: 0", "ERROR 4"}};
  for (const auto& [fields, error] : cases) {
    Start("GenerateGEM", fields);
    // ERROR 1 is expected in three rows running and counted once each time, so the count depends
    // on TakeErrors removing what it has counted.
    EXPECT_EQ(stage.log.TakeErrors(error), 1) << fields;
  }
  EXPECT_TRUE(Pickups().empty() && Goals().empty());
}

TEST_F(Triggers, ALevelLoadFailsGoalsOfBothKinds) {
  Start("GenerateGEM", "");
  Start("GenerateDifferentThing", "");
  ASSERT_EQ(Goals().size(), 2u);

  EventManager::Call(E_BeforeCallLoadGameLevel{2});

  // No frame runs between the event and these checks: both goals must end, and their pickups go,
  // within the call itself.
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_FALSE(ends[0].bSuccessfull || ends[1].bSuccessfull);
  EXPECT_TRUE(Pickups().empty() && Goals().empty());
}

}  // namespace
}  // namespace fathom
