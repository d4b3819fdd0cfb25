/*
 * Plays the shipped fish in a live game and checks eating, biting and their skills by what becomes
 * of other fish placed at chosen offsets. Each test calls Start first, because the helpers reach
 * the player's fish through the current run. It then spawns its targets, sets off the skill by
 * button, key, event or direct call, lets game time pass and reads the state. Offsets, HP and
 * waits are tuned to one another, so changing one means checking the rest of that test.
 */
#include <gmock/gmock.h>

#include "app/events/AppEvents.h"
#include "app/events/ControlEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/events/RoleEvents.h"
#include "meta/cards/CardLogicSystem.h"
#include "platform/widgets/Text.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/hosters/AnimationEventHosterFishRoleMain.h"
#include "roles/skills/CharacterSkills.h"
#include "support/DummyFish.h"
#include "support/Enemies.h"
#include "support/Game.h"
#include "support/Heard.h"
#include "support/Near.h"
#include "support/Screenshot.h"

namespace fathom {
namespace {

// The ids run on by one from 10001, so kRanYi is 10006. Start hands the value on as the card's id,
// so the order of the names matters.
enum Card { kKun = 10001, kDakouWa, kFlicker, kHLuo, kJuNian, kRanYi };

constexpr std::string_view kSkillButton = "UIJoyOPButtons/Root/SkillButtonSection/SkillButtonZi";

/// One of the shipped fish in open water, facing right, among fish that keep still.
class Hunting : public testing::Test {
 protected:
  // The card goes into the current combination before StartRun, so that the run begins with that
  // fish. The fish is moved before any target exists, because Beside measures from where it is at
  // the time of the call.
  void Start(Card card) {
    game.Launch();
    CardLogicSystem& cards = *CardLogicSystem::kInstance();
    cards.AlterCardCombination(cards.CurrentCardCombinaIdnex(), card);
    game.StartRun();
    EmptyTheSea();
    Fish().GetObject().SetPosition(kOpenWater);
    game.Advance(1.5s);
  }

  static RoleEatAttackLogic& Fish() { return *RoleEatAttackLogic::sMainRoleEatAttackLogic(); }
  static HPLogicBase& Health() { return *Fish().MyHPLogic(); }
  // Finds whichever skill the chosen fish carries through its base class, so one test body can
  // serve several fish.
  static RoleSkillLogicBase& Skill() { return *Fish().GetObject().Find<RoleSkillLogicBase>(); }
  static Vec2 Beside(Vec2 offset) { return Vec2(Fish().MyLogicPostion()) + offset; }

  /// A harmless fish. It is edible with 50 HP or less.
  DummyFish Prey(Vec2 offset, int hp = 20) { return {game, Beside(offset), hp, "bIfCouldAttack: false"}; }
  /// It has the fish's tail in its attack box.
  DummyFish Predator() { return {game, Beside({-2, 0}), 900, "iSwallowAbilityLevel: 90, fAttackTestValue: 30"}; }

  // Time is still driven forward between the two events, so anything that ignores the pause shows
  // up as lost HP or as a timer that ran on.
  void PauseFor(Seconds time) {
    EventManager::Call(E_GamePauseResume{true});
    game.Advance(time);
    EventManager::Call(E_GamePauseResume{false});
  }

