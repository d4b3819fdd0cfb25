#pragma once

#include <string>
#include <vector>

namespace fathom {

template <class T>
class Schema;

/// What is shown when a whole group of at least that size has been eaten.
struct EthnicGroupBeEatenUpUnit {
  static void Describe(Schema<EthnicGroupBeEatenUpUnit>& schema);

  int EthnicGroupNum = 0;
  std::string ShowText;
};

/// The texts that go with an enemy's death.
struct EnemyShowMessageUnit {
  static void Describe(Schema<EnemyShowMessageUnit>& schema);

  /// Null for a group too small to be worth a word.
  const EthnicGroupBeEatenUpUnit* GetEthnicGroupBeEatenByNum(int groupSize) const;
  /// One of the tips at random, or an empty text when there are none.
  std::string GetspecialEnemyEatenTipMessage() const;

  std::vector<EthnicGroupBeEatenUpUnit> enemyShowMessageUnitList;  // by ascending size
  std::vector<std::string> specialEnemyEatenTipMessageList;        // for an elite or a boss
};

}  // namespace fathom
