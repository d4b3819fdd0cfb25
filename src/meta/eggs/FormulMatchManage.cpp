/*
 * Tilts the weights of an egg's fish and affixes by the formulas that the offered goods make up.
 * On creation, the valid formulas are indexed by their number of ingredients.
 * StartReviseFinalSelectUnits then has them matched from the longest to the shortest, and each
 * match takes its goods away from the formulas tried later. The changes are gathered in
 * finalReviseResultList, merged in pairs, and applied in order to the caller's lists. The index
 * holds pointers into the authored list, which must therefore stay unchanged.
 */
#include "meta/eggs/FormulMatchManage.h"

#include <algorithm>
#include <set>

#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {
namespace {

using enum AREVISE_FUN_TYPE;

/// Settles two changes to one target in the earlier of them. False when both are to stay.
/// Overwriting beats everything else, and adding or cutting beats removing.
bool Absorb(ReviseResultUnit& earlier, const ReviseResultUnit& later) {
  if (earlier.funType == FUN_WEIGHTS_COVER) {
    if (later.funType == FUN_WEIGHTS_COVER) {
      // Of two overwrites the larger wins: 20 and 35 leave 35.
      earlier.funWeightsChangeValue = std::max(earlier.funWeightsChangeValue, later.funWeightsChangeValue);
    }
    return true;
  }
  // The earlier change is an add, a cut or a removal here, and a later removal alters none of
  // them: ADD 5 followed by a removal stays ADD 5.
  if (later.funType == FUN_ITEM_REMOVE) return true;
  // Adds and cuts stand side by side: ADD 5 and CUT 3 both stay, and come to +2.
  if (later.funType != FUN_WEIGHTS_COVER && earlier.funType != FUN_ITEM_REMOVE) return false;
  // What is left is an overwrite after anything else, or an add or cut after a removal. The later
  // change takes over the earlier one's place in the list, so a removal followed by CUT 3 becomes
  // CUT 3.
  earlier.funType = later.funType;
  earlier.funWeightsChangeValue = later.funWeightsChangeValue;
  return true;
}

template <class Row>
void Apply(const ReviseResultUnit& change, std::vector<Row>& rows, int Row::*id, int Row::*weight) {
  const auto row = std::ranges::find(rows, change.reviseTargetSID, id);
  // A formula may name a fish or an affix that isn't in the list; that change then has no effect.
  if (row == rows.end()) return;
  switch (change.funType) {
    case FUN_WEIGHTS_ADD: (*row).*weight += change.funWeightsChangeValue; break;
    case FUN_WEIGHTS_CUT: (*row).*weight -= change.funWeightsChangeValue; break;
    case FUN_WEIGHTS_COVER: (*row).*weight = change.funWeightsChangeValue; break;
    // The erase invalidates the iterator, so nothing may use it after this.
    case FUN_ITEM_REMOVE: rows.erase(row); break;
  }
}

}  // namespace

FATHOM_REGISTER(FormulMatchManage);

void MainPalyerWeightData::Describe(Schema<MainPalyerWeightData>& schema) {
  schema.Field("PlayerID", &MainPalyerWeightData::PlayerID);
  schema.Field("PalyerWeight", &MainPalyerWeightData::PalyerWeight);
}

void MainPalyerAdditionAffixWeightData::Describe(Schema<MainPalyerAdditionAffixWeightData>& schema) {
  schema.Field("AdditionAffixID", &MainPalyerAdditionAffixWeightData::AdditionAffixID);
  schema.Field("AdditionAffixWeight", &MainPalyerAdditionAffixWeightData::AdditionAffixWeight);
}

void FormulaGoodsUnit::Describe(Schema<FormulaGoodsUnit>& schema) {
  schema.Field("GoodsSID", &FormulaGoodsUnit::GoodsSID);
}

void ReviseResultUnit::Describe(Schema<ReviseResultUnit>& schema) {
  schema.Field("reviseType", &ReviseResultUnit::reviseType);
  schema.Field("reviseTargetSID", &ReviseResultUnit::reviseTargetSID);
  schema.Field("funType", &ReviseResultUnit::funType);
  schema.Field("funWeightsChangeValue", &ReviseResultUnit::funWeightsChangeValue);
}

void FormulaReviseUnit::Describe(Schema<FormulaReviseUnit>& schema) {
  schema.Field("FormulaComent", &FormulaReviseUnit::FormulaComent);
  schema.Field("FormulaSID", &FormulaReviseUnit::FormulaSID);
  schema.Field("formulaGoodsUnits", &FormulaReviseUnit::formulaGoodsUnits);
  schema.Field("reviseResultUnits", &FormulaReviseUnit::reviseResultUnits);
}

void FormulaStageUnit::Describe(Schema<FormulaStageUnit>& schema) {
  schema.Field("formulaStageComent", &FormulaStageUnit::formulaStageComent);
  schema.Field("formulaConstituteNum", &FormulaStageUnit::formulaConstituteNum);
  schema.Field("kFormulaReviseUnitList", &FormulaStageUnit::kFormulaReviseUnitList);
}

void FormulMatchManage::Describe(Schema<FormulMatchManage>& schema) {
  schema.Field("bUseFormulMatch", &FormulMatchManage::bUseFormulMatch);
  schema.Field("kAllFormulaReviseUnitList", &FormulMatchManage::kAllFormulaReviseUnitList);
}