  // gtest builds a new fixture for every test, so no test inherits another's game.
  Game game;
};

TEST_F(Hunting, TheFishSwallowsWhatItSwimsInto) {
  Start(kKun);
  // Set up before the action, so that the event can't be missed.
  Heard<E_SwallowMeOver> gone;
  game.Steer({1, 0});
  game.Advance(0.2s);
  const Ref<RoleEatAttackLogic> prey = SpawnBesideFish("Sardine", {2, 0})->MyRoleEatAttackLogic;

  ASSERT_TRUE(game.AdvanceUntil([&] { return prey->BeSwallowing(); }, 2s));
  // The checks follow the stages of one swallow: struggling after 0.07 s, shrunk below a fifth
  // after 0.37 s, out of play by 0.57 s.
  game.Advance(0.07s);
  EXPECT_TRUE(prey->MyAniHelper()->IfCurrentStateEqual(FISH_ROLE_ANIMATOR_STATE::FISH_ROLE_ANIMATOR_STATE_STRUGGLE));
  Screenshot("hunting_swallow");
  game.Advance(0.3s);
  EXPECT_LT(prey->kMyShowPartTrans->LocalScale().z, prey->MyInitLocalScall().z / 5);
  ASSERT_TRUE(game.AdvanceUntil([&] { return prey->OutOfPlay(); }, 0.2s));

  EXPECT_THAT(gone.at(0).iMyPos, Near(Fish().kSwallowTarget2MyMousePos->Position(), 0.3f));
}

TEST_F(Hunting, AHungrySchoolSparesItsOwnMembers) {
  Start(kKun);
  // Six below the player's fish, so the search with radius 4 finds the two sardines and not the
  // player.
  const Vec3 place(Beside({0, -6}), 0);
  SpawnSchool("Sardine", 2, place);
  RoleAttackedTargetUnitAgent::List school;
  ASSERT_EQ(RoleAttackedTargetUnitAgent::SFindInRangedRoleAttackedTargetUnitAgent(school, place, 4), 2);
  game.Step(2);
  RoleEatAttackLogic& eater = *school[0]->MyAttackLogic();
  const RoleEatAttackLogic::List mate{school[1]->MyAttackLogic()};

  EXPECT_FALSE(eater.ForceExcuteSingleAttack(&mate));
  // Nothing else changes between the two attacks, so group membership alone explains the refusal.
  eater.bIfCouldAttackMyGroupMember = true;
  EXPECT_TRUE(eater.ForceExcuteSingleAttack(&mate));
}

TEST_F(Hunting, AStunningBiteCannotStunAgainForFourSeconds) {
  Start(kKun);
  DummyFish(game, Beside({-2, 0}), 900,
            "iSwallowAbilityLevel: 90, fAttackTestValue: 1, bIfMyAttackMakeTargetStopJoyForAShortTime: true, "
            "fChangeTarget2OnHitPer: 1");
  // A stun is recognised by the on-hit animation state.
  const auto stunned = [] {
    return Fish().MyAniHelper()->IfCurrentStateEqual(FISH_ROLE_ANIMATOR_STATE::FISH_ROLE_ANIMATOR_STATE_ONHIT);
  };

  ASSERT_TRUE(game.AdvanceUntil(stunned, 0.1s));
  // Skips the rest of the first stun, which would otherwise count as a second one. Measured from
  // the first, no new stun may come before 3.8 s and one must come by 4.5 s, which brackets the
  // four seconds.
  game.Advance(0.5s);
  EXPECT_FALSE(game.AdvanceUntil(stunned, 3.3s));
  EXPECT_TRUE(game.AdvanceUntil(stunned, 0.7s));
}

TEST_F(Hunting, ItBitesAToughFishUntilItIsEdibleAndCannotHurtAHigherLevel) {
  Start(kKun);
  const DummyFish tough = Prey({1.2f, 0}, 150);
  game.Advance(0.3s);
  // Time for exactly one bite. Further bites have to bring the 150 HP down to 50 before the fish
  // is edible.
  EXPECT_EQ(tough.HP(), 150 - Fish().GetMyAttackHurtValue());
  EXPECT_TRUE(game.AdvanceUntil([&] { return tough.Swallowed(); }, 1.5s));

  const DummyFish strong = Prey({1.2f, 0});
  // With 20 HP it would be edible, so the level alone protects it.
  strong->iSwallowAbilityLevel = 20;
  Heard<E_CouldNotAttackWhileAbility> refusals;
  game.Advance(0.9s);
  EXPECT_EQ(strong.HP(), 20);
  // The fish stays within reach for 0.9 s, yet the refusal is announced once and not at each
  // attempt.
  EXPECT_EQ(refusals.size(), 1u);

  // A clip can still ask for a swallow that ignores the level, but only for that once.
  Fish().GetObject().FindBelow<AnimationEventHosterFishRoleMain>()->EF_AttackAtOnce(1);
  EXPECT_TRUE(strong.Swallowed());
  EXPECT_TRUE(Fish().SwallowConsiderLevelConditionWhenForced);
}

// A bite that kills would swallow it too, but the skills take only what is edible as it is.
TEST_F(Hunting, ThePreyOfEveryRankIsEdibleWithoutABite) {
  Start(kKun);
  // It can't attack, so it serves purely as the one who asks and leaves the prey's HP alone.
  const DummyFish eater(game, Beside({0, -6}), 900, "iSwallowAbilityLevel: 90, bIfCouldAttack: false");
  for (const char* kind : {"Sardine", "Clownfish", "Goldfish", "Butterflyfish", "Puffer", "Duck", "Grouper", "Tuna",
                           "Turtle", "Lanternfish", "ElderTuna", "ElderTurtle"}) {
    // Fifteen units away, out of the player's reach, so the answer concerns the fish as it was
    // spawned.
    const Ref<RoleEatAttackLogic> prey = SpawnBesideFish(kind, {15, 0})->MyRoleEatAttackLogic;
    game.Step(2);
    EXPECT_TRUE(prey->IfSelfCouldBeEaten(eater.Logic())) << kind;
    prey->KillSelf();
  }
}

TEST_F(Hunting, KunDrawsInEdiblePreyAheadWhileItRushes) {
  Start(kKun);
  // The first two mirror each other and differ in HP alone, 20 against 500. The third is edible
  // but on the wrong side.
  const DummyFish aside = Prey({5, 2}), tough = Prey({5, -2}, 500), behind = Prey({-2, 1});
  const Vec3 toughAt = tough.root->Position();

  game.Steer({1, 0});
  game.HoldKey(Key::kLeftShift);
  game.Advance(0.3s);
  EXPECT_TRUE(Skill().UsingSkill());
  Screenshot("skill_suction");
  game.Advance(0.7s);

  EXPECT_TRUE(aside.Swallowed());
  EXPECT_FALSE(behind.Swallowed());
  // It isn't enough that the tough fish survives: the suction mustn't move it either.
  EXPECT_THAT(tough.root->Position(), Near(toughAt));

  game.ReleaseKey(Key::kLeftShift);
  game.Advance(0.1s);
  EXPECT_FALSE(Skill().UsingSkill());
}

TEST_F(Hunting, DakouWaHaulsInAllThatIsEdibleAlongItsTongue) {
  Start(kDakouWa);
  // The tough fish stands between the two edible ones, so the tongue has to pass it to reach the
  // far one. The last is edible but out of reach.
  const DummyFish near = Prey({2.4f, 0.8f}), far = Prey({5, -0.6f}), tough = Prey({4, 0}, 500), beyond = Prey({7, 0});

  game.Tap(kSkillButton);
  game.Advance(0.3s);
  EXPECT_FALSE(Fish().CouldBeAttack());
  Screenshot("skill_tongue");
  game.Advance(0.7s);

  EXPECT_TRUE(near.Swallowed() && far.Swallowed());
  EXPECT_FALSE(tough.Swallowed() || beyond.Swallowed());
  EXPECT_TRUE(Fish().CouldBeAttack());
  EXPECT_FALSE(Skill().UsingSkill());
}

TEST_F(Hunting, AnyDeathFreesAllBoundPreyAsItWas) {
  Start(kDakouWa);
  const DummyFish early = Prey({2.4f, 0}), late = Prey({5, 0}), bystander = Prey({0, 5});
  game.Tap(kSkillButton);
  // Having a parent is the sign that the prey is bound. The two are caught one after the other, so
  // that both hang on the fish when the death comes.
  ASSERT_TRUE(game.AdvanceUntil([&] { return early.root->Parent() != nullptr; }, 1s));
  early->bIfCouldBeEaten = false;  // so the next binds pass it over
  ASSERT_TRUE(game.AdvanceUntil([&] { return late.root->Parent() != nullptr; }, 1s));
  // Bound prey takes on its parent's scale and rotation. Doubling the one and turning the other by
  // 30 degrees makes a release that fails to restore them visible.
  Fish().GetObject().SetLocalScale(Vec3(2));
  Fish().kMyShowPartTrans->SetRotation(FromEuler({0, 30, 0}));

  // Neither the hunter nor its prey dies here, yet the prey has to come free at once: no time
  // passes before the checks.
  bystander.Health().KillMySelf();

  for (const DummyFish* prey : {&early, &late}) {
    EXPECT_FALSE(prey->root->Parent());
    EXPECT_THAT(prey->root->Scale(), Near(Vec3(1)));
    EXPECT_THAT(prey->root->Forward(), Near(kForward));
    EXPECT_EQ(prey->root->Position().z, 0);
  }
}

TEST_F(Hunting, FlickerKeepsDartingUntilTheButtonIsLetGo) {
  Start(kFlicker);
  game.Press(kSkillButton);
  // The button is held for a second before there is any prey, so the catch must come from a later
  // dart, not the first.
  game.Advance(1s);
  const DummyFish prey = Prey({3.8f, 0.7f});
  ASSERT_TRUE(game.AdvanceUntil([&] { return prey.root->Parent() != nullptr; }, 0.5s));
  game.Step(3);
  Screenshot("skill_flicker");
  EXPECT_TRUE(game.AdvanceUntil([&] { return prey.Swallowed(); }, 0.5s));

  game.Release();
  game.Advance(0.5s);
  EXPECT_FALSE(Skill().UsingSkill());

  // A tap within one frame.
  EventManager::Call(E_SkillButtonTriggered{});
  EventManager::Call(E_SkillButtonReleaseTriggered{});
  game.Advance(0.6s);
  EXPECT_FALSE(Skill().UsingSkill());
}

TEST_F(Hunting, FlickerEndsWhenItsButtonIsLetGoWhileARankUpHidesIt) {
  Start(kFlicker);
  game.Press(kSkillButton);
  game.Advance(0.2s);
  ASSERT_TRUE(Skill().UsingSkill());

  // Exactly what the bar asks for, which sets off the rank-up. The release half a second later
  // falls into it and must not get lost.
  RoleLevelManager::KInstance()->AddExp(RoleLevelManager::KInstance()->CurrentRankUPExp());
  game.Advance(0.5s);
  game.Release();
  game.Advance(2s);

  EXPECT_FALSE(Skill().UsingSkill());
}

TEST_F(Hunting, PreyThatGoesBackToItsPoolKeepsNothingOfTheTongue) {
  Start(kFlicker);
  const DummyFish prey = Prey({3.8f, 0});
  // Must come before the skill, so that KillSelf gives a bound fish back to its pool.
  prey.JoinPool();
  game.Press(kSkillButton);
  ASSERT_TRUE(game.AdvanceUntil([&] { return prey.root->Parent() != nullptr; }, 0.5s));
  Fish().GetObject().SetLocalScale(Vec3(2));
  Fish().kMyShowPartTrans->SetRotation(FromEuler({0, 30, 0}));

  prey->KillSelf();
  game.Advance(0.5s);

  // A pooled fish has to lie at the origin, unscaled and facing forward, whatever the scale and
  // turn of the fish that held it.
  EXPECT_THAT(prey.root->Position(), Near(Vec3(0)));
  EXPECT_THAT(prey.root->Scale(), Near(Vec3(1)));
  EXPECT_THAT(prey.root->Forward(), Near(kForward));
}

TEST_F(Hunting, HLuoEatsAllRoundItAndIsUntouchableUntilItsFrenzyEnds) {
  Start(kHLuo);
  // The first two lie about 2.1 and 2.2 away on different sides, the third at 4, so the reach is
  // tested in all but the forward direction alone.
  const DummyFish behind = Prey({-1.5f, 1.5f}), below = Prey({1, -2}), outside = Prey({0, 4});
  Heard<E_RoleBeAttacked> bites;

  game.Tap(kSkillButton);
  // Spawned after the tap, so that it can't bite before the protection begins.
  const DummyFish predator = Predator();
  game.Advance(0.6s);
  Screenshot("skill_frenzy");
  predator.Health().SetCurrentHP2(0, true);  // another's death doesn't end it
  // Brought back to life because its bites are needed at the end, to show that the protection is
  // gone.
  predator.Health().SetCurrentHP2(900, true);
  game.Advance(2.2s);
  EXPECT_TRUE(behind.Swallowed() && below.Swallowed());
  EXPECT_FALSE(outside.Swallowed());
  EXPECT_TRUE(bites.empty());

  // The frenzy must still hold after 2.8 s and be over, with bites landing again, after 3.5 s.
  game.Advance(0.7s);
  EXPECT_FALSE(Skill().UsingSkill() || bites.empty());
}

TEST_F(Hunting, AFrenzyEndsWithTheFishsDeath) {
  Start(kHLuo);
  game.Tap(kSkillButton);
  game.Advance(0.2s);

  // No time passes before the checks, so the death itself has to clear the protection and the
  // animator flag.
  Health().KillMySelf();

  EXPECT_FALSE(Fish().HasProtection(Protection::kSkill));
  EXPECT_FALSE(Fish().MyAniHelper()->GetAnimatorStateParemeter_b("bSKILL"));
}

TEST_F(Hunting, JuNianStunsEverythingInSightIfOneOfThemIsEdible) {
  Start(kJuNian);
  const DummyFish tough = Prey({-3, 3}, 500), distant = Prey({12, 0});
  // With nothing edible in sight the skill must do nothing. The wait of 1.1 s is longer than the
  // 0.6 s within which the real wave stuns below.
  Skill().UseSkill();
  game.Advance(1.1s);
  EXPECT_FALSE(tough->InDizzy());

  // One edible fish is enough to set off the wave, which then stuns the tough one too. The one 12
  // away stays out of it.
  const DummyFish edible = Prey({4, -2});
  game.Tap(kSkillButton);
  game.Advance(0.6s);
  Screenshot("skill_wave");
  EXPECT_TRUE(tough->InDizzy() && edible->InDizzy());
  EXPECT_FALSE(distant->InDizzy() || Fish().InDizzy());

  game.Advance(4s);
  EXPECT_FALSE(tough->InDizzy());
  EXPECT_FALSE(Fish().GetObject().FindBelow<AnimationEventHosterFishRoleMain>()->PreLookingForTargets);
}

TEST_F(Hunting, RanYiHealsOnceItsMealsHaveFilledTheBar) {
  Start(kRanYi);
  Health().SetCurrentHP2(100, true);
  game.TapAt(game.CenterOf(kSkillButton));
  // The bar is still empty, so the tap must not heal. Less than 100 is allowed, since hunger takes
  // HP meanwhile.
  EXPECT_LE(Health().CurrentHP_(), 100);

  RoleLevelManager::KInstance()->AddExp(450);
  game.Advance(0.3s);
  game.Tap(kSkillButton);

  // The heal is half the initial maximum: with 600, HP would go from 100 to 400. The tolerance of
  // 5 leaves room for hunger.
  EXPECT_NEAR(Health().CurrentHP_(), 100 + Health().iIniMaxHP / 2, 5);
  EXPECT_EQ(Fish().GetObject().Find<SkillMainUserRanYiFish>()->CurrentSkillPower(), 0);
  game.Advance(0.3s);
  Screenshot("skill_heal");

  // Its two safe seconds end without ending another protection.
  Fish().SetProtection(Protection::kRevival, true);
  game.Advance(2s);
  // By now 2.3 s have passed since the heal. The skill's own protection is gone, but the revival
  // one still keeps the fish from being attacked.
  EXPECT_FALSE(Fish().HasProtection(Protection::kSkill) || Fish().CouldBeAttack());
}

TEST_F(Hunting, RanYiWaitsOutItsCountEvenWithAFullBar) {
  Start(kRanYi);
  RoleLevelManager::KInstance()->AddExp(450);
  game.Advance(0.3s);
  game.Tap(kSkillButton);
  // Fills the bar again at once, so that only the count stands in the way of a second heal.
  RoleLevelManager::KInstance()->AddExp(450);
  game.Advance(3s);
  Health().SetCurrentHP2(100, true);
  // Of the 450 experience, 400 arrives as skill power.
  ASSERT_EQ(Fish().GetObject().Find<SkillMainUserRanYiFish>()->CurrentSkillPower(), 400);

  game.TapAt(game.CenterOf(kSkillButton));
  game.Advance(0.3s);
  Screenshot("skill_heal_counting");
  // About 3.3 s have passed since the heal. The count is 20 s, so 16.7 s remain, shown rounded up.
  EXPECT_EQ(game.Get<Text>(std::string(kSkillButton) + "/ColdDownTxt").GetText(), "17");
  EXPECT_LE(Health().CurrentHP_(), 100);

  Health().SetCurrentHP2(Health().iIniMaxHP, true);  // lest hunger end the run while the count runs out
  game.Advance(17s);
  // Back down to 100, or a heal at full HP couldn't be seen.
  Health().SetCurrentHP2(100, true);
  game.Tap(kSkillButton);
  EXPECT_GT(Health().CurrentHP_(), 100);
}

// A new player's soul level stops a run at the third rank.
TEST_F(Hunting, RanYiStillFillsItsBarAtTheRankCap) {
  Start(kRanYi);
  RoleLevelManager& levels = *RoleLevelManager::KInstance();
  // Pins the precondition, as a higher cap would make the loop below climb further.
  ASSERT_EQ(levels.MainRoleCanUpMaxLv(), 3);
  while (!levels.IfRankMax()) {
    levels.AddExp(levels.CurrentRankUPExp());
    // Lets one rank-up finish before the next bar is filled.
    game.Advance(1.6s);
  }
  // Spends what the climb has put into the skill bar, then waits out the count, so that the heal
  // below can be paid for only by the new experience.
  game.Tap(kSkillButton);
  game.Advance(20s);

  levels.AddExp(450);
  game.Advance(0.3s);
  // The rank bar stays at 0, yet the heal below shows that the same experience reached the skill
  // bar.
  EXPECT_EQ(levels.CurrentExp(), 0) << "the last bar takes nothing";
  Screenshot("skill_heal_at_the_rank_cap");
  Health().SetCurrentHP2(100, true);
  game.Tap(kSkillButton);
  EXPECT_GT(Health().CurrentHP_(), 100);
}

// Adds the card as a parameter, so that one scenario runs for several fish.
class EatingSkills : public Hunting, public testing::WithParamInterface<Card> {};

TEST_P(EatingSkills, MakeAMealOfALivingSchoolAndLeaveTheRestInPlay) {
  Start(GetParam());
  Heard<E_SwallowMeOver> meals;
  SpawnSchool("Sardine", 6, Vec3(Beside({3, 0}), 0));
  game.Step(2);

  Skill().UseSkill();
  game.Advance(0.6s);
  game.Steer({-1, 0.3f});  // a turn swings the tongue out of the plane of play
  game.Advance(0.7s);
  // The skill was started by a direct call, so no button release will end it. This ends it for
  // whichever fish is playing.
  Skill().ShutDownUsingSkill();
  game.Advance(1.2s);

  EXPECT_FALSE(meals.empty());
  EXPECT_GT(RoleLevelManager::KInstance()->CurrentExp(), 0);
  // Goes through the agents still registered, so it finds prey left hanging on the fish or off the
  // plane of play.
  for (const auto& [sid, agent] : RoleAttackedTargetUnitAgent::GetAllAgents()) {
    const Object& other = agent->GetObject();
    // The player's fish is registered as well, and it isn't one of the rest.
    if (sid == Fish().MyGBSID()) continue;
    EXPECT_FALSE(other.IsWithin(Fish().GetObject())) << other.Path();
    // An inactive fish counts as 0, so only those in play have to lie on the plane.
    EXPECT_NEAR(other.IsActive() ? other.Position().z : 0, 0, 0.05f) << other.Path();
  }
}

INSTANTIATE_TEST_SUITE_P(Hunting, EatingSkills, testing::Values(kDakouWa, kFlicker, kHLuo));

TEST_F(Hunting, APauseBesideAPredatorCostsNoHPSkillTimeOrAlchemyTime) {
  Start(kHLuo);
  // The handle is dropped, but the fish stays in the sea and bites, as the HP check below relies
  // on.
  Predator();
  game.Advance(0.1s);
  const float hp = Health().CurrentHP_();
  // Makes sure that the predator really bites, or the pause would prove nothing.
  ASSERT_LT(hp, Health().iIniMaxHP - 30);
  PauseFor(5s);
  EXPECT_EQ(Health().CurrentHP_(), hp);

  game.Tap(kSkillButton);
  game.Advance(1s);
  PauseFor(5s);
  // Makes 2.8 s of unpaused frenzy, within its length. Had the pause counted, it would be 7.8 s
  // and long over.
  game.Advance(1.8s);
  EXPECT_TRUE(Skill().UsingSkill());

  Heard<E_OpenAlchemyTime> opened;
  Heard<E_EndAlchemyTime> ended;
  RoleLevelManager::KInstance()->AddExp(RoleLevelManager::KInstance()->CurrentRankUPExp());
  ASSERT_TRUE(game.AdvanceUntil([&] { return !opened.empty(); }));
  PauseFor(5s);
  // Looks just before and just after the end: for a duration of 5 s, at 4.8 s and 5.2 s of
  // unpaused time.
  game.Advance(Seconds(opened[0].Duration - 0.2));
  EXPECT_TRUE(ended.empty());
  game.Advance(0.4s);
  EXPECT_EQ(ended.size(), 1u);
}

}  // namespace
}  // namespace fathom
