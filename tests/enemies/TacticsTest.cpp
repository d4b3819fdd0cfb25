/*
 * Sets one enemy among dummy fish and checks what it fears, what it hunts and how it steers. Each
 * test places fish by position and level, then asks the enemy's bridge, or a tactic object that is
 * given the bridge, for a verdict. Target choice and steering both go through the bridge's
 * `MyWouldAttackTarget`, so tests of weights and aims set that field first.
 */
#include <gtest/gtest.h>

#include "enemies/ai/AIControllerBridge.h"
#include "enemies/ai/senses/SearchAttackTargetCharger.h"
#include "enemies/ai/tactics/AttackTactics.h"
#include "movement/facing/RoleFace2ControllerBase.h"
#include "platform/content/Content.h"
#include "platform/content/Schema.h"
#include "support/DummyFish.h"
#include "support/Near.h"

namespace fathom {
namespace {

using Aim = E_DETAIL_MODE_MOVE_DIR_TYPE;
constexpr Aim kTop = Aim::E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_TOP;
constexpr Aim kLeft = Aim::E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_LEFT;
constexpr Aim kTail = Aim::E_DETAIL_MODE_MOVE_DIR_TYPEE_TARGET_POS_TAIL;

/// A still enemy at the origin, of swallow level 10, that faces +x.
class Tactics : public testing::Test {
 protected:
  Ref<AIControllerBridge> GiveMind(const DummyFish& fish) {
    fish.root->FindChild("Model")->Add<RoleFace2ControllerBase>();
    return fish.root->Add<AIControllerBridge>();
  }

  Ref<RoleAttackedTargetUnitAgent> ThreatWithin(float range) {
    return AIControllerBridge::FindInRangeHigherSwallowLevelTargetOrAttacker(enemy, range, 1, false);
  }

  // Takes the fields as table text and loads them like any other content. The path is fixed, so a
  // second call in a test writes over the first table.
  cSearchAttackTargetCharger Eye(std::string_view fields) {
    stage.Write("tables/eye", fmt::format("{{bUseThisCharger: true, bSelectMainOnly: false, {}}}", fields));
    return ValueOf<cSearchAttackTargetCharger>(Content::Document("tables/eye"));
  }

