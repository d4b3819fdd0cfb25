/*
 * Plays short runs of the shipped level and checks how the player's fish is born, eats, grows, is
 * protected, dies and is revived. The constructor launches the game without starting a run, so a
 * test can change the deck or the soul save, or set up an event recorder, before Start() begins
 * the run and clears the sea. From there a test raises events or spawns prey, moves game time
 * forward, and reads the result through Fish(), HP() and Levels(). These read live shared
 * managers, so the order of calls within a test decides what a reading means.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/events/AppEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/events/RoleEvents.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/soul/SoulLogicSystem.h"
#include "movement/input/SPLogicBase.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "play/RunFixture.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleAffixManager.h"
#include "roles/player/MainRoleManager.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "roles/stats/ValueLogicOfEnemy.h"
#include "roles/stats/ValueLogicSystem.h"
#include "support/DummyFish.h"
#include "support/Enemies.h"
#include "support/Heard.h"
#include "support/Screenshot.h"
#include "ui/cameras/CameraEffectOfCenter.h"

namespace fathom {
namespace {

/// A run in the shipped level, with nobody in it but the player's fish.
class PlayerFish : public RunFixture {
 protected:
  PlayerFish() { game.Launch(); }

  void Start() {
    game.StartRun();
    EmptyTheSea();
  }

  // Rewrites the combination that is current at the time, so it has to come before Start() or
  // SetShouldActivatedMainPlyer() for the choice to count. A battle card of 0 stands for none, and
  // a 0 among the assist cards is an empty slot.
  static void Choose(int battleCard, std::vector<int> assistCards = {}) {
    Cards().AlterCardCombination(Cards().CurrentCardCombinaIdnex(), battleCard, std::move(assistCards));
  }
  static CardLogicSystem& Cards() { return *CardLogicSystem::kInstance(); }
  static float HP() { return Fish().MyHPLogic->CurrentHP_(); }
  static bool Touchable() { return Fish().MyRoleEatAttackLogic->CouldBeAttack(); }

  static bool Playing(std::string_view sound) {
    return std::ranges::any_of(Scene::FindComponents<SoundSource>(), [&](const Ref<SoundSource>& source) {
      return source->IsPlaying() && source->Clip()->Name() == sound;
    });
  }

  static void Revive() { EventManager::Call(E_MainRoleFishReLiveOrDeath{true}); }
};

TEST_F(PlayerFish, IsBornAtABirthPointWithTheStatsAndAffixesOfItsDeck) {
  Choose(10002, {10001, 0, 10004});
  // The recorder has to exist before Start(), since the portrait is announced while the run
  // begins.
  Heard<E_MainRoleHeadICON> portraits;
  Start();

  EXPECT_EQ(Fish().MyRoleID, 10002);
  EXPECT_EQ(MainRoleManager::KInstance()->MainRoleAdditionAffixIDList(), (std::vector{1021, 1001, 1081}));
  EXPECT_EQ(Fish().MyMaxHP(), 594);  // 540 and a tenth
  EXPECT_EQ(Fish().MyCurrentSP(), 90);
  EXPECT_EQ(Fish().MyRoleEatAttackLogic->GetMyAttackHurtValue(), 38);
  EXPECT_EQ(portraits.at(0).kSpriteName, "Card_Icon_10002");
  EXPECT_TRUE(std::ranges::any_of(game.At("Birth/Points").Children(), [](const Ref<Object>& point) {
    return glm::distance(point->Position(), Fish().GetObject().Position()) < 0.1f;
  }));
}

TEST_F(PlayerFish, ADeckWithoutABattleCardCannotStart) {
  Choose(0);
  EXPECT_FALSE(MainRoleManager::KInstance()->SetShouldActivatedMainPlyer());
  EXPECT_EQ(game.log.TakeErrors("主鱼卡牌为空！！！0"), 1);
}

TEST_F(PlayerFish, EveryCardHasItsFishAndItsAffixesDoWhatTheySay) {
  Start();
  MainRoleManager& manager = *MainRoleManager::KInstance();
  MainRoleAffixManager& affixes = *MainRoleAffixManager::KInstance();
  InRunValues& bonuses = *ValueLogicSystem::KInstance();
  // Pairs the words of a description with the bonus they stand for. The order matters: an affix
  // that sets two bonuses is worded in the order of this table.
  const std::pair<std::string_view, float InRunValues::*> meanings[] = {
      {"生命上限提高", &InRunValues::UHP},         {"生命流失的增长减缓", &InRunValues::UHPWI},
      {"吞噬回复的生命提高", &InRunValues::UHeal}, {"游速提高", &InRunValues::USPD},
      {"冲刺速度提高", &InRunValues::fUSPDM},      {"能量上限提高", &InRunValues::USP},
      {"能量恢复加快", &InRunValues::UReSP},       {"冲刺的能量消耗降低", &InRunValues::USPW},
      {"吞噬获得的修为提高", &InRunValues::UEXPF}, {"炼丹时刻延长", &InRunValues::UGRT}};
  // Builds the description anew from what the affix does: it clears the bonuses, so that none is
  // left from the affix before, enables this one, then words each bonus that is not 0. A UHP of
  // 0.1 gives 0.1 * 100 = 10 and so "生命上限提高10%"; a UGRT of 2 stays 2 and ends in "秒".
  const auto textOf = [&](int affix) {
    bonuses = {};
    affixes.EnableMainRoleAdditionAffixUnit(affix);
    std::string text;
    for (const auto& [words, bonus] : meanings) {
      const bool seconds = bonus == &InRunValues::UGRT;
      // Rounded, because a fraction held as a float can land just below its whole percentage and
      // would be cut to one less.
      const int amount = RoundToInt(bonuses.*bonus * (seconds ? 1 : 100));
      if (amount != 0) text += fmt::format("{}{}{}", words, amount, seconds ? "秒" : "%");
    }
    return text;
  };

  Cards().UnlockAllCard();
  const auto all = Cards().GetHaveSavedCardRunningInfo();
  for (const auto& card : *all) {
    Choose(card->MyCardUnitData->cardIniID);
    EXPECT_TRUE(manager.SetShouldActivatedMainPlyer());
    for (const auto* list : {&card->AllMainAffixs(), &card->AllAssociateAffixs()}) {
      for (const CardAttributesUnit& affix : *list) EXPECT_EQ(textOf(affix.affixUID), affix.affixDescribe);
    }
  }
}

TEST_F(PlayerFish, MealsHealItAndBuildTheCombo) {
  Start();
  Fish().MyHPLogic->SetCurrentHP2(200, true);
  Heard<E_EnemyEatenShowValue> numbers;

  for (size_t meals = 1; meals <= 6; ++meals) {
    SpawnBesideFish("Clownfish", {0.9f, 0});
    ASSERT_TRUE(game.AdvanceUntil([&] { return numbers.size() == meals; }, 2s));
  }

  EXPECT_GT(HP(), 260);
  EXPECT_EQ(Levels().CurrentGearLV(), 2);
  EXPECT_GT(numbers.back().Value, numbers.front().Value);
  EXPECT_EQ(Levels().CurrentExp(), Levels().MaxRepair());
  EXPECT_GE(Levels().CurrentExp(), 6 * numbers.front().Value);
}

TEST_F(PlayerFish, EachMealShowsOnItsBodyAsOneChew) {
  Start();
  const Animator& animator = *Body().FindChild("Model")->Find<Animator>();
  const Object& body = *Body().FindChild("Model/Body");
  Heard<E_EnemiesEaten> meals;
  SpawnBesideFish("Clownfish", {2.5f, 0});
  game.Steer({1, 0});

  int chews = 0;
  float widest = 0;
  int sinceMeal = 0;  // frames
  std::string was(animator.StateName());
  for (int frame = 0; frame < 120; ++frame) {
    game.Step();
    // Counts entries into CHEW, not frames spent there, so it must run before the state is copied
    // into "was". A chew that lasts 12 frames counts once.
    if (animator.StateName() == "CHEW" && was != "CHEW") ++chews;
    was = animator.StateName();
    if (was == "CHEW") widest = std::max(widest, body.LocalScale().x);
    if (meals.empty()) continue;
    if (sinceMeal % 4 == 0 && sinceMeal < 28) Screenshot(fmt::format("meal_{}", sinceMeal / 4));  // a film strip
    ++sinceMeal;
  }

  ASSERT_EQ(meals.size(), 1u);
  EXPECT_EQ(chews, 1);
  EXPECT_GT(widest, 1.15f);
}

// Prey is put in its mouth as soon as the last one goes down, so nothing but the clips sets the pace.
TEST_F(PlayerFish, AStreamOfPreyGoesDownAtTheBitingPaceAndEachMealShows) {
  constexpr int kFrames = 600;
  constexpr int kBitingPace = 20;  // frames: one loop of the attack clip
  Start();
  const Object& body = *Body().FindChild("Model/Body");
  Heard<E_EnemiesEaten> meals;
  SpawnBesideFish("Clownfish", {1.5f, 0});
  game.Steer({1, 0});

  std::vector<int> mealFrames;
  int swollen = 0;  // meals after which the body swelled before the next
  bool swelled = false;
  for (int frame = 0; frame < kFrames; ++frame) {
    game.Step();
    // Latched until the next meal, as the body may have shrunk again by then.
    swelled = swelled || body.LocalScale().x > 1.15f;
    if (meals.size() == mealFrames.size()) continue;
    if (!mealFrames.empty()) swollen += swelled;
    swelled = false;
    mealFrames.push_back(frame);
    SpawnBesideFish("Clownfish", {1.5f, 0});
  }

  ASSERT_GE(mealFrames.size(), 2u);
  const int spread = mealFrames.back() - mealFrames.front();
  // With n meals there are n - 1 gaps of at most 20 frames on average: 30 meals may spread over 30
  // * 20 - 20 = 580 frames.
  EXPECT_LE(spread, kBitingPace * std::ssize(mealFrames) - kBitingPace)
      << "a meal every " << spread / (mealFrames.size() - 1.0) << " frames";
  // 600 / 20 - 2 = 28 meals, which leaves 40 frames for reaching the first prey and for a last
  // bite cut short.
  EXPECT_GE(mealFrames.size(), kFrames / kBitingPace - 2);
  // The last meal is left out, because no later one closed its gap.
  EXPECT_EQ(swollen, std::ssize(mealFrames) - 1);
}

TEST_F(PlayerFish, EachPreyOfAMealIsCountedInWholeNumbers) {
  using enum FONT_FLOAT_KIND;
  Start();
  Fish().MyHPLogic->SetCurrentHP2(200, true);
  Heard<E_EnemyEatenShowValue> numbers;
  // Its three numbers are the lowest values shown in green, blue and purple. The cases take the
  // value just under the first and then each threshold itself, so a comparison that left out its
  // own bound would fail.
  const Vec3Int from = Levels().CurrentRankUnit()->rankGetExpShowValue;
  const std::pair<int, FONT_FLOAT_KIND> cases[] = {{from.x - 1, FONT_FLOAT_KIND_DEFAULT},
                                                   {from.x, FONT_FLOAT_KIND_GREEN},
                                                   {from.y, FONT_FLOAT_KIND_BLUE},
                                                   {from.z, FONT_FLOAT_KIND_PURPLE}};
  E_EnemiesEaten meal;
  for (const auto& [exp, kind] : cases) {
    const auto prey = meal.enemySceneRunningTimeInfos.emplace_back(SpawnBesideFish("Clownfish", {8, 0}));
    prey->MyValueLogic()->EEXP = exp;
    prey->MyValueLogic()->EHeal = 2.9f;
  }

  EventManager::Call(meal);

  // Each prey heals 2.9 cut to 2, so four give 200 + 8; cutting their sum of 11.6 instead would
  // give 211.
  EXPECT_EQ(HP(), 208);
  EXPECT_EQ(Levels().BatterCount(), 4);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(std::pair(numbers.at(i).Value, numbers.at(i).kFontFloatKind), cases[i]);
  }
}

TEST_F(PlayerFish, AFullBarGrowsItAndThenOpensAlchemyTime) {
  Start();
  FillTheBar();
  // Outlasts the first alchemy time, so that the figures taken next come from a fish without
  // protection.
  game.Advance(11s);
  const int maxHP = Fish().MyMaxHP();
  const float hp = HP();
  Heard<E_MainRoleRankUpToMax> tops;

  FillTheBar();
  EXPECT_FALSE(Touchable());
  // At 1.4 s after the bar fills, the body has its new scale while the maximum HP is still the old
  // one; by 1.6 s the maximum has risen and Body2 has taken the place of Body.
  game.Advance(1.4s);
  EXPECT_FLOAT_EQ(Fish().GetObject().LocalScale().x, 1 + Levels().CurrentRankUnit()->BodyChangePer);
  EXPECT_EQ(Fish().MyMaxHP(), maxHP);

  game.Advance(0.2s);
  EXPECT_GT(Fish().MyMaxHP(), maxHP);
  EXPECT_FALSE(Fish().GetObject().FindDescendant("Body")->IsActive());
  EXPECT_TRUE(Fish().GetObject().FindDescendant("Body2")->IsActive());
  EXPECT_EQ(tops.size(), 1u) << "a new soul reaches the third rank";
  game.Advance(0.8s);
  EXPECT_EQ(Fish().MyRoleEatAttackLogic->SwallowAbilityLevelUse(), 30);
  game.Advance(0.2s);
  EXPECT_EQ(Fish().MyRoleEatAttackLogic->SwallowAbilityLevelUse(), 60);

  // This reaches 10.3 s after the bar filled, where HP has lost nothing but its fraction. At 10.7
  // s the fish can be touched again and hunger has resumed, so alchemy time ends between the two.
  game.Advance(7.7s);
  EXPECT_EQ(HP(), std::floor(hp));
  game.Advance(0.4s);
  EXPECT_TRUE(Touchable());
  EXPECT_LT(HP(), std::floor(hp));
}

TEST_F(PlayerFish, APauseCostsNeitherHPNorAlchemyTimeNorTheCombo) {
  Start();
  // The game is still advanced between the two events, so a timer that ran on through the pause
  // would show.
  const auto pause = [&](Seconds time) {
    EventManager::Call(E_GamePauseResume{true});
    game.Advance(time);
    EventManager::Call(E_GamePauseResume{false});
  };
  const auto eat = [] { EventManager::Call(E_GrenentePattarnEnemiesBeEatenUp{}); };
  eat();
  const float hp = HP();
  pause(5s);
  eat();
  EXPECT_EQ(HP(), hp);
  EXPECT_EQ(Levels().BatterCount(), 2);

  FillTheBar();
  // Alchemy time has less than a second left here, so the 5 s of the pause would end it if they
  // counted.
  game.Advance(10s);
  pause(5s);
  EXPECT_TRUE(Levels().AlchemyTimeIng());
}

TEST_F(PlayerFish, AnAlchemyTimeThatEndsAfterARankUpDoesNotSpoilTheNext) {
  Start();
  FillTheBar();
  game.Advance(9.5s);
  FillTheBar();
  // Now 12.5 s after the first bar filled and 3 s after the second: the first alchemy time has run
  // out, and its end must not take away what the second gives.
  game.Advance(3s);

  EXPECT_FALSE(Touchable());
  EXPECT_TRUE(Fish().MyHPLogic->InvincibleMode);
  EXPECT_TRUE(Fish().MySPLogicBase->UnlimitedSPState());
}

TEST_F(PlayerFish, NoProtectionEndsAnother) {
  Start();
  FillTheBar();
  game.Advance(3s);
  Die();
  Revive();
  // A revival protects for about 3 s, so it is over by now, 6.5 s after the bar filled, and
  // alchemy time protects alone.
  game.Advance(3.5s);
  EXPECT_FALSE(Touchable()) << "alchemy time outlasts this revival";
  EXPECT_TRUE(Fish().MyHPLogic->InvincibleMode);

  game.Advance(2.5s);
  Die();
  Revive();
  // Now 11 s after the bar filled, alchemy time is over, and the second revival, 2 s old, protects
  // alone.
  game.Advance(2s);
  ASSERT_FALSE(Levels().AlchemyTimeIng());
  EXPECT_FALSE(Touchable()) << "this revival outlasts alchemy time";
  EXPECT_TRUE(Fish().MyHPLogic->InvincibleMode);

  EventManager::Call(E_MainRoleFishReLiveOrDeath{false, 5});
  game.Advance(2s);
  EXPECT_FALSE(Touchable()) << "the end outlasts everything";
}

TEST_F(PlayerFish, StarvesSoonerInTheTrench) {
  Start();
  Heard<E_MainRoleSuffWaterPressureHurt> reports;
  const auto lossInASecond = [&] {
    const float before = HP();
    game.Advance(1s);
    return before - HP();
  };
  const float hunger = ValueLogicSystem::KInstance()->MainRoleBaseValueUnit.BHPW;
  EXPECT_NEAR(lossInASecond(), hunger, 0.2f);
  EXPECT_FALSE(reports.at(0).bSuffWaterPressureHurt);

  Fish().GetObject().SetPosition({1450, 785, 0});
  EXPECT_GT(lossInASecond(), hunger * 1.5f);
  EXPECT_TRUE(reports.back().bSuffWaterPressureHurt);

  Fish().MyHPLogic->SetCurrentHP2(5, true);
  game.Advance(1s);
  EXPECT_TRUE(Fish().Deathing);
}

TEST_F(PlayerFish, IsRevivedFiveTimesAndEachTimeUntouchableForThreeSeconds) {
  Start();
  Heard<E_MainRoleFishOnDeathing> deaths;
  // Stays 1.6 units to the left of the fish with a high swallow level, so the end of each
  // protection leads to the next death.
  const DummyFish hunter(game, Vec2(Fish().GetObject().Position()) - Vec2(1.6f, 0), 9999, "iSwallowAbilityLevel: 50");
  const auto bittenToDeath = [&] { return game.AdvanceUntil([] { return Fish().Deathing; }, 5s); };

  // The revivals still to come are counted down, so 6 - left is the number of the one on offer: 1
  // at the first death, 5 at the fifth.
  for (int left = 5; left > 0; --left) {
    ASSERT_TRUE(bittenToDeath());
    EXPECT_EQ(deaths.back().laveResurrenctionTime, left);
    EXPECT_EQ(deaths.back().ResurrectionExpend, MainRoleManager::KInstance()->GetResurrectionExpend(6 - left));
    Revive();
    game.Advance(2.9s);
    EXPECT_EQ(HP(), Fish().MyMaxHP());
    game.Advance(0.2s);
    EXPECT_TRUE(Touchable());
  }

  ASSERT_TRUE(bittenToDeath());
  EXPECT_EQ(deaths.size(), 6u);
  EXPECT_EQ(deaths.back().ResurrectionExpend, MainRoleSceneRunningTimeInfo::kPriceless);
}

TEST_F(PlayerFish, ItsDeathIsHeard) {
  Start();
  Die();
  game.Advance(0.3s);
  EXPECT_TRUE(Playing("death"));
}

TEST_F(PlayerFish, GivingUpAtLowHPEndsTheHeartbeatAndDissolvesIt) {
  Start();
  Fish().MyHPLogic->SetCurrentHP2(50, true);
  game.Step(2);
  ASSERT_TRUE(Playing("low_hp_loop"));

  EventManager::Call(E_MainRoleFishReLiveOrDeath{false, 1});
  // No step lies between, so the loop has to stop within the event itself.
  EXPECT_FALSE(Playing("low_hp_loop"));
  game.Advance(2.4s);
  EXPECT_TRUE(Fish().GetObject().IsActive());
  game.Advance(0.2s);
  EXPECT_FALSE(Fish().GetObject().IsActive());
}

TEST_F(PlayerFish, GrowsThroughNineRanksAndNoFurtherWhateverTheSoulAllows) {
  SoulLogicSystem::MySoulPowerSaveData()->soulLv = 99;
  // The soul would now allow 12 ranks, so the loop below ends at 9 because the ranks themselves
  // stop there.
  SoulLogicSystem::Instance()->kAllSoulPowerLevelUnits.back().MySoulPowerLevelUnlockUnit.mainRoleMaxRank = 12;
  Start();
  while (!Levels().IfRankMax()) {
    FillTheBar();
    game.Advance(1.6s);
  }

  EXPECT_EQ(Fish().MyRankLv(), 9);
  EXPECT_TRUE(Fish().GetObject().FindDescendant("Body3")->IsActive());
}

TEST_F(PlayerFish, EachRankUpClosesUpOnTheRealmItReaches) {
  SoulLogicSystem::MySoulPowerSaveData()->soulLv = 99;
  Start();
  const Object& camera = CameraEffectOfCenter::kInstance()->GetObject();
  std::vector<float> nearest;  // of each close-up, realm by realm
  std::vector<int> stillHeld;  // realms whose close-up still holds 1.35 s after the rank-up
  while (!Levels().IfRankMax()) {
    FillTheBar();
    game.Advance(0.35s);
    // Taken 0.35 s after the bar fills, when the camera has come close. Finding exactly the same
    // value a second later means that it has not moved.
    nearest.push_back(camera.LocalPosition().z);
    Screenshot(fmt::format("close_up_realm_{}", Fish().MyRankLv()));
    game.Advance(1s);
    if (camera.LocalPosition().z == nearest.back()) stillHeld.push_back(Fish().MyRankLv());
    game.Advance(0.25s);
  }

  ASSERT_EQ(nearest.size(), 8u);
  // adjacent_find() looks for neighbours of which the earlier is at least the later, so finding
  // none means that z rises strictly. The values -9, -8, -8 would fail at the last two.
  EXPECT_TRUE(std::ranges::adjacent_find(nearest, std::greater_equal()) == nearest.end())
      << "each realm comes nearer: " << testing::PrintToString(nearest);
  EXPECT_EQ(stillHeld, std::vector{9});
  EXPECT_EQ(game.log.Count("未找到等级对应相机偏移配置"), 0);
}

}  // namespace
}  // namespace fathom
