#pragma once

#include <functional>
#include <vector>

#include "enemies/state/EnemyTypes.h"
#include "platform/scene/Component.h"

namespace fathom {

/// What a rare variant of an enemy is worth.
struct ValueLogicOfVariationUnit {
  static void Describe(Schema<ValueLogicOfVariationUnit>& schema);

  ENEMY_VARIATION_TYPE variationType{};
  int VScore = 0;
  int VCoin = 0;
};

/// The numbers of one kind of enemy: how strong it is, and what eating it gives.
class ValueLogicOfEnemy : public Component {
 public:
  static void Describe(Schema<ValueLogicOfEnemy>& schema);

  /// The first row of that type, or null.
  const ValueLogicOfVariationUnit* GetVariationUnitByType(ENEMY_VARIATION_TYPE type) const;
  // 0 without such a row.
  int GetVariationVCoinByType(ENEMY_VARIATION_TYPE type) const;
  int GetVariationVScoreByType(ENEMY_VARIATION_TYPE type) const;

  int RLV = 1;  // its rank, from which its swallow level follows
  float EHP = 0.0f;
  float EATK = 0.0f;
  int EEXP = 0;
  int EScore = 0;
  int ECoin = 0;
  float EHeal = 0.0f;  // HP for the fish that eats it
  std::vector<ValueLogicOfVariationUnit> VariationUnitList;

  std::function<float()> HP;
  std::function<float()> ATK;
};

/// The plainest numbers of a role. No formula reads them.
class ValueLogicBase : public Component {
 public:
  static void Describe(Schema<ValueLogicBase>& schema);

  float BaseHP = 0.0f;
  float BaseATK = 0.0f;

  std::function<float()> HP;
  std::function<float()> ATK;
};

}  // namespace fathom
