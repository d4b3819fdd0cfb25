/*
 * Sets up simple fish on an empty stage and checks who finds, bites, swallows or spares whom, and
 * when. A test either forces a single attack to see one tick's result or advances the stage to let
 * the fish attack at their own interval. A fish's maximum HP is given when it is made, and a fish
 * with 500 bites for 100, so most expected values follow from counting bites. Later tests follow a
 * victim into the mouth and a dead fish out of play, including fish that return to a pool and live
 * again.
 */
#include <gmock/gmock.h>

#include "app/events/RoleEvents.h"
#include "support/DummyFish.h"
#include "support/Heard.h"
#include "support/Near.h"

namespace fathom {
namespace {

using Agent = RoleAttackedTargetUnitAgent;
using testing::ElementsAre;
using enum FISH_ROLE_ANIMATOR_STATE;

constexpr char kPlayer[] = "bIfMainRoleFish: true";
// Keeps a prey from biting back, so that what happens in a test comes from the other fish.
constexpr char kHarmless[] = "bIfCouldAttack: false";

class Eating : public testing::Test {
 protected:
  Stage stage;
};

// Results come in the order the fish were made, not by distance: a at 3 precedes b at 2. The
// inactive fish and those in the skipped set are left out.
TEST_F(Eating, SearchesFindActiveFishOldestFirst) {
  const DummyFish self(stage, {0, 0}, 10), pooled(stage, {0, 0}, 10), a(stage, {3, 0}, 10), b(stage, {2, 0}, 10),
      far(stage, {9, 0}, 10);
  pooled.root->SetActive(false);
  const Agent::SIDSet skipped{self->MyGBSID()};
  Agent::List found;

  Agent::SFindInRangedRoleAttackedTargetUnitAgent(found, Vec3(0), 5, &skipped);
  EXPECT_THAT(found, ElementsAre(a.Agent(), b.Agent()));
  // The list is emptied first unless the last argument is false, so this call yields just two
  // fish. The next one appends a single fish to them and therefore returns 3.
  Agent::SFindInRangedRoleAttackedTargetUnitAgent(found, Vec3(0), 5, nullptr, 2);
  EXPECT_THAT(found, ElementsAre(self.Agent(), a.Agent()));
  // The limit counts what is added, and the result what is there.
  EXPECT_EQ(
      Agent::SFindInBoundRoleAttackedTargetUnitAgent(found, Bounds::Around({9, 0, 0}, Vec3(1)), nullptr, 1, false), 3);

  EXPECT_THAT(self->GetAllRoleAttackLogicInMyAttackRange(1.2f, true, true, true), ElementsAre(&b.Logic()));
  EXPECT_EQ(self->GetNearestAliveRoleInRangeExcludeSelf("", true, true), &b.Logic());
  // The first argument of the nearest search is a tag to leave out. Once b carries it, the search
  // falls back to a, which is further away.
  b.root->SetTag("MainPlayerRoot");
  EXPECT_EQ(self->GetNearestAliveRoleInRangeExcludeSelf("MainPlayerRoot", true, true), &a.Logic());
  EXPECT_EQ(Agent::SFindMainPlayerAgent(), b.Agent());

  // Lookup by id also finds a fish that is inactive, and such a fish still counts among the four
  // agents left after b is destroyed.
  EXPECT_EQ(Agent::FindAgent(pooled->MyGBSID()), pooled.Agent());
  b.root->Destroy();
  stage.Step();
  EXPECT_EQ(Agent::GetAllAgents().size(), 4u);
  EXPECT_FALSE(Agent::SFindMainPlayerAgent());
}

TEST_F(Eating, ARangeBuffScalesTheAttackBoxUntilTheFishIsHidden) {
  const DummyFish player(stage, {0, 0}, 500, kPlayer), prey(stage, {2.3f, 0}, 10, kHarmless);
  EXPECT_FALSE(player->ForceExcuteSingleAttack());

  // At 2.3 the prey is out of reach of the plain box and within the enlarged one. Hiding the fish
  // must reset the factor to 1, or a pooled fish would carry the buff into its next life.
  player.Agent()->ChangeMyAttackBoundsRangePer(0.5f);
  EXPECT_TRUE(player->ForceExcuteSingleAttack());

  player.root->SetActive(false);
  EXPECT_EQ(player.Agent()->FinnalAttackRangePerBy(), 1);
}

TEST_F(Eating, OneTickSwallowsBitesOrRefuses) {
  struct Case {
    const char* what;
    const char* preyFields;
    int maxHP;
    float hp;
    bool swallowed;
    float hpAfter;
  };
  // The first two rows sit on either side of a fifth of the maximum: 200 of 1000 is swallowed, 201
  // is bitten down to 101. In the third row a bite would leave 0.7, which counts as dead, so the
  // prey is swallowed with its HP untouched. A prey that can't be eaten may be bitten below zero,
  // and one of a higher level is neither swallowed nor hurt.
  const Case cases[] = {
      {"a fifth of its HP", "", 1000, 200, true, 200},
      {"above a fifth", "", 1000, 201, false, 101},
      {"a bite that would kill", "", 200, 100.7f, true, 100.7f},
      {"inedible by nature", "bIfCouldBeEaten: false", 200, 40, false, -60},
      {"a higher level", "iSwallowAbilityLevel: 11", 200, 10, false, 10},
  };
  float y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has its own row, out of reach of the fish in the others.
    y += 10;
    const DummyFish player(stage, {0, y}, 500, kPlayer), prey(stage, {1, y}, c.maxHP, c.preyFields);
    prey.Health().ChangeCurrentHP(c.hp - prey.HP(), false, false);
    Heard<E_SwallowObjs> swallows;

    player->ForceExcuteSingleAttack();

    EXPECT_EQ(prey.Swallowed(), c.swallowed);
    EXPECT_EQ(swallows.size(), c.swallowed ? 1u : 0u);
    EXPECT_NEAR(prey.HP(), c.hpAfter, 1e-3);
  }
}

TEST_F(Eating, ATickThatSwallowsBitesNothingElse) {
  const DummyFish player(stage, {0, 0}, 500, "bIfMainRoleFish: true, fAttackTestValue: 1"),
      tough(stage, {1, 0}, 200, kHarmless), small(stage, {1, 0}, 50, kHarmless), soft(stage, {1, 0}, 200, kHarmless);
  soft->CouldBeSwallowedByEverything = true;
  Heard<E_SwallowObjs> swallows;
  // A handler that searches again must not disturb the tick.
  EventManager::Register<E_SwallowObjs>([&](auto&) { player->GetMainPlayerRoleEatAttackLogic(1); });

  stage.Step();

  ASSERT_EQ(swallows.size(), 1u);
  // One event reports both victims of the tick, in the order they were made. The tough fish has
  // too much HP to be swallowed and would otherwise have lost 100.
  EXPECT_THAT(swallows.back().kObjHSID, ElementsAre(small->MyGBSID(), soft->MyGBSID()));
  EXPECT_EQ(tough.HP(), 200);
}

TEST_F(Eating, ThePlayerIsToldOfAStrongerFishOnceASecond) {
  const DummyFish player(stage, {0, 0}, 500, kPlayer), giant(stage, {1, 0}, 10, "iSwallowAbilityLevel: 30");
  Heard<E_CouldNotAttackWhileAbility> notices;
  stage.Advance(2.5s);
  // The first notice comes right away and the others after about one and two seconds, although the
  // player tries to attack more often than that.
  EXPECT_EQ(notices.size(), 3u);
}

TEST_F(Eating, AnEnemyBitesOnlyThePlayerAndNeverSwallowsIt) {
  const DummyFish shark(stage, {0, 0}, 500), bystander(stage, {1, 0}, 10, kHarmless),
      player(stage, {1.5f, 0}, 250, "bIfMainRoleFish: true, iSwallowAbilityLevel: 90");
  Heard<E_RoleBeAttacked> bites;

  stage.Advance(0.5s);
  // Two bites take 250 down to 50. That is a fifth of the maximum, where a prey would be
  // swallowed, but the player is bitten a third time instead and the bites end with its death.
  EXPECT_EQ(player.HP(), 50);
  stage.Advance(3s);

  EXPECT_EQ(bites.size(), 3u);
  EXPECT_FALSE(player.Swallowed() || player->OutOfPlay() || bystander.Swallowed());
}

TEST_F(Eating, AStunnedFishWaitsOutAWholeInterval) {
  const DummyFish shark(stage, {0, 0}, 500), player(stage, {1, 0}, 500, kPlayer);
  // One step in the hit state is enough to restart the wait: there is no bite 0.3 s later, and the
  // first lands by 0.4 s.
  shark.SetState(FISH_ROLE_ANIMATOR_STATE_ONHIT);
  stage.Step();
  shark.SetState(FISH_ROLE_ANIMATOR_STATE_MOVE);

  stage.Advance(0.3s);
  EXPECT_EQ(player.HP(), 500);
  stage.Advance(0.1s);
  EXPECT_EQ(player.HP(), 400);
}

TEST_F(Eating, NoProtectionEndsAnother) {
  const DummyFish shark(stage, {0, 0}, 500), player(stage, {1, 0}, 500, kPlayer);
  player->SetProtection(Protection::kRevival, true);
  player->SetProtection(Protection::kSkill, true);
  // Setting the same protection twice doesn't stack; switching it off once below is enough to end
  // it.
  player->SetProtection(Protection::kSkill, true);

  player->SetProtection(Protection::kRevival, false);
  EXPECT_FALSE(shark->ForceExcuteSingleAttack());
  player->SetProtection(Protection::kSkill, false);
  EXPECT_TRUE(shark->ForceExcuteSingleAttack());
}

TEST_F(Eating, AVictimShrinksIntoTheMovingMouthAndIsGone) {
  const DummyFish player(stage, {1100, 990}, 500, kPlayer), prey(stage, {1101.8f, 990}, 10, kHarmless);
  Heard<E_SwallowMeOver> ends;
  // Read in advance, because the prey is destroyed by the time the event is checked.
  const int preyID = prey->MyGBSID();

  stage.Advance(0.25s);
  player.root->SetPosition({1103, 992, 0});
  stage.Advance(0.2s);
  EXPECT_LT(prey->kMyShowPartTrans->LocalScale().x, 0.1f);
  stage.Advance(0.2s);

  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends.back().iMyGBSID, preyID);
  EXPECT_EQ(ends.back().iAttackerGBSID, player->MyGBSID());
  // The mouth is 0.5 to the right of the eater, so the victim must end at the place the eater
  // moved to, not where it was caught.
  EXPECT_THAT(ends.back().iMyPos, Near({1103.5f, 992, 0}, 0.15f));
  EXPECT_FALSE(prey.root);
}