  // The order matters: the fish is built on the stage, and the mind on the fish.
  Stage stage;
  DummyFish self{stage, {0, 0}, 100};
  AIControllerBridge& enemy = *GiveMind(self);
};

TEST_F(Tactics, ACircularRangeExcludesItsEdgeAndARectangleIncludesIt) {
  // The circle takes 8 as its radius, and a distance of exactly 8 is outside. The rectangle reads
  // the pair as half sizes, 8 across and 2 up, and ignores depth, so z = 50 does no harm.
  enemy.kMyMaxRange = {8, 2};
  self.root->SetPosition({8, 0, 0});
  EXPECT_FALSE(enemy.IfCurrentPositionInMyAIRange());
  enemy.kRangeType = AI_RANGE_TYPE::AI_RANGE_TYPE_RECT;
  self.root->SetPosition({8, -2, 50});
  EXPECT_TRUE(enemy.IfCurrentPositionInMyAIRange());
  self.root->SetPosition({0, 2.1f, 0});
  EXPECT_FALSE(enemy.IfCurrentPositionInMyAIRange());
}

TEST_F(Tactics, AThreatIsStrongerAndInRange) {
  // Nearer than the other fish, but of the enemy's own level, so it must be passed over.
  DummyFish equal(stage, {1, 0}, 100);
  DummyFish stronger(stage, {5, 0}, 100, "iSwallowAbilityLevel: 11");
  EXPECT_EQ(ThreatWithin(5), stronger.Agent());
  EXPECT_FALSE(ThreatWithin(4.9f));
}

TEST_F(Tactics, APooledFishIsNeitherThreatNorPreyAndIsForgotten) {
  DummyFish other(stage, {2, 0}, 100, "iSwallowAbilityLevel: 11");
  auto eye = Eye("kTargetsCurrentHPPerRange: [0, 1]");
  // Asserted while the fish is still active, so that the refusal below can only come from
  // switching it off.
  ASSERT_TRUE(eye.IfEnemyTargetValid(enemy, other.Agent(), true));
  enemy.MyWouldAttackTarget = enemy.LastThreatEnemy = other.Agent();

  other.root->SetActive(false);
  enemy.ForgetInactiveRoles();

  EXPECT_FALSE(ThreatWithin(5));
  EXPECT_FALSE(eye.IfEnemyTargetValid(enemy, other.Agent(), true));
  EXPECT_FALSE(enemy.MyWouldAttackTarget);
  EXPECT_FALSE(enemy.LastThreatEnemy);
}

TEST_F(Tactics, TheSearchKeepsWhatIsNearWeakAndInViewAndThenRests) {
  // At sqrt(81 + 9) = 9.49 it is inside the range of 10, and five levels above the enemy is still
  // accepted. Each other fish fails on one count: behind the enemy, at exactly 10, six levels
  // above, or at 40 of 100 HP with 0.5 as the least share.
  DummyFish ahead(stage, {9, 3}, 100, "iSwallowAbilityLevel: 15");
  DummyFish behind(stage, {-2, 0}, 100);
  DummyFish onTheEdge(stage, {10, 0}, 100);
  DummyFish tooStrong(stage, {3, 0}, 100, "iSwallowAbilityLevel: 16");
  DummyFish tooHurt(stage, {4, 0}, 100);
  tooHurt.Health().SetCurrentHP2(40, false);
  auto eye = Eye("fSearchRange: 10, kTargetsCurrentHPPerRange: [0.5, 1]");

  EXPECT_EQ(eye.DoDearchTarget(1.0, enemy), std::vector{ahead.Agent()});
  // 0.4 s after a search the eye still rests and finds nothing; by 1.2 s after it, it searches
  // again.
  EXPECT_TRUE(eye.DoDearchTarget(1.4, enemy).empty());
  EXPECT_EQ(eye.DoDearchTarget(2.2, enemy).size(), 1u);
}

TEST_F(Tactics, AStrategysWeightIsTheLengthOfItsFactors) {
  struct Case {
    Vec3 range;
    float value, factor;
  };
  // A value outside its range gives 0, as 6 does in -5 to 5, while one on the upper end still
  // counts, as -2 does in -6 to -2. The range centred on 0 gives the large fixed-looking 10000
  // rather than an infinity.
  for (const Case& c : {Case{{0, 10, 1}, 3, 15},
                        {{0, 1, 2}, 0.5f, 2},
                        {{-5, 5, 1}, -1, 10000},
                        {{-5, 5, 1}, 6, 0},
                        {{-6, -2, 1}, -2, 0.5f}}) {
    EXPECT_FLOAT_EQ(cStrategyChargerConditionUnit::GetVector3PerValue(c.range, c.value), c.factor);
  }

  const cStrategyChargerConditionUnit strategy{.fFinnalBy = -2};
  // Without a target there is nothing to weigh, and the result is 0.
  EXPECT_EQ(strategy.GetFinnalLengthWeight(enemy), 0);
  DummyFish target(stage, {0, 0.2f}, 100);
  enemy.MyWouldAttackTarget = target.Agent();
  // The length is sqrt(1 + 4 + 4) = 3, and the factor of -2 counts by its size alone.
  EXPECT_NEAR(strategy.GetFinnalLengthWeight(enemy), 2 * 3, 1e-3f);  // 1 for the distance, and 2 for each HP
}

TEST_F(Tactics, APursuerAimsByWhereItIsAndWhereBothAreHeading) {
  const Ref<Object> target = stage.Spawn(R"({base: templates/dummy_fish,
    children: {Model: {components: {RoleFace2ControllerBase: {}}}}})");
  enemy.MyWouldAttackTarget = target->Find<RoleAttackedTargetUnitAgent>();
  cDetailJoyOPParemeter moves;
  moves.MyAIControllerBridge = &enemy;
  moves.kDirType = {kTop, kLeft, kTail};

  struct Case {
    Vec3 place, heading;
    Aim aim;
  };
  // The target stays at the origin and both fish share the heading. Of these places only the
  // third, behind the target and above it on a level course, calls for the top.
  for (const Case& c : {Case{{3, 0, 0}, kRight, kTail},
                        {{-3, 0, 0}, -kRight, kTail},
                        {{-3, 1, 0}, kRight, kTop},
                        {{3, -1, 0}, {1, 1, 0}, kTail},
                        {{0, 2, 0}, {1, -1, 0}, kTail},
                        {{0, 2, 0}, {1, 1, 0}, kTail}}) {
    self.root->SetPosition(c.place);
    for (const auto& fish : {self.root, target}) fish->FindChild("Model")->SetRotation(LookRotation(c.heading));
    // Ten draws must agree: where the situation settles the aim, nothing is left to chance.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(moves.GetSuitableMoveDirType(), c.aim);
  }

  // Equal ends fix the distance at 4. The point above the target is (0, 4), and from (3, 0) the
  // way there is (-3, 4) / 5. It lies straight up although the target still heads along (1, 1).
  moves.kDistanceFromTargetCenterDurringDirRef = {4, 4};
  self.root->SetPosition({3, 0, 0});
  EXPECT_THAT(Vec3(moves.GetStandardJoyInputByDetailModeMoveDirType(kTop), 0), Near({-0.6f, 0.8f, 0}));
}

TEST_F(Tactics, ABurstIsAWholeNumberOfSteps) {
  cDetailJoyOPParemeter moves;
  // Equal ends again fix the draw. The 1.3 s asked for grow to 1.5 s, and the caller learns the
  // real length through `seconds`.
  moves.kDuration = {1.3f, 1.3f};
  float seconds = 0;
  EXPECT_EQ(moves.GenerateAutoJoyInputArray(seconds).size(), 7u);
  EXPECT_FLOAT_EQ(seconds, 1.5f);
}

}  // namespace
}  // namespace fathom
