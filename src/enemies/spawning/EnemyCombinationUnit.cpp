#include "enemies/spawning/EnemyCombinationUnit.h"

#include <limits>

#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"

namespace fathom {

void EnemyUnit::Describe(Schema<EnemyUnit>& schema) {
  schema.Field("EnemyID", &EnemyUnit::EnemyID).Names(kEnemyId);
  schema.Field("EnemyNum", &EnemyUnit::EnemyNum).Range(std::numeric_limits<int>::lowest(), 500);
}

void EnemyCombinationUnit::Describe(Schema<EnemyCombinationUnit>& schema) {
  schema.Field("EnemyCombinationIndex", &EnemyCombinationUnit::EnemyCombinationIndex);
  schema.Field("Weights", &EnemyCombinationUnit::Weights);
  schema.Field("kEnemyUnits", &EnemyCombinationUnit::kEnemyUnits);
}

}  // namespace fathom