bool FormulaReviseUnit::IfFormulaCouldMatch(std::vector<FormulaGoodsUnit>& goods) const {
  // An empty offer matches nothing, not even a formula without ingredients.
  if (goods.empty() || goods.size() < formulaGoodsUnits.size()) return false;

  std::set<std::ptrdiff_t, std::greater<>> taken;  // last first, so that erasing one doesn't move the rest
  for (const FormulaGoodsUnit& ingredient : formulaGoodsUnits) {
    const auto match = std::ranges::find_if(goods, [&](const auto& entry) { return ingredient.IfCouldMatch(entry); });
    if (match == goods.end()) return false;
    taken.insert(match - goods.begin());
  }
  // Goods are taken only once every ingredient has been found, so a failed match leaves them
  // whole. With goods 1, 2, 3 and a formula of 1 and 3, places 2 and 0 are erased in that order,
  // which leaves good 2.
  for (const std::ptrdiff_t place : taken) goods.erase(goods.begin() + place);
  return true;
}

const FormulaReviseUnit* FormulaStageUnit::FindFormulaReviseUnitBySID(int sid) const {
  const auto found = std::ranges::find(kFormulaReviseUnitList, sid, &FormulaReviseUnit::FormulaSID);
  return found != kFormulaReviseUnitList.end() ? &*found : nullptr;
}

void FormulMatchManage::OnInitFormulaReviseUnit() {
  for (const FormulaStageUnit& group : kAllFormulaReviseUnitList) {
    for (const FormulaReviseUnit& formula : group.kFormulaReviseUnitList) {
      if (formula.IfValid(group.formulaConstituteNum)) {
        // Groups with the same number share one entry, in authored order. Running this a second
        // time would list every formula twice.
        kFormulaReviseUnitDic[group.formulaConstituteNum].push_back(&formula);
      } else {
        Log::Error("{},该配方无效：{}", group.formulaStageComent, formula.FormulaSID);
      }
    }
  }
}

const FormulMatchManage::Formulas* FormulMatchManage::GetFormulaReviseUnitList(int count) const {
  const auto found = kFormulaReviseUnitDic.find(count);
  return found != kFormulaReviseUnitDic.end() ? &found->second : nullptr;
}

const FormulaReviseUnit* FormulMatchManage::FindFormulaReviseUnit(int count, int sid) const {
  const Formulas* group = GetFormulaReviseUnitList(count);
  if (!group) return nullptr;
  // The group holds pointers, and the projection reads FormulaSID through them. That is why the
  // result is the element itself and not its address.
  const auto found = std::ranges::find(*group, sid, &FormulaReviseUnit::FormulaSID);
  return found != group->end() ? *found : nullptr;
}

const std::vector<ReviseResultUnit>& FormulMatchManage::GetFinalReviseResult(std::vector<FormulaGoodsUnit>& goods) {
  finalReviseResultList.clear();
  // The count isn't lowered as goods are used up; a formula that has become too long fails in
  // IfFormulaCouldMatch. With goods 1, 2, 3, the formula 1+2 leaves only 3, so 2+3 fails and a
  // formula of 3 alone still matches. Each indexed formula is tried once per call.
  for (int count = static_cast<int>(goods.size()); count > 0; --count) {
    const Formulas* group = GetFormulaReviseUnitList(count);
    if (!group) continue;
    for (const FormulaReviseUnit* formula : *group) {
      if (!formula->IfFormulaCouldMatch(goods)) continue;
      std::ranges::copy(formula->reviseResultUnits, std::back_inserter(finalReviseResultList));
    }
  }
  SortOutFinalReviseResultList();
  // The caller gets a reference to the member, whose contents the next call replaces.
  return finalReviseResultList;
}

void FormulMatchManage::SortOutFinalReviseResultList() {
  std::vector<ReviseResultUnit>& changes = finalReviseResultList;
  for (std::ptrdiff_t j = 0; j < std::ssize(changes); ++j) {
    // Going from the back, an erase moves only entries that have already been compared with entry
    // j, so none is skipped.
    for (std::ptrdiff_t k = std::ssize(changes) - 1; k > j; --k) {
      if (changes[k].reviseTargetSID != changes[j].reviseTargetSID) continue;
      if (Absorb(changes[j], changes[k])) changes.erase(changes.begin() + k);
    }
  }
}

void FormulMatchManage::StartReviseFinalSelectUnits(std::vector<MainPalyerWeightData>& fish,
                                                    std::vector<MainPalyerAdditionAffixWeightData>& affixes,
                                                    std::vector<FormulaGoodsUnit>& goods) {
  // This test and the next come before any matching, so the goods stay untouched when the method
  // returns early.
  if (!bUseFormulMatch || kFormulaReviseUnitDic.empty()) return;
  if (fish.empty()) return Log::Error("鱼的列表都没有，修正啥子嘛修正！！！");

  using Affix = MainPalyerAdditionAffixWeightData;
  for (const ReviseResultUnit& change : GetFinalReviseResult(goods)) {
    if (change.reviseType == FORMULAREVISE_TARGET_TYPE::Revise_Role) {
      Apply(change, fish, &MainPalyerWeightData::PlayerID, &MainPalyerWeightData::PalyerWeight);
    } else {
      Apply(change, affixes, &Affix::AdditionAffixID, &Affix::AdditionAffixWeight);
    }
  }
}

}  // namespace fathom