TEST_F(Eating, AVictimFliesOnToWhereItsEaterLastWas) {
  // A killed eater is destroyed, or goes back to its pool and remains as an object. In both cases
  // the victim must still arrive at the last position of the mouth.
  for (const bool pooled : {false, true}) {
    const DummyFish eater(stage, {1100, 990}, 500, "bCanNotAttackNPC: false"), prey(stage, {1101.8f, 990}, 10);
    if (pooled) eater.JoinPool();
    Heard<E_SwallowMeOver> ends;

    stage.Advance(0.1s);
    eater->KillSelf();
    stage.Advance(0.6s);

    ASSERT_EQ(ends.size(), 1u);
    EXPECT_THAT(ends.back().iMyPos, Near({1100.5f, 990, 0}, 0.1f));
  }
}

TEST_F(Eating, AFishKilledByBitesLeavesAfterASecondButNotInItsNextLife) {
  // One bite of 100 kills both fish, which have 60 HP and can't be swallowed. The pooled one is
  // killed off and woken at 0.5 s, so the removal planned in its first life falls due in its
  // second and must not take effect.
  const DummyFish player(stage, {0, 0}, 500, "bIfMainRoleFish: true, bIfCouldAttack: false"),
      left(stage, {1, 0}, 60, "bIfCouldBeEaten: false"), reborn(stage, {1, 0}, 60, "bIfCouldBeEaten: false");
  reborn.JoinPool();
  player->ForceExcuteSingleAttack();
  stage.Advance(0.5s);
  reborn->KillSelf();
  reborn.root->SetActive(true);

  stage.Advance(0.4s);
  EXPECT_TRUE(left.root);
  stage.Advance(2s);

  EXPECT_FALSE(left.root);
  EXPECT_FALSE(reborn->OutOfPlay());
}

}  // namespace
}  // namespace fathom
