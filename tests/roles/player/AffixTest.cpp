/*
 * Applies bonus entries to the player and checks their effect on rank, stats and model, then tries
 * mistakes in neighbouring tables and maps. SpawnAffixes builds the managers together because
 * enabling an entry reaches into the level and value systems, which the tests read back through
 * KInstance. Enabling changes those systems, whereas the inquiries compute an answer from a list
 * of ids. Bad input is expected to be logged and answered with a fallback.
 */
#include <gtest/gtest.h>

#include "roles/growth/RoleLevelManager.h"
#include "roles/player/MainRoleAffixManager.h"
#include "roles/player/MainRoleManager.h"
#include "roles/player/MapLogicUnit.h"
#include "roles/stats/ValueLogicSystem.h"
#include "support/Stage.h"

namespace fathom {
namespace {

MainRoleAffixManager& SpawnAffixes(Stage& stage, bool on) {
  // The entries cover a level bonus, an extra slot, a stat bonus and an invalid type. Two of them
  // share the value 2.9, which shows where fractions are dropped and where they are kept.
  stage.Write("templates/affixes", R"(
    components:
      ValueLogicSystem: {}
      RoleLevelManager: !include tables/ranks
      MainRoleManager:
        AllMainRolePrifabs: [templates/fish/kun]
        kMainRoleModelUnitList:
          - MainRoleModelUnitSID: 1
            mainRoleModelChangeUnits:
              - {MainRoleModelChangeType: Head_Eye_Model, MainRoleModelChangeTargetID: 5}
              - {MainRoleModelChangeType: Whole_Color, MainRoleModelChangeTargetID: 6}
          - MainRoleModelUnitSID: 2
            mainRoleModelChangeUnits: [{MainRoleModelChangeType: Whole_Color, MainRoleModelChangeTargetID: 7}]
      MainRoleAffixManager:
        kAllAdditionAffixUnitList:
          - {AdditionAffixID: 1, AdditionAffixType: ADDITIONAFFIX_LVUP, AdditionAffixFunUID: 9,
             ifCanInfluenceMainRoleModel: true, InfluenceMainRoleModelUnitSID: 1}
          - {AdditionAffixID: 2, AdditionAffixType: ADDITIONAFFIX_EXTRAAFFIX,
             ifCanInfluenceMainRoleModel: true, InfluenceMainRoleModelUnitSID: 2}
          - {AdditionAffixID: 3, AdditionAffixType: ADDITIONAFFIX_STBAP, AdditionAffixFunUID: 9}
          - {AdditionAffixID: 4, AdditionAffixType: ADDITIONAFFIX_INVALID}
        kSpecialAdditionAffixFunUnitList: [{AdditionAffixFunUID: 9, theValue: 2.9}])");
  stage.Spawn(
      fmt::format("base: templates/affixes\ncomponents:\n  MainRoleAffixManager:\n    bUseAdditionAffixFun: {}", on));
  return *MainRoleAffixManager::KInstance();
}

TEST(Affixes, EachOccurrenceTakesEffect) {
  Stage stage;
  MainRoleAffixManager& affixes = SpawnAffixes(stage, true);

  // Entry 3 comes twice and has to count twice. Entry 4 has an invalid type and 5 doesn't exist;
  // each leaves one error and doesn't undo the others.
  for (const int id : {1, 2, 3, 3, 4, 5}) affixes.EnableMainRoleAdditionAffixUnit(id);

  // A level bonus of 2.9 gives two whole levels, from 1 to 3.
  EXPECT_EQ(RoleLevelManager::KInstance()->CurrentRankLimitLevel(), 3);
  // A stat keeps its fraction: 2.9 + 2.9.
  EXPECT_FLOAT_EQ(ValueLogicSystem::KInstance()->STBAP, 5.8f);
  EXPECT_EQ(stage.log.TakeErrors("ADDITIONAFFIX_INVALID"), 1);
  EXPECT_EQ(stage.log.TakeErrors("没有此加成条目：5"), 1);
  // Starts at level 1 and adds 2 for each of the two occurrences of entry 1. The value is cut
  // before adding, as 2 * 2.9 = 5.8 would otherwise lead to 6. Entry 3 is no level bonus and adds
  // nothing.
  EXPECT_EQ(affixes.InquireIfAddMainRoleLV({1, 3, 1}), 5);
  EXPECT_EQ(affixes.InquireIfExtraAdditionAffixSlot(2), 1);
  EXPECT_EQ(affixes.InquireIfExtraAdditionAffixSlot(3), 0);
  // Entry 1 asks for head 5 and colour 6, and entry 2 then replaces the colour with 7. What a
  // later entry doesn't mention is kept.
  EXPECT_EQ(affixes.IfNeedChangeMainRoleModel({1, 2}), (MainRoleModelChangeTargetParameter{5, 7}));
  EXPECT_FALSE(affixes.IfNeedChangeMainRoleModel({3}));
}

TEST(Affixes, SwitchedOffTheyDoNothing) {
  Stage stage;
  MainRoleAffixManager& affixes = SpawnAffixes(stage, false);

  affixes.EnableMainRoleAdditionAffixUnit(1);

  EXPECT_EQ(RoleLevelManager::KInstance()->MainRoleRank(), 0);
  // With the bonuses off the answer is the starting level, 1, not 0.
  EXPECT_EQ(affixes.InquireIfAddMainRoleLV({1}), 1);
  EXPECT_FALSE(affixes.IfNeedChangeMainRoleModel({1}));
}

TEST(MainRoleManager, ReportsMistakesInItsTables) {
  Stage stage;
  stage.Spawn(R"(
    components:
      MainRoleManager:
        AllMainRolePrifabs: [templates/fish/kun, templates/fish/kun]
        ResurrectionUnits: [{ResurrectionTimes: 1, ResurrectionExpend: 5}])");
  EXPECT_EQ(stage.log.TakeErrors("主鱼ID重复！！10001"), 1);

  EXPECT_EQ(MainRoleManager::KInstance()->GetResurrectionExpend(1), 5);
  // The other call looks up the number of the resurrection, but this one takes an index from 0.
  // The list has one entry, so index 1 is past its end and yields the fallback price.
  EXPECT_EQ(MainRoleManager::KInstance()->GetResurrectionExpendByIndex(1), 9999);
  EXPECT_EQ(stage.log.TakeErrors("复活超上限了"), 1);
}

TEST(MapLogicUnit, ReportsAMissingMapOrBirthPoint) {
  Stage stage;
  EXPECT_FALSE(MapLogicUnit::Find(MAP_TYPE::DEMON_WORLD));
  EXPECT_EQ(stage.log.TakeErrors("没有找到地图配置节点"), 1);

  stage.Spawn("{tag: MapRoot, components: {MapLogicUnit: {bornPosRootTran: .}}, children: {Only: {}}}");
  // The spawned map names no type and is found as DEMON_WORLD below, so asking for the other type
  // must fail even though a map exists.
  EXPECT_FALSE(MapLogicUnit::Find(MAP_TYPE::GOD_WORLD));
  EXPECT_EQ(stage.log.TakeErrors("没有找到对应类型的地图：GOD_WORLD"), 1);
  // The birth points are the children of the map object itself. There is one, at index 0, so index
  // 1 gives null and an error.
  EXPECT_FALSE(MapLogicUnit::Find(MAP_TYPE::DEMON_WORLD)->GetFixedBornPoint(1));
  EXPECT_EQ(stage.log.TakeErrors("使用固定生成位置错误"), 1);
}

}  // namespace
}  // namespace fathom
