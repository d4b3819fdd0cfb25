/*
 * Checks how enemies come into and leave play around the player's fish in the running level. A
 * controller fills areas at a middle distance from the fish and empties those too far away, taking
 * enemies from a pool and giving them back. The first fixture keeps the level's own areas, while
 * the second clears the sea and spawns small areas with known contents, filled either by a
 * controller pass or by a direct OnRefresh call. The last tests step frame by frame and compare
 * snapshots, to find enemies that appear or vanish on screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/events/DropEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/events/RoleEvents.h"
#include "enemies/ai/AIControllerBridge.h"
#include "enemies/groups/GroupGBMonoHosterBase.h"
#include "enemies/groups/GroupManager.h"
#include "enemies/spawning/EnemyGenenteControler.h"
#include "enemies/spawning/EnemyGenerateManagerBox.h"
#include "enemies/spawning/EnemyGeneratePattarn.h"
#include "enemies/spawning/EnemyManager.h"
#include "movement/input/SPLogicBase.h"
#include "platform/input/Device.h"
#include "platform/input/Screen.h"
#include "platform/physics/Rays.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_CreatureRoleIMP.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "roles/stats/ValueLogicOfEnemy.h"
#include "roles/stats/ValueLogicSystem.h"
#include "support/Autopilot.h"
#include "support/Enemies.h"
#include "support/Game.h"
#include "support/Heard.h"
#include "support/Screenshot.h"
#include "support/Tour.h"

namespace fathom {
namespace {

using Enemy = Ref<EnemySceneRunningTimeInfo>;

constexpr Vec3 kOpenSea{1470, 970, 0};
constexpr Seconds kPass = 0.9s;  // the controller has made one by then
constexpr int kSardine = 101;

/// Where the fish makes an area at that place fill, and where it makes it empty.
Vec3 Near(Vec3 area = kOpenSea) { return area + Vec3(EnemyGenenteControler::KInstance()->bGenenteMinDis + 10, 0, 0); }
// The margins of 10 and 15 put the fish clearly on one side of each limit, so that a little
// drifting does not change which case is tested.
Vec3 Far(Vec3 area = kOpenSea) { return area + Vec3(EnemyGenenteControler::KInstance()->bGenenteMaxDis + 15, 0, 0); }

class Sea : public testing::Test {
 protected:
  Sea() {
    game.Launch();
    game.StartRun();
    game.Advance(0.3s);
  }

  static Object& Fish() { return *ClientApp::kInstance()->MainRoleFish(); }
  static EnemyGenenteControler& Controller() { return *EnemyGenenteControler::KInstance(); }
  // This is the live list, not a copy: it shrinks as enemies are recycled or eaten. Loops that
  // remove enemies therefore walk over a copy of it.
  static const std::vector<Enemy>& InPlay() { return Controller().AllEnemySceneRunningTimeInfoList(); }

  /// The templates named in the rows that a fish arriving there may meet.
  static std::vector<Enemy> KindsAround(Vec3 place) {
    // A kind named in several rows or areas is listed once for each of them, so counts made from
    // this list are counts of entries and not of different kinds.
    std::vector<Enemy> kinds;
    for (const Ref<EnemyGeneratePattarn>& area : Controller().AllEnemyGeneratePattarn()) {
      if (!area->IfUnitValid(place, Controller().bGenenteMaxDis)) continue;
      // The y of the range is used as the end of the rows and is itself left out.
      for (int row = 0; row < area->CountCurrentAreaRefreshWeightsRange(1).y; ++row) {
        for (const EnemyUnit& unit : area->kAllEnemyCombinationUnits[row].kEnemyUnits) {
          kinds.push_back(EnemyManager::KInstance()->GetOneEnemyByID(unit.EnemyID)->Find<EnemySceneRunningTimeInfo>());
        }
      }
    }
    return kinds;
  }

  // Moving the fish changes nothing by itself. Areas react when the controller makes its next
  // pass, so the time for one is included.
  void Visit(Vec3 place) {
    Fish().SetPosition(place);
    game.Advance(kPass);
  }

  Game game;
};

TEST_F(Sea, EveryAreaFitsItsTableIntoOpenWater) {
  const auto areas = Controller().AllEnemyGeneratePattarn();
  EmptyTheSea();
  // The ray starts 30 in front of the point and ends at it, so an obstacle anywhere along that
  // stretch counts as rock.
  const auto inRock = [](Vec3 point) {
    return Physics::CastRay(point - 30.0f * kForward, kForward, 30, LayerMask::Of("Obstacles")).has_value();
  };
  // A place known to be rock. Without this check, a probe that hits nothing would let every enemy
  // below pass.
  ASSERT_TRUE(inRock({1100, 950, 0}));
  EXPECT_GT(areas.size(), 100u);
  for (const Ref<EnemyGeneratePattarn>& area : areas) {
    SCOPED_TRACE(area->DebugName());
    // The loop walks over a copy because its body overwrites the area's own table.
    for (const EnemyCombinationUnit& row : std::vector(area->kAllEnemyCombinationUnits)) {
      // With a single row left, the weighted draw has no choice, so each row gets its turn.
      area->kAllEnemyCombinationUnits = {row};
      area->OnRefresh(1);  // an unknown kind, or too few cells, logs an error
      for (const Enemy& enemy : std::vector(InPlay())) {
        EXPECT_FALSE(inRock(enemy->GetObject().Position()));
        // Empties the area before the next row is laid out, so that the rows do not compete for
        // cells.
        enemy->RecycleToPool();
      }
    }
  }
}

TEST_F(Sea, AnAreaThatAManagerBoxBuiltFillsAndEmptiesWithTheFishUnlessPaused) {
  const auto areas = Controller().AllEnemyGeneratePattarn();
  // Looks for an area whose parent carries a box unit and that lies within 30 of the open sea. The
  // level's layout decides which one that is.
  const auto built = std::ranges::find_if(areas, [](const auto& area) {
    return area->GetObject().Parent()->template Find<EnemyGenerateBoxUnit>() && area->IfUnitValid(kOpenSea, 30);
  });
  ASSERT_NE(built, areas.end());
  const EnemyGeneratePattarn& area = **built;
  const Vec3 near = Near(area.MyPos());

  Controller().OnPouse = true;
  Visit(near);
  EXPECT_TRUE(area.AllAliveEnemyRunningInfoList().empty());

  Controller().OnPouse = false;
  // The same place as in the paused visit, so the pause is the only difference between the two
  // results.
  Visit(near);
  const std::vector<Enemy> school = area.AllAliveEnemyRunningInfoList();
  ASSERT_FALSE(school.empty());

  Visit(Far(area.MyPos()));
  EXPECT_TRUE(area.AllAliveEnemyRunningInfoList().empty());
  // The enemies are out of play, but the area still remembers their ids, one for each, to bring
  // them back later.
  EXPECT_EQ(area.AllAliveEnemyIDList().size(), school.size());
}

TEST_F(Sea, ANewbornFishHasPreyInSight) {
  game.Advance(kPass);

  const auto isNear = [](Enemy enemy) { return Distance(enemy->GetObject().Position(), Fish().Position()) < 14; };
  EXPECT_GE(std::ranges::count_if(InPlay(), isNear), 6);
  Screenshot("first_meal");
}

TEST_F(Sea, EachRegionHasPreyAndSomethingToFearForItsRank) {
  const struct {
    const char* name;
    Vec3 place;
    int rank;
  } regions[] = {{"shallows", {1085, 991, 0}, 1}, {"reef", {1175, 988, 0}, 2},     {"hollow", {1225, 988, 0}, 3},
                 {"kelp", {1345, 975, 0}, 4},     {"open_sea", {1430, 965, 0}, 5}, {"wreck", {1480, 935, 0}, 6},
                 {"caves", {1230, 875, 0}, 7},    {"drop", {1548, 835, 0}, 8},     {"trench", {1395, 782, 0}, 9}};
  for (const auto& [name, place, rank] : regions) {
    int prey = 0, threats = 0;
    for (const Enemy& kind : KindsAround(place)) {
      const ValueLogicOfEnemy& values = *kind->GetObject().Find<ValueLogicOfEnemy>();
      // Prey does not attack and is of the fish's rank or the one below: for rank 5, ranks 4 and
      // 5. The condition counts as 0 or 1.
      prey += values.EATK == 0 && (values.RLV == rank || values.RLV == rank - 1);
      // A threat attacks and is at least one rank above the fish. The cap of 9 matters in the
      // trench, where rank 9 would otherwise call for a rank 10.
      threats += values.EATK > 0 && values.RLV >= std::min(rank + 1, 9);
    }
    EXPECT_GE(prey, 2) << name;
    EXPECT_GE(threats, 1) << name;
  }
}

TEST_F(Sea, LeavingTheLevelEmptiesTheRegistriesAndTheNextRunFillsThemAgain) {
  game.Advance(kPass);
  ASSERT_FALSE(InPlay().empty());

  GameSceneManager::kInstance()->Load2MiddleScene();
  game.Step(3);
  EXPECT_TRUE(InPlay().empty());
  EXPECT_TRUE(Controller().AllEnemyGeneratePattarn().empty());
  // The controller outlives the level, switched off, so its lists can still be read here and the
  // next run can use it again.
  EXPECT_FALSE(Controller().GetObject().IsActive());

  game.StartRun();
  EXPECT_TRUE(game.AdvanceUntil([] { return !InPlay().empty(); }, 2s));
}

/// The open sea, with no enemies but the test's own.
class Areas : public Sea {
 protected:
  Areas() {
    EmptyTheSea();
    // Puts the fish at filling distance from where AreaOf spawns its areas. The sea is emptied
    // first, so the level's own areas add nothing.
    Fish().SetPosition(Near());
    ValueLogicSystem::KInstance()->SGFAP = -1;  // nothing turns gold
  }

  Ref<EnemyGeneratePattarn> AreaOf(int count, int kind = kSardine) {
    const auto area =
        game.Spawn("{base: templates/spawning/areas/small, position: [1470, 970, 0]}")->Find<EnemyGeneratePattarn>();
    // A short rest, so that a test can wait for the refill. The single row below makes the draw
    // certain.
    area->RefreshLen = 2;
    area->kAllEnemyCombinationUnits = {{.Weights = 1, .kEnemyUnits = {{kind, count}}}};
    return area;
  }

  /// Holds the enemy before the fish's mouth until it has been swallowed and is back in the pool.
  void Eat(Enemy enemy) {
    const Object& mouth = *Fish().FindChild("Model/Mouth");
    // The enemy is put back at the mouth before each check, because both it and the fish may move
    // between frames. Being swallowed is only the start, so the second wait lasts until the object
    // is switched off.
    ASSERT_TRUE(game.AdvanceUntil([&] {
      enemy->GetObject().SetPosition(mouth.Position());
      return enemy->MyRoleEatAttackLogic->BeSwallowing();
    }));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !enemy->GetObject().IsActive(); }));
  }

  static bool LooksGold(Enemy enemy) {
    // The gilding is read from the alpha of the dye colour on the enemy's own material, where zero
    // means none.
    return enemy->GetObject().FindBelow<MeshRenderer>()->OwnMaterial()->GetColor("_Dye").a > 0;
  }

  // These listen for the whole test, so the sizes checked are running totals.
  Heard<E_GrenentePattarnEnemiesBeEatenUp> bonuses;
  Heard<E_EnemiesEaten> meals;
  Heard<E_EnemyDeathOnDropItem> drops;
};

TEST_F(Areas, FillOutOfSightBringBackTheSurvivorsAndPayForTheWholeSchool) {
  AreaOf(5);
  Visit(Far());
  EXPECT_TRUE(InPlay().empty());
  // Only 5 away from the area, closer than the least distance, so it must stay empty although it
  // is well within the greatest one.
  Visit(kOpenSea + Vec3(5, 0, 0));
  EXPECT_TRUE(InPlay().empty()) << "it would have been seen";
  Visit(Near());
  ASSERT_EQ(InPlay().size(), 5u);
  EXPECT_EQ(InPlay()[0]->KHosterAI()->MyGroupMemberNum(), 5);

  // An eaten enemy leaves the live list, so index 0 is another one each time.
  for (int i = 0; i < 2; ++i) Eat(InPlay()[0]);
  Visit(Far());
  EXPECT_TRUE(InPlay().empty());
  // The group goes with its members. The three survivors come back in a group of three, not of
  // five.
  EXPECT_EQ(GroupManager::Instance()->GroupCount(), 0);
  Visit(Near());
  ASSERT_EQ(InPlay().size(), 3u);
  EXPECT_EQ(InPlay()[0]->KHosterAI()->MyGroupMemberNum(), 3);

  // Read while an enemy is still in play, since the list is empty after the last meal.
  const int each = InPlay()[0]->MyValueLogic()->EEXP;
  for (int i = 0; i < 3; ++i) Eat(InPlay()[0]);
  EXPECT_EQ(meals.size(), 5u);
  ASSERT_EQ(bonuses.size(), 1u);
  // The bonus counts the whole school of five, including the two eaten before the area was emptied
  // and filled again.
  EXPECT_EQ(bonuses[0].PattarnTotalExp, 5 * each);
  EXPECT_EQ(bonuses[0].ShowText, "一网打尽");
  // Five meals and a bonus worth five more make at least ten times the value of one.
  EXPECT_GE(RoleLevelManager::KInstance()->CurrentExp(), 10 * each);

  game.Advance(0.7s);
  EXPECT_TRUE(InPlay().empty()) << "it rests";
  EXPECT_TRUE(game.AdvanceUntil([] { return InPlay().size() == 5; }, 3s));
}

TEST_F(Areas, EnemiesThatAreBlownUpClearTheirAreaAndEarnNothing) {
  const auto area = AreaOf(4);
  area->OnRefresh(1);

  // No frame has run since the refresh, so this covers a death before the enemy's first update.
  // The copy is needed because each death shortens the live list.
  for (const Enemy& enemy : std::vector(InPlay())) enemy->MyRoleEatAttackLogic->KillSelf();  // before they start

  EXPECT_TRUE(InPlay().empty());
  EXPECT_TRUE(area->CurrentAreaClearUp() && area->RefreshCloding());
  EXPECT_EQ(meals.size() + bonuses.size() + drops.size(), 0u);
}

TEST_F(Areas, AnEnemyBittenToDeathClearsItsAreaAndComesBackWhole) {
  const auto area = AreaOf(1);
  area->OnRefresh(1);
  const Enemy enemy = InPlay()[0];
  const Object& body = *enemy->GetObject().FindChild("Model/Body");
  // Taken before the bite, to be compared with the body's scale in the next life.
  const Vec3 size = body.LocalScale();
  // Without this the fish would swallow the enemy. Now it has to bite, and the raised attack value
  // makes one bite deadly.
  enemy->MyRoleEatAttackLogic->bIfCouldBeEaten = false;
  RoleEatAttackLogic& mouth = *Fish().Find<RoleEatAttackLogic>();
  mouth.pFunGetMyAttackValueABS = [] { return 1e6f; };

  const RoleEatAttackLogic::List victims{enemy->MyRoleEatAttackLogic};
  mouth.ForceExcuteSingleAttack(&victims);

  ASSERT_TRUE(game.AdvanceUntil([&] { return !enemy->GetObject().IsActive(); }));
  EXPECT_TRUE(InPlay().empty());
  EXPECT_TRUE(area->CurrentAreaClearUp() && area->RefreshCloding());
  EXPECT_EQ(meals.size() + bonuses.size() + drops.size(), 0u);

  while (!enemy->GetObject().IsActive()) SpawnBesideFish("Sardine", {20, 0});  // the pool hands out its oldest first
  game.Advance(1.5s);
  ASSERT_TRUE(enemy->GetObject().IsActive());
  EXPECT_EQ(enemy->MyHPLogic()->CurrentHP_(), enemy->MyValueLogic()->EHP);
  EXPECT_EQ(body.LocalScale(), size);
}

TEST_F(Areas, TheDeathEffectPlaysOnceAndOnlyInThePlayersMouth) {
  const Object& effects = *ClientApp::kInstance()->kEffectSection();
  const auto effectsAfterSwallow = [&](int victim, int eater) {
    // The swallow is announced before the children are counted, so the difference holds only what
    // its completion adds.
    EventManager::Call(E_SwallowObjs{eater, {victim}});
    const int before = effects.ChildCount();
    EventManager::Call(E_SwallowMeOver{victim, eater, kOpenSea});
    return effects.ChildCount() - before;
  };
  // Two victims are needed because a death is spent once its effect has been handled: the second
  // one repeats the player's case and must then add nothing.
  const int first = SpawnBesideFish("Sardine", {20, 0})->MySID(), second = SpawnBesideFish("Sardine", {25, 0})->MySID();

  EXPECT_EQ(effectsAfterSwallow(first, NextId()), 0);
  EXPECT_EQ(effectsAfterSwallow(second, Fish().Id()), 1);
  EXPECT_EQ(effectsAfterSwallow(second, Fish().Id()), 0);
}

TEST_F(Areas, ThePoolNeverLendsOneEnemyTwiceAndGrowsWhenItRunsDry) {
  const Enemy enemy = SpawnBesideFish("Tuna", {10, 0});
  enemy->RecycleToPool();
  // The second return is deliberate and must not put the same enemy into the stock twice.
  enemy->RecycleToPool();

  // Three more than the prepared stock, so the pool has to hand out all it has and then make new
  // copies.
  const int more = EnemyManager::KInstance()->ObjectStuffNum + 3;
  SpawnSchool("Tuna", more, kOpenSea);

  EXPECT_EQ(enemy->GetObject().Name(), "Tuna_0");
  EXPECT_EQ(std::ssize(InPlay()), more);
}

TEST_F(Areas, OnePooledEnemyIsAFreshFishInEachLife) {
  const Enemy enemy = SpawnBesideFish("Goldfish", {10, 0});
  // Counting starts at 1 because one copy is already out. Once the others are taken, each spawn
  // below must return this very enemy.
  for (int i = 1; i < EnemyManager::KInstance()->ObjectStuffNum; ++i) {
    EnemyManager::KInstance()->GetOneEnemyObjectByID(enemy->enemyId);  // so that it is the only one to be had
  }
  const Object& model = *enemy->GetObject().FindChild("Model");
  const float fullSize = model.Scale().x;
  std::set<int> groups;

  for (int life = 0; life < 3; ++life) {
    // The wound is given before the enemy is eaten, so full health in the next life shows that the
    // pool restores it.
    enemy->MyHPLogic()->ChangeCurrentHP(-3, false, false);
    Eat(enemy);
    ASSERT_EQ(SpawnBesideFish("Goldfish", {10, 0}), enemy);
    game.Advance(0.7s);

    EXPECT_EQ(enemy->MyHPLogic()->CurrentHP_(), enemy->MyValueLogic()->EHP);
    EXPECT_NEAR(model.Scale().x, fullSize, 1e-3f);
    EXPECT_NEAR(Distance(enemy->GetObject().Position(), Fish().Position()), 10, 5);
    EXPECT_TRUE(enemy->KHosterAI()->ValidOfCourse());
    // The insertion succeeds only for an id not yet in the set, so each life must belong to a new
    // group.
    EXPECT_TRUE(groups.insert(enemy->KHosterAI()->MyBelong2GroupSID()).second);
  }
  EXPECT_EQ(meals.size(), 3u);
}

TEST_F(Areas, WhoeverEatsAnEnemyItDiesOnceButOnlyThePlayerIsFed) {
  Heard<E_SpecialEnemyEatenTip> tips;
  const int elite = SpawnBesideFish("Lionfish", {20, 0})->MySID();

  // An empty list feeds nobody and raises no meal.
  EventManager::Call(E_SwallowObjs{Fish().Id(), {}});
  // The eater is not the player, and the enemy is named twice in one event. It still gives one tip
  // and one drop.
  EventManager::Call(E_SwallowObjs{NextId(), {elite, elite}});
  EXPECT_EQ(meals.size(), 0u);
  EXPECT_EQ(tips.size(), 1u);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].DropItemID_Num, (std::vector<Vec2Int>{{2, 2}, {104, 1}})) << "crystals and an item, but no gold";

  // The enemy is already dead, so the meal is announced with nobody in it and no second death
  // follows.
  EventManager::Call(E_SwallowObjs{Fish().Id(), {elite}});
  ASSERT_EQ(meals.size(), 1u);
  EXPECT_TRUE(meals[0].enemySceneRunningTimeInfos.empty());
}

TEST_F(Areas, AGoldEnemyIsEasierToEatDropsGoldAndKeepsItsGlowThroughAlchemyTime) {
  // Undoes the fixture's setting, so that each enemy that may turn gold does.
  ValueLogicSystem::KInstance()->SGFAP = 1;
  constexpr int kGrouper = 401, kTuna = 501;
  AreaOf(1, kGrouper)->OnRefresh(1);
  AreaOf(1, kTuna)->OnRefresh(1);
  const Enemy gold = InPlay()[0];
  EXPECT_FALSE(InPlay()[1]->kVariationUnit()) << "it is more than three ranks above the player";
  EXPECT_EQ(gold->MyRoleEatAttackLogic->SwallowAbilityLevelUse(), 10);

  EventManager::Call(E_OpenAlchemyTime{4, 0.1f});
  game.Advance(0.3s);
  // The gold came with the enemy's birth and not from alchemy time, so the end of that time must
  // not take it away.
  EventManager::Call(E_EndAlchemyTime{});
  EXPECT_TRUE(LooksGold(gold));

  EventManager::Call(E_SwallowObjs{NextId(), {gold->MySID()}});
  EXPECT_EQ(drops[0].DropItemID_Num.at(0).x, 1);
  // The glow is removed on return to the pool, or the next life of this copy would start with it.
  gold->RecycleToPool();
  EXPECT_FALSE(LooksGold(gold));
}

TEST_F(Areas, AlchemyTimeGildsTheEnemiesUpToItsRankButNoBoss) {
  const Enemy puffer = SpawnBesideFish("Puffer", {20, 0}), shark = SpawnBesideFish("Shark", {30, 0});
  const Enemy boss = SpawnBesideFish("Jiao", {-30, 0});
  const auto edible = [](Enemy enemy) { return enemy->MyRoleEatAttackLogic->CouldBeSwallowedByEverything; };

  EventManager::Call(E_OpenAlchemyTime{4, 8});
  EXPECT_TRUE(edible(puffer) && LooksGold(puffer));
  // The shark is marked as changed too, but its rank is too high for 4, so it becomes neither
  // edible nor gold.
  EXPECT_TRUE(shark->VariationState());
  EXPECT_FALSE(edible(shark) || LooksGold(shark));

  // Even a rank of 12 leaves the boss as it was, so it is spared for being a boss and not for its
  // rank.
  EventManager::Call(E_OpenAlchemyTime{12, 8});
  EXPECT_FALSE(edible(boss) || LooksGold(boss));

  EventManager::Call(E_EndAlchemyTime{});
  EXPECT_FALSE(puffer->VariationState() || edible(puffer) || LooksGold(puffer));
}

TEST_F(Areas, BadTablesAreReportedAndPlayGoesOn) {
  AreaOf(1, 999)->OnRefresh(1);
  EXPECT_EQ(game.log.TakeErrors("：999"), 2);

  const auto weightless = AreaOf(1);
  // The only row now has no weight, so no draw can succeed. The area reports that and counts as
  // cleared instead of waiting for enemies.
  weightless->kAllEnemyCombinationUnits[0].Weights = 0;
  weightless->OnRefresh(1);
  EXPECT_EQ(game.log.TakeErrors("当前模块获取敌人组合失败：0"), 1);
  EXPECT_TRUE(weightless->CurrentAreaClearUp());

  // The nineteenth enemy finds no cell and is placed at the area's centre.
  AreaOf(19)->OnRefresh(1);  // it has 6 x 3 cells
  EXPECT_EQ(game.log.TakeErrors("当前模块没有点位可用了：0"), 1);
  std::set<std::pair<float, float>> places;
  for (const Enemy& enemy : InPlay()) {
    const Vec3 offset = enemy->GetObject().Position() - kOpenSea;
    places.emplace(offset.x, offset.y);
  }
  EXPECT_EQ(places.size(), 19u);
  // The set sorts by x and then y, so its first entry is the lower left cell. Cells are 1.5 apart:
  // six columns run from -3.75 to 3.75 and three rows from -1.5 to 1.5. No column lies at x = 0,
  // so the centre is a nineteenth place.
  EXPECT_EQ(*places.begin(), std::pair(-3.75f, -1.5f));
  EXPECT_TRUE(places.contains({0, 0}));
}

TEST_F(Areas, AFixedPauseIsExactlyThatLong) {
  // Equal ends leave the random pause no room. The wait that follows lets a pause drawn from the
  // old range run out first.
  Controller().OnRefreshLen = {1, 1};
  game.Advance(2.5s);  // a pass has drawn one
  const auto area = AreaOf(1);
  game.Advance(4.5s);

  EXPECT_GE(area->MainRoleStayTimeLen(), 4);
  // The stay grows by the length of each pause, so with pauses of exactly 1 it remains a whole
  // number.
  EXPECT_EQ(area->MainRoleStayTimeLen(), std::floor(area->MainRoleStayTimeLen()));
}

struct Copies {
  int made = 0;
  int beforehand = 0;  // those are numbered
};

/// The copies of each kind that the pool has made since the level was created.
std::map<std::string, Copies> PoolCopies() {
  std::map<std::string, Copies> copies;
  // One holder has the copies at rest and the other those in play. Both are needed to count each
  // copy once, wherever it is now.
  for (const char* holder : {"EnemySection/EnemyObjectPool", "EnemySection/RunningEnemyObjectPool"}) {
    for (const Ref<Object>& copy : EnemyManager::KInstance()->GetObject().FindChild(holder)->Children()) {
      const std::string_view name = copy->Name();
      // Only a last part made of digits is cut off: "Tuna_0" counts as a numbered Tuna, while a
      // name without such an ending is kept whole and counts as made later.
      const size_t mark = name.rfind('_');
      const bool numbered =
          mark != std::string_view::npos && name.find_first_not_of("0123456789", mark + 1) == std::string_view::npos;
      Copies& kind = copies[std::string(numbered ? name.substr(0, mark) : name)];
      ++kind.made;
      kind.beforehand += numbered;
    }
  }
  return copies;
}

TEST(Opening, IsServedFromCopiesMadeBeforeTheRunsFirstFrame) {
  for (uint64_t seed = 1; seed <= 3; ++seed) {
    Game game(seed);
    Autopilot pilot(game, seed);
    game.Launch();
    game.StartRun();
    pilot.Play(30s);
    for (const auto& [kind, copies] : PoolCopies()) {
      // A copy made during play has no number, so it raises only the first count and the two
      // differ.
      EXPECT_EQ(copies.made, copies.beforehand) << kind << ", seed " << seed;
    }
  }
}

/// Notes each enemy that comes into play, or leaves it other than by dying, where the camera shows it: its centre
/// within `margin` of the screen's edge.
class Witness {
 public:
  // The first look only records what is there. Enemies already on screen are not reported as
  // having appeared.
  explicit Witness(float margin) : margin_(margin) { Look(); }

  void Look() {
    std::map<int, Sighting> now;
    for (const Enemy& enemy : EnemyGenenteControler::KInstance()->AllEnemySceneRunningTimeInfoList()) {
      const Vec3 at = enemy->GetObject().Position();
      const bool dying = enemy->MyHPLogic()->DeadAlready() || enemy->MyRoleEatAttackLogic->BeSwallowing();
      now[enemy->MySID()] = {enemy->GetObject().Name(), at, Shown(at), dying};
      // An id missing from the previous look is new in play, and it matters only if its place can
      // be seen now.
      if (looked_ && !last_.contains(enemy->MySID()) && Shown(at))
        seen.push_back(Describe("appeared", now[enemy->MySID()]));
    }
    // An enemy can be swallowed and gone between two looks without ever being seen dying, so the
    // events fill that gap.
    for (const E_SwallowObjs& swallow : swallows_) eaten_.insert(swallow.kObjHSID.begin(), swallow.kObjHSID.end());
    swallows_.clear();
    // An enemy that is gone can no longer be asked, so its last sighting decides whether it was
    // dying and whether it was on screen.
    for (const auto& [sid, sighting] : last_) {
      const bool died = sighting.dying || eaten_.contains(sid);
      if (!now.contains(sid) && !died && sighting.shown) seen.push_back(Describe("vanished", sighting));
    }
    // Done after both comparisons, which need the old snapshot and the new one side by side.
    last_ = std::move(now);
    looked_ = true;
  }
  /// After the fish was moved by hand, which no player can do.
  void Forget() {
    // This flag holds back reports of appearing. Clearing the snapshot does the same for
    // vanishing, so the next look is a fresh start.
    looked_ = false;
    last_.clear();
  }

  std::vector<std::string> seen;

 private:
  struct Sighting {
    std::string name;
    Vec3 at{0};
    bool shown = false;
    bool dying = false;  // blown up, bitten to death or being swallowed: a death that the player sees
  };

  // Treats the enemy as a square reaching the margin in each direction and asks whether it
  // overlaps the screen. Touching the edge counts as shown, so doubtful cases are reported.
  bool Shown(Vec3 at) const {
    const Camera& camera = *Camera::Main();
    const Vec3 low = camera.WorldToScreen(at - Vec3(margin_, margin_, 0));
    const Vec3 high = camera.WorldToScreen(at + Vec3(margin_, margin_, 0));
    const Area screen = Screen::Whole();
    return high.x >= screen.min.x && low.x <= screen.max.x && high.y >= screen.min.y && low.y <= screen.max.y;
  }
  static std::string Describe(std::string_view what, const Sighting& sighting) {
    const Vec3 fish = ClientApp::kInstance()->MainRoleFish()->Position();
    return fmt::format("{} {} at ({:.0f}, {:.0f}), fish at ({:.0f}, {:.0f})", sighting.name, what, sighting.at.x,
                       sighting.at.y, fish.x, fish.y);
  }

  float margin_;
  bool looked_ = false;
  std::map<int, Sighting> last_;
  std::set<int> eaten_;
  Heard<E_SwallowObjs> swallows_;
};

/// Half the length of the longest enemy.
float LargestEnemyReach() {
  float longest = 0;
  // The x scale is taken as the length. The largest kind sets the margin for all, so smaller ones
  // count as shown slightly too early.
  for (const Ref<Object>& kind : EnemyManager::KInstance()->AllEnemyPrefabs)
    longest = std::max(longest, kind->LocalScale().x);
  return longest / 2;
}

// The parameter is the fish's rank. The plain tests of the same name further down do not use this
// class.
class OutOfSight : public testing::TestWithParam<int> {};

// From places all over the level, it rushes off in six ways. Its view is then at its widest, and it meets the most
// areas.
TEST_P(OutOfSight, NoEnemyAppearsOrVanishesInViewOfTheFish) {
  constexpr Vec2 kStarts[] = {{1100, 984}, {1197, 970}, {1338, 952}, {1462, 968}, {1440, 923},
                              {1214, 870}, {1428, 855}, {1550, 860}, {1440, 772}, {1372, 775}};
  constexpr Vec2 kWays[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, -0.7f}};
  constexpr Seconds kRush = 2.5s;
  // Has to differ from the steering thumb, or pressing the button would take over the finger that
  // steers.
  constexpr int kRushFinger = Game::kThumb + 1;
  Game game;
  game.Launch();
  Device::SetMobile(true);  // for a second finger
  StartRunAtRank(game, GetParam());
  // Keeps the rush from ending early for want of stamina, so each one lasts its full time.
  MainRoleSceneRunningTimeInfo::MainRoleInfo()->MySPLogicBase->OpenUnlimitedSPState();
  Witness witness(LargestEnemyReach());
  for (const Vec2 start : kStarts) {
    for (const Vec2 way : kWays) {
      // Lets go of the steering of the last rush before the fish is moved, so that it starts each
      // way from rest.
      game.LetGo();
      Visit(game, start);
      // The move changes the view at once. Without a fresh start, enemies left behind would be
      // reported as vanished.
      witness.Forget();
      witness.Look();
      game.Press("UIJoyOPButtons/Root/RushButton", kRushFinger);
      game.Steer(way);
      for (int frame = 0; frame < kRush.count() / Game::kFrame; ++frame) {
        game.Step();
        witness.Look();
      }
      game.Release(kRushFinger);
    }
  }
  // Checked once after all sixty rushes, so a failure lists each sighting with its place.
  EXPECT_THAT(witness.seen, testing::IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(Ranks, OutOfSight, testing::Values(1, 5, 9));

// The birth points lie in the middle of the shallows, which are narrower than twice the least distance that keeps a
// refill out of the last rank's view. A first-rank fish sees far less than that.
TEST(OutOfSight, ANewbornFishHasTheShallowsAroundItFilledOutOfItsView) {
  constexpr Seconds kStill = 3s;
  Game game;
  game.Launch();
  StartRunAtRank(game, 1);
  game.Step();  // its first meals fill in view
  // Created after that first step, so the meals which filled in view belong to its starting
  // snapshot.
  Witness witness(LargestEnemyReach());
  const Vec2 birth(ClientApp::kInstance()->MainRoleFish()->Position());

  for (int frame = 0; frame < kStill.count() / Game::kFrame; ++frame) {
    game.Step();
    witness.Look();
  }

  const float lastRanksLeast = EnemyGenenteControler::KInstance()->bGenenteMinDis;
  const auto filledNear =
      std::ranges::count_if(EnemyGenenteControler::KInstance()->AllEnemyGeneratePattarn(), [&](const auto& area) {
        // Counts filled areas closer than the last rank's least distance. If a first-rank fish
        // were held to that distance too, they would have stayed empty.
        return Distance(Vec2(area->MyPos()), birth) < lastRanksLeast && !area->AllAliveEnemyRunningInfoList().empty();
      });
  EXPECT_GE(filledNear, 4);
  EXPECT_THAT(witness.seen, testing::IsEmpty());
}

// The orca of the drop has strayed after the fish as far as it may from where it was born, right below it, when the
// fish swims out of the orca's area.
TEST(OutOfSight, AHunterThatStrayedAfterTheFishIsTakenBackOutOfView) {
  constexpr Vec3 kUp{0, 1, 0};
  Game game;
  game.Launch();
  StartRunAtRank(game, 8);
  const auto areas = EnemyGenenteControler::KInstance()->AllEnemyGeneratePattarn();
  const auto lair =
      *std::ranges::find_if(areas, [](const auto& area) { return area->GetObject().Parent()->Name() == "Orca"; });
  // The lair has to be filled before the fish is moved to its edge, since its orca is what the
  // test follows.
  Visit(game, Vec2(lair->MyPos()));
  ASSERT_EQ(lair->AllAliveEnemyRunningInfoList().size(), 1u);
  const Enemy orca = lair->AllAliveEnemyRunningInfoList()[0];
  const AIControllerBridge& mind = *orca->GetObject().Find<AIControllerBridge>();

  Object& fish = *ClientApp::kInstance()->MainRoleFish();
  Object& rig = *Camera::Main()->GetObject().Parent();
  // Ends half a unit inside the greatest distance straight above the lair, so a short swim upwards
  // crosses the limit.
  const Vec3 moved =
      lair->MyPos() + (EnemyGenenteControler::KInstance()->bGenenteMaxDis - 0.5f) * kUp - fish.Position();
  fish.SetPosition(fish.Position() + moved);
  // The rig is moved by the same amount as the fish. Otherwise the view would lag behind, and what
  // is on screen would not match the fish's place.
  rig.SetPosition(rig.Position() + moved);  // as if it had followed the fish there
  orca->GetObject().SetPosition(mind.MyBornPosition() + mind.kMyMaxRange.x * kUp);
  game.Step();
  Witness witness(LargestEnemyReach());
  game.Steer({0, 1});
  ASSERT_TRUE(game.AdvanceUntil(
      [&] {
        // Looks before it asks, so the frame in which the area stops being valid is compared too.
        witness.Look();
        return !lair->IfValid();
      },
      2s));
  EXPECT_THAT(witness.seen, testing::IsEmpty());
}

}  // namespace
}  // namespace fathom
