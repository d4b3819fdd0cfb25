/*
 * Lays out rows of spawn boxes under one manager and checks which boxes are filled, from which
 * depot, and how an area then picks its combination. One controller serves every layout of a test:
 * `Build` empties it, spawns a manager that is switched off, switches it on and steps the stage,
 * after which the manager's lists and the controller's can be read. The later tests leave the
 * manager out and drive a bare area by hand, through the window of rows open for drawing and the
 * seconds passed to `OnUpdata`.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "enemies/spawning/EnemyGenenteControler.h"
#include "enemies/spawning/EnemyGenerateManagerBox.h"
#include "enemies/spawning/EnemyGeneratePattarn.h"
#include "support/Stage.h"

namespace fathom {
namespace {

/// A manager over a row of boxes, with the orca as its special depot.
class ManagerBox : public testing::Test {
 protected:
  /// `depotSetInPlay` replaces the first row's depot after the load, before the layout.
  const EnemyGenerateManagerBox& Build(int boxes, float share, std::string_view specialRows,
                                       std::optional<int> depotSetInPlay = {}) {
    std::string children;
    for (int i = 0; i < boxes; ++i) {
      children += fmt::format("Box{0}: {{base: templates/spawning/box, position: [{0}, 7, 0]}}, ", i);
    }
    // One test may build several rows, and areas of the last layout would otherwise still be
    // counted by the controller.
    controller->ClearAllGeneratePattarn();
    // Loaded switched off, so that fields can still be altered before the layout runs. Doubled
    // braces come out as literal ones.
    const Ref<Object> manager = stage.Spawn(fmt::format(R"(
      active: false
      children: {{{}}}
      components:
        EnemyGenerateManagerBox:
          enemyGeneratePattarn: templates/spawning/areas/small
          CommonEnemyDepotUnitPrefabs: [templates/spawning/depots/shallow_schools]
          SpecialEnemyDepotUnitPrefabs: [templates/spawning/depots/orca]
          EnemyGenerateBoxPer: {}
          SpecialGenerateBoxIndexList: [{}])",
                                                        children, share, specialRows));
    EnemyGenerateManagerBox& layout = *manager->Find<EnemyGenerateManagerBox>();
    if (depotSetInPlay) layout.SpecialGenerateBoxIndexList.at(0).EnemyDepotIndex = *depotSetInPlay;
    manager->SetActive(true);
    stage.Step();
    return layout;
  }

  // Must come before the controller, whose initialiser spawns through it.
  Stage stage;
  Ref<EnemyGenenteControler> controller =
      stage.Spawn("components: {EnemyGenenteControler: {}}")->Find<EnemyGenenteControler>();
};

TEST_F(ManagerBox, FillsItsSpecialBoxesAndAShareOfTheRest) {
  // The common count is the share of all boxes, rounded up: 7 boxes at 0.3 give 2.1 and so 3,
  // where the 6 left over would give only 2. It is then held to the boxes that remain, so 5 boxes
  // at 1.0 with 2 special ones get 3, and an error. In the last row depot 1 does not exist, as one
  // special depot is listed, and the box is filled as a common one.
  const struct {
    int boxes;
    float share;
    const char* rows;
    size_t special, common;
    const char* error = nullptr;
    std::optional<int> depotSetInPlay = {};
  } cases[] = {
      {10, 0.3f, "{SpecialBoxIndex: 0}, {SpecialBoxIndex: 4}", 2, 3},
      {7, 0.3f, "{SpecialBoxIndex: 6}", 1, 3},
      {1, 0.3f, "{SpecialBoxIndex: 0}", 1, 0},
      {5, 1.0f, "{SpecialBoxIndex: 0}, {SpecialBoxIndex: 1}", 2, 3, "普通生成点数量不足"},
      {2, 1.0f, "{SpecialBoxIndex: 0}", 0, 2, "特殊敌人", 1},
  };
  for (const auto& [boxes, share, rows, special, common, error, depotSetInPlay] : cases) {
    SCOPED_TRACE(fmt::format("{} boxes, {}", boxes, rows));
    const EnemyGenerateManagerBox& manager = Build(boxes, share, rows, depotSetInPlay);

    EXPECT_EQ(manager.SpecialEnemyGenerateBoxUnitList().size(), special);
    EXPECT_EQ(manager.CommonEnemyGenerateBoxUnitList().size(), common);
    EXPECT_EQ(controller->AllEnemyGeneratePattarn().size(), special + common);
    if (error) {
      EXPECT_GT(stage.log.TakeErrors(error), 0);
    }
    for (const auto& box : manager.AllEnemyGenerateBoxUnitList()) {
      const Object& place = box->GetObject();
      // Asserted, because `Child(0)` is read below for a box with a depot.
      ASSERT_EQ(place.ChildCount(), box->EnemyDepot ? 1 : 0);
      EXPECT_EQ(place.IsActive(), place.ChildCount() == 1);
      if (!box->EnemyDepot) continue;
      const auto area = place.Child(0)->Find<EnemyGeneratePattarn>();
      EXPECT_EQ(area->MyPos(), place.Position());
      // The first enemy tells which depot filled the area.
      EXPECT_EQ(area->kAllEnemyCombinationUnits.at(0).kEnemyUnits.at(0).EnemyID, box->ifSpecialGenerateBox ? 902 : 101);
    }
  }
}

TEST_F(ManagerBox, BuildsNothingWhenTheControllerForbidsIt) {
  // Set before `Build`, which already runs the layout. The manager ends up switched off although
  // `Build` switches it on.
  controller->bUseEnemyGenerateManagerBox = false;

  EXPECT_FALSE(Build(3, 1, "").GetObject().IsActive());
  EXPECT_TRUE(controller->AllEnemyGeneratePattarn().empty());
}

TEST_F(ManagerBox, AnAreaDrawsByWeightFromAWindowThatStayingWidens) {
  const auto area = stage.Spawn("components: {EnemyGeneratePattarn: {}}")->Find<EnemyGeneratePattarn>();
  auto& rows = area->kAllEnemyCombinationUnits;
  // The window starts as rows 0 to 3, its end excluded, so the weights in play are 1, 0, 3 and 0.
  // Row 2 should get 400 * 3/4 = 300 draws, and a draw from row 4 on would break the sum of 400.
  for (const int weight : {1, 0, 3, 0, 9, 9, 9, 9, 9, 9, 9}) rows.emplace_back().Weights = weight;

  int drawn[11] = {};
  for (int i = 0; i < 400; ++i) {
    ++drawn[area->GetOneCombinationUnitsByWeightRange(area->CountCurrentAreaRefreshWeightsRange(1)) - rows.data()];
  }
  EXPECT_EQ(drawn[0] + drawn[2], 400);
  EXPECT_NEAR(drawn[2], 300, 30);

  controller->bGenenteMinDis = 1;  // so that standing on it spawns nothing
  // 41 s widen the window by two rows, and 999 s by no more than five, although the table has 11.
  area->OnUpdata(1, area->MyPos(), 41);
  EXPECT_EQ(area->CountCurrentAreaRefreshWeightsRange(1), Vec2Int(0, 6));
  area->OnUpdata(1, area->MyPos(), 999);
  EXPECT_EQ(area->CountCurrentAreaRefreshWeightsRange(1), Vec2Int(0, 9));
  area->MainRoleLeaveCurrentPattarn();
  EXPECT_EQ(area->CountCurrentAreaRefreshWeightsRange(1), Vec2Int(0, 4));
}

TEST_F(ManagerBox, AWindowOfAnyAuthoredWidthOpensAtMostTheWholeTable) {
  constexpr int kWidest = std::numeric_limits<int>::max();
  // The first case adds 30 / 20, so one row, to the largest int; the second asks for 30 / 1e-30 =
  // 3e31 rows, which no int holds; the third does both. Each must stop at the table's 11 rows
  // instead of wrapping round.
  const struct {
    int base, most;
    float seconds;
  } cases[] = {{kWidest, 5, 20}, {3, kWidest, 1e-30f}, {kWidest, kWidest, 1e-30f}};
  controller->bGenenteMinDis = 1;  // so that standing on it spawns nothing
  for (const auto& [base, most, seconds] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", base, most, seconds));
    const auto area = stage
                          .Spawn(fmt::format("components: {{EnemyGeneratePattarn: {{initWeigthsRange: {}, "
                                             "AddWeigthsMax: {}, validWeigthsAddTimeLen: {}}}}}",
                                             base, most, seconds))
                          ->Find<EnemyGeneratePattarn>();
    area->kAllEnemyCombinationUnits.resize(11, {.Weights = 1});
    area->OnUpdata(1, area->MyPos(), 30);

    EXPECT_EQ(area->CountCurrentAreaRefreshWeightsRange(1), Vec2Int(0, 11));
  }

  // The controller's first pass hands an area a stay of -1 s, which closes no row, however short the time per row.
  const auto area =
      stage.Spawn("components: {EnemyGeneratePattarn: {validWeigthsAddTimeLen: 1e-30}}")->Find<EnemyGeneratePattarn>();
  area->kAllEnemyCombinationUnits.resize(11, {.Weights = 1});
  // -1 / 1e-30 is -1e30, which must count as no rows gained.
  area->OnUpdata(1, area->MyPos(), -1);
  EXPECT_EQ(area->CountCurrentAreaRefreshWeightsRange(1), Vec2Int(0, 4));
}

}  // namespace
}  // namespace fathom
