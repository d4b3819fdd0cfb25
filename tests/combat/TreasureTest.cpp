/*
 * Checks how treasure boxes are placed on a spawner's points, how a drop rule draws its rows, and
 * how drops are tallied and banked. PlaceBoxes builds a spawner in YAML and sends the event that
 * the player's fish has loaded, then hands back the spawner's box list. The drop tests drive the
 * manager through the game's events and read its tallies directly, so they cover the same route
 * that deaths, opened boxes and money changes take.
 */
#include <gtest/gtest.h>

#include "app/events/DropEvents.h"
#include "app/events/MainRoleEvents.h"
#include "combat/drops/DropItemsManager.h"
#include "combat/treasure/TreasureBoxCreate.h"
#include "combat/treasure/TreasureBoxObjectBase.h"
#include "support/SaveServices.h"

namespace fathom {
namespace {

/// The boxes of a spawner with that many points, which lie at x = 0, 1, 2 and so on.
std::vector<Ref<TreasureBoxObjectBase>> PlaceBoxes(Stage& stage, int points, std::string_view fields) {
  stage.Write("templates/box", "components: {TreasureBoxObjectBase: {}}");
  std::string yaml = fmt::format(
      "components: {{TreasureBoxCreate: {{treasureBoxPrifabs: [templates/box], rangePosBoxUnits: [{{Weights: 1}}], "
      "{}}}}}\nchildren:",
      fields);
  for (int i = 0; i < points; ++i) yaml += fmt::format("\n  Point{0}: {{position: [{0}, 0, 0]}}", i);
  const auto spawner = stage.Spawn(yaml)->Find<TreasureBoxCreate>();
  // The spawner must exist before this event is sent. The list is read straight afterwards,
  // without stepping a frame.
  EventManager::Call(E_MainRoleFishLoadFinish{});
  return spawner->AllTreasureBoxs;
}

TEST(Treasure, ASpawnerFillsItsShareOfThePoints) {
  const struct {
    int points;
    const char* fields;
    size_t boxes;
  } cases[] = {
      {20, "", 2}, {25, "", 3}, {10, "fixPosBoxUnits: [{}]", 2}, {3, "rangeBoxCreatePer: 1, fixPosBoxUnits: [{}]", 3}};
  for (const auto& [points, fields, boxes] : cases) {
    // A new stage for each case keeps an earlier spawner from hearing the event again.
    Stage stage;
    EXPECT_EQ(PlaceBoxes(stage, points, fields).size(), boxes) << points << " " << fields;
  }
}

TEST(Treasure, FixedBoxesCountAmongTheFreePointsAndBadRowsAreSkipped) {
  Stage stage;
  const auto boxes =
      PlaceBoxes(stage, 3, "rangeBoxCreatePer: 0, fixPosBoxUnits: [{}, {BoxIndex: 4}, {Posindex: 2}, {}]");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1]->MyPos().x, 1);
  EXPECT_TRUE(boxes[1]->GetObject().IsActive());
  EXPECT_EQ(stage.log.TakeErrors("没有对应index的"), 2);
}

TEST(Treasure, ARuleDrawsByWeight) {
  Stage stage;
  // One or two draws are equally likely, and 50 has weight 0, so 4000 rounds average 6000 draws.
  // Weights 0, 1 and 3 split them into 0, 1500 and 4500. The tolerances are over three standard
  // deviations, which are about 34 and 41.
  const DropRuleUnit rule{{{1, 1}, {2, 1}, {50, 0}}, {{"", 0, 1, 0}, {"", 1, 1, 1}, {"", 2, 1, 3}}};
  int drawn[3] = {};
  for (int i = 0; i < 4000; ++i) {
    for (const DropItemParameter* row : rule.GetFinalDropResult()) ++drawn[row->ItemIniID];
  }
  EXPECT_EQ(drawn[0], 0);
  EXPECT_NEAR(drawn[1], 1500, 120);
  EXPECT_NEAR(drawn[2], 4500, 160);
}

class Drops : public testing::Test {
 protected:
  Stage stage;
  Ref<DropItemsManager> drops =
      stage.Spawn("components: {DropItemsManager: !include tables/drops}")->Find<DropItemsManager>();
};

TEST_F(Drops, TalliesBeginWithTheirFirstDropKeepOrderAndSaturate) {
  constexpr int kMost = std::numeric_limits<int>::max();
  EventManager::Call(E_EnemyDeathOnDropItem{{{1, 5}, {104, kMost}, {55, 1}, {101, 1}}});
  EventManager::Call(E_OpenTreasureBoxDropItem{{{1, 3}, {104, 1}}});
  EventManager::Call(E_AddLGMoney{.LMoney = -4, .GMoney = 100});

  // Gold is 5 + 3 + 100. The negative crystal amount starts no tally, so that pointer stays null.
  EXPECT_EQ(drops->DropItem_Get_Gold->dropItemNum, 108);
  EXPECT_FALSE(drops->DropItem_Get_Longjing);
  ASSERT_EQ(drops->PlayerGetDropItemDic.size(), 2u);
  // Item 104 dropped before 101 and keeps first place. One more on top of the largest int leaves
  // it there instead of overflowing.
  EXPECT_EQ(drops->PlayerGetDropItemDic.At(0).second.dropItemNum, kMost);
}

TEST_F(Drops, TheCrystalCountFollowsWhatARevivalSpends) {
  EventManager::Call(E_EnemyDeathOnDropItem{{{2, 5}}});
  drops->DropItem_Get_Longjing->dropItemNum -= 3;
  EXPECT_EQ(drops->DropItem_Get_Longjing_Num(), 2);
}

TEST_F(Drops, MultiplyingBankedGoldPaysOnlyTheGain) {
  SpawnSaveServices(stage).LoadGameSaveData();
  const int before = SaveLoadData::LiveSave()->PlayerGoldsNum();
  EventManager::Call(E_EnemyDeathOnDropItem{{{1, 7}}});

  drops->AddDropItemToOutsideBagPack();
  drops->GoldNumDoubled(1.5f);

  // 7 times 1.5 is 10.5, rounded to 11. Since 7 were banked already, only 4 more are paid; paying
  // the full amount again would add 18 to the save.
  EXPECT_EQ(drops->DropItem_Get_Gold->dropItemNum, 11);
  EXPECT_EQ(SaveLoadData::LiveSave()->PlayerGoldsNum(), before + 11);
}

}  // namespace
}  // namespace fathom
