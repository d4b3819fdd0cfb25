#pragma once

#include <string>
#include <vector>

namespace fathom {

template <class T>
class Schema;

/// How likely a box is to hold this many draws.
struct DropNumWeightsUnit {
  static void Describe(Schema<DropNumWeightsUnit>& schema);

  int DropNum = 0;
  int Weights = 0;
};

/// What one draw may give, and how likely that is.
struct DropItemParameter {
  static void Describe(Schema<DropItemParameter>& schema);

  std::string ItemName;  // a note for the author
  int ItemIniID = 0;     // in the drop table
  int ItemNum = 0;
  int ItemWeights = 0;
};

/// What a treasure box holds: first a number of draws is drawn, then that many things, repeats allowed.
struct DropRuleUnit {
  static void Describe(Schema<DropRuleUnit>& schema);

  int GetDropNum() const;

  /// One draw; null without rows. When nothing has any weight it gives the first.
  const DropItemParameter* GetDropResult() const;

  /// A whole box, in the order drawn. Rows without weight are never in it.
  std::vector<const DropItemParameter*> GetFinalDropResult() const;

  std::vector<DropNumWeightsUnit> kDropNumWeightsUnits;
  std::vector<DropItemParameter> kTreasureBoxDropItemUnits;
};

}  // namespace fathom
