/*
 * Checks how FormulMatchManage matches egg formulas against a list of goods and revises the
 * weights of fish and affixes. SpawnFormulas wraps the formula groups of a test in a component,
 * and StartReviseFinalSelectUnits then changes all three lists in place. The tests therefore read
 * the result from the lists they passed in.
 */
#include "meta/eggs/FormulMatchManage.h"

#include <gtest/gtest.h>

#include "support/Stage.h"

namespace fathom {
namespace {

using Goods = std::vector<FormulaGoodsUnit>;

FormulMatchManage& SpawnFormulas(Stage& stage, const std::string& groups) {
  const std::string fields = "{bUseFormulMatch: true, kAllFormulaReviseUnitList: [" + groups + "]}";
  return *stage.Spawn("components: {FormulMatchManage: " + fields + "}")->Find<FormulMatchManage>();
}

// The pair group is listed last but goes first and uses one 7 and the 9, raising the fish from 10
// to 15. Were the single formulas first, the 9 would have added 100. The 7 that is left then
// removes the affix. Formula 5 names one ingredient in a group of two, so it is reported and not
// used.
TEST(EggFormulas, LongerFormulasPickFirstAndUseTheirGoodsUp) {
  Stage stage;
  FormulMatchManage& formulas = SpawnFormulas(stage, R"(
      {formulaConstituteNum: 1, kFormulaReviseUnitList: [
        {formulaGoodsUnits: [{GoodsSID: 9}], reviseResultUnits: [{reviseTargetSID: 1, funWeightsChangeValue: 100}]},
        {formulaGoodsUnits: [{GoodsSID: 7}],
         reviseResultUnits: [{reviseType: Revise_Affix, reviseTargetSID: 2, funType: FUN_ITEM_REMOVE}]}]},
      {formulaStageComent: pairs, formulaConstituteNum: 2, kFormulaReviseUnitList: [
        {FormulaSID: 5, formulaGoodsUnits: [{GoodsSID: 7}]},
        {formulaGoodsUnits: [{GoodsSID: 7}, {GoodsSID: 9}],
         reviseResultUnits: [{reviseTargetSID: 1, funWeightsChangeValue: 5}]}]})");
  std::vector<MainPalyerWeightData> fish{{1, 10}};
  std::vector<MainPalyerAdditionAffixWeightData> affixes{{2, 10}};
  Goods goods{{7}, {7}, {9}};

  formulas.StartReviseFinalSelectUnits(fish, affixes, goods);

  EXPECT_EQ(stage.log.TakeErrors("pairs,该配方无效：5"), 1);
  EXPECT_EQ(fish[0].PalyerWeight, 15);
  EXPECT_TRUE(affixes.empty());
  EXPECT_TRUE(goods.empty());
}

TEST(EggFormulas, OneEntryServesTwoIngredientsThatAreAlike) {
  FormulaReviseUnit formula;
  formula.formulaGoodsUnits = {{7}, {7}};
  Goods goods{{7}, {9}};

  EXPECT_TRUE(formula.IfFormulaCouldMatch(goods));
  // The single 7 satisfied both ingredients and was taken once; the 9 was not touched.
  ASSERT_EQ(goods.size(), 1u);
  EXPECT_EQ(goods[0].GoodsSID, 9);
}

TEST(EggFormulas, TwoChangesToOneWeightAreSettled) {
  constexpr int kRemoved = -1;
  const struct {
    const char* first;   // by 3
    const char* second;  // by 4
    int weight;          // from 10
  } cases[] = {{"WEIGHTS_ADD", "WEIGHTS_CUT", 9},       {"WEIGHTS_ADD", "WEIGHTS_COVER", 4},
               {"WEIGHTS_COVER", "WEIGHTS_ADD", 3},     {"WEIGHTS_COVER", "WEIGHTS_COVER", 4},
               {"WEIGHTS_CUT", "ITEM_REMOVE", 7},       {"ITEM_REMOVE", "WEIGHTS_ADD", 14},
               {"ITEM_REMOVE", "ITEM_REMOVE", kRemoved}};
  Stage stage;
  for (const auto& [first, second, weight] : cases) {
    FormulMatchManage& formulas = SpawnFormulas(
        stage, fmt::format("{{formulaConstituteNum: 1, kFormulaReviseUnitList: [{{formulaGoodsUnits: [{{}}], "
                           "reviseResultUnits: [{{funType: FUN_{}, funWeightsChangeValue: 3}}, "
                           "{{funType: FUN_{}, funWeightsChangeValue: 4}}]}}]}}",
                           first, second));
    std::vector<MainPalyerWeightData> fish{{0, 10}};
    std::vector<MainPalyerAdditionAffixWeightData> affixes;
    // One default entry matches the formula's empty ingredient, and the fish has SID 0 because the
    // results name no target.
    Goods goods(1);

    formulas.StartReviseFinalSelectUnits(fish, affixes, goods);

    EXPECT_EQ(fish.empty() ? kRemoved : fish[0].PalyerWeight, weight) << first << " then " << second;
  }
}

}  // namespace
}  // namespace fathom
