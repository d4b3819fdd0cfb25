#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

namespace fathom {

FATHOM_ENUM(FORMULAREVISE_TARGET_TYPE, Revise_Role, Revise_Affix);
FATHOM_ENUM(AREVISE_FUN_TYPE, FUN_WEIGHTS_ADD, FUN_WEIGHTS_CUT, FUN_WEIGHTS_COVER, FUN_ITEM_REMOVE);

/// How likely an egg is to hatch one fish.
struct MainPalyerWeightData {
  static void Describe(Schema<MainPalyerWeightData>& schema);

  int PlayerID = 10001;
  int PalyerWeight = 10;
};

/// How likely that fish is to have one additional affix.
struct MainPalyerAdditionAffixWeightData {
  static void Describe(Schema<MainPalyerAdditionAffixWeightData>& schema);

  int AdditionAffixID = 10001;
  int AdditionAffixWeight = 10;
};

/// An ingredient, or something offered as one.
struct FormulaGoodsUnit {
  static void Describe(Schema<FormulaGoodsUnit>& schema);

  bool IfCouldMatch(const FormulaGoodsUnit& other) const { return other.GoodsSID == GoodsSID; }

  int GoodsSID = 0;
};

/// One change to the weight of a fish or of an affix.
struct ReviseResultUnit {
  static void Describe(Schema<ReviseResultUnit>& schema);

  FORMULAREVISE_TARGET_TYPE reviseType = FORMULAREVISE_TARGET_TYPE::Revise_Role;
  int reviseTargetSID = 0;
  AREVISE_FUN_TYPE funType = AREVISE_FUN_TYPE::FUN_WEIGHTS_ADD;
  int funWeightsChangeValue = 0;
};

/// A formula: the goods that it takes, and the changes that it makes.
struct FormulaReviseUnit {
  static void Describe(Schema<FormulaReviseUnit>& schema);

  bool IfValid(int count) const { return std::ssize(formulaGoodsUnits) == count; }
  /// A match takes its ingredients out of the goods. One entry may serve two ingredients that are alike.
  bool IfFormulaCouldMatch(std::vector<FormulaGoodsUnit>& goods) const;

  std::string FormulaComent;
  int FormulaSID = 0;
  std::vector<FormulaGoodsUnit> formulaGoodsUnits;
  std::vector<ReviseResultUnit> reviseResultUnits;
};

/// Formulas with the same number of ingredients.
struct FormulaStageUnit {
  static void Describe(Schema<FormulaStageUnit>& schema);

  const FormulaReviseUnit* FindFormulaReviseUnitBySID(int sid) const;

  std::string formulaStageComent;
  int formulaConstituteNum = 0;
  std::vector<FormulaReviseUnit> kFormulaReviseUnitList;
};

/// An egg's formulas, by which offered goods would tilt what it hatches. The longest formulas have first pick of the
/// goods. No screen offers any yet.
class FormulMatchManage : public Component {
 public:
  using Formulas = std::vector<const FormulaReviseUnit*>;

  static void Describe(Schema<FormulMatchManage>& schema);

  /// Uses the goods up, and changes the two lists by the formulas that they make.
  void StartReviseFinalSelectUnits(std::vector<MainPalyerWeightData>& fish,
                                   std::vector<MainPalyerAdditionAffixWeightData>& affixes,
                                   std::vector<FormulaGoodsUnit>& goods);
  /// Uses the goods up, and gives the changes with their conflicts settled.
  const std::vector<ReviseResultUnit>& GetFinalReviseResult(std::vector<FormulaGoodsUnit>& goods);

  const Formulas* GetFormulaReviseUnitList(int count) const;
  const FormulaReviseUnit* FindFormulaReviseUnit(int count, int sid) const;

 private:
  void OnCreated() override { OnInitFormulaReviseUnit(); }

  void OnInitFormulaReviseUnit();
  void SortOutFinalReviseResultList();

  bool bUseFormulMatch = false;
  std::vector<FormulaStageUnit> kAllFormulaReviseUnitList;

  std::map<int, Formulas> kFormulaReviseUnitDic;  // the valid ones, by their number of ingredients
  std::vector<ReviseResultUnit> finalReviseResultList;
};

}  // namespace fathom
