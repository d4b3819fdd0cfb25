#include "enemies/spawning/EnemyCombinationUnit.h"

#include <limits>

#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"

namespace fathom {

void EnemyUnit::Describe(Schema<EnemyUnit>& schema) {
  schema.Field("EnemyID", &EnemyUnit::EnemyID).Names(kEnemyId);
  schema.Field("EnemyNum", &EnemyUnit::EnemyNum).Range(std::numeric_limits<int>::lowest(), 500);
  // Each is a whole item of a list. Without its id it would name an enemy 0, which no template is.
  if (schema.Authored() && !schema.Authored()->Find("EnemyID")) schema.Refuse({"EnemyID"}, "is missing");
}

void EnemyCombinationUnit::Describe(Schema<EnemyCombinationUnit>& schema) {
  schema.Field("EnemyCombinationIndex", &EnemyCombinationUnit::EnemyCombinationIndex);
  // A row's share of the draw: one of 0 is never drawn, and none is less.
  schema.Field("Weights", &EnemyCombinationUnit::Weights).Range(0, std::numeric_limits<int>::max());
  schema.Field("kEnemyUnits", &EnemyCombinationUnit::kEnemyUnits);
}

}  // namespace fathom
