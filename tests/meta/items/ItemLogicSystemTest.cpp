/*
 * Checks that the views of ItemLogicSystem stay in step with the items in the save. Boot spawns
 * the save services and the item system and only then loads, so the load finds the views it has to
 * bind. A test can restart the stage and boot again to see what was kept.
 */
#include "meta/items/ItemLogicSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/SaveServices.h"

namespace fathom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Items : public testing::Test {
 protected:
  Items() { Boot(); }

  void Boot() {
    SaveLoadData& save = SpawnSaveServices(stage);
    items = stage.Spawn("components: {ItemLogicSystem: !include tables/items}")->Find<ItemLogicSystem>();
    save.LoadGameSaveData();
  }

  // Throws when there is no list at all, which keeps that case apart from an empty one.
  static std::vector<int> Ids(const std::optional<ItemLogicSystem::Views>& views) {
    std::vector<int> ids;
    for (const auto& view : views.value()) ids.push_back(view->ItemParameter->itemSID);
    return ids;
  }

  Stage stage;
  Ref<ItemLogicSystem> items;
};

TEST_F(Items, ViewsFollowTheBag) {
  // The result follows the order of the request and leaves out the unknown 7, while the query by
  // type below gives ascending ids.
  EXPECT_THAT(Ids(items->BatchAddItems({{103, 2}, {7, 1}, {101, 3}, {102, 1}})), ElementsAre(103, 101, 102));
  EXPECT_EQ(stage.log.TakeErrors("物品配置中没有此物品:7"), 1);
  EXPECT_THAT(Ids(items->GetPointTypeSaveDateAllItem(RES_ITEM_TYPE::MATERIAL)), ElementsAre(101, 102, 103));
  EXPECT_FALSE(items->GetPointTypeSaveDateAllItem(RES_ITEM_TYPE::INVALID));

  EXPECT_EQ(items->CutAnItemNum(101, 1)->ItemNum(), 2);
  // Cutting the last 2 ends the stack, so its view no longer has a save entry.
  EXPECT_FALSE(items->CutAnItemNum(103, 2)->ItemSave);
  items->BatchDeleteItems({102});
  EXPECT_THAT(Ids(items->GetSaveDateAllItem()), ElementsAre(101));
  EXPECT_EQ(items->GetAllSaveItems()->size(), 1u);
}

TEST_F(Items, ARestartBindsWhatWasSavedAndKeepsUnknownStacks) {
  items->AddAnItem(105, 4);
  // 9999 is not in the item table: after the restart it has no view, yet its count survives in the
  // save.
  items->AddItem(9999, 1);

  stage.Restart();
  Boot();

  EXPECT_THAT(Ids(items->GetSaveDateAllItem()), ElementsAre(105));
  EXPECT_EQ(items->FindItemRunningInfo(105)->ItemNum(), 4);
  EXPECT_EQ(items->GetItemNum(9999), 1);
}

TEST_F(Items, NothingLooksOwnedAfterTheSaveIsCleared) {
  items->AllItemNineNineNine(5);
  SaveLoadData::kInstance()->ClearGameSaveData();
  EXPECT_THAT(Ids(items->GetSaveDateAllItem()), IsEmpty());
}

}  // namespace
}  // namespace fathom
