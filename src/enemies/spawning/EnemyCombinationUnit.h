#pragma once

#include <vector>

namespace fathom {

template <class T>
class Schema;

/// So many enemies of one kind.
struct EnemyUnit {
  static void Describe(Schema<EnemyUnit>& schema);

  int EnemyID = 0;
  int EnemyNum = 0;
};

/// One row of an area's table: enemies that appear together, and how likely they are to be chosen.
struct EnemyCombinationUnit {
  static void Describe(Schema<EnemyCombinationUnit>& schema);

  int CurrentCombinationEnemyListCount() const { return static_cast<int>(kEnemyUnits.size()); }

  int EnemyCombinationIndex = 0;  // only a label
  int Weights = 0;
  std::vector<EnemyUnit> kEnemyUnits;
};

}  // namespace fathom
