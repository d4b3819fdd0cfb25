/*
 * Picks the text to show after enemies are eaten, from two lists registered with the schema. A
 * group's size selects the row with the largest threshold that it reaches, while a special tip is
 * drawn at random.
 */
#include "enemies/state/EnemyShowMessageUnit.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace fathom {

void EthnicGroupBeEatenUpUnit::Describe(Schema<EthnicGroupBeEatenUpUnit>& schema) {
  schema.Field("EthnicGroupNum", &EthnicGroupBeEatenUpUnit::EthnicGroupNum).Range(0, 1000);
  schema.Field("ShowText", &EthnicGroupBeEatenUpUnit::ShowText);
}

void EnemyShowMessageUnit::Describe(Schema<EnemyShowMessageUnit>& schema) {
  schema.Field("enemyShowMessageUnitList", &EnemyShowMessageUnit::enemyShowMessageUnitList);
  schema.Field("specialEnemyEatenTipMessageList", &EnemyShowMessageUnit::specialEnemyEatenTipMessageList);
}

const EthnicGroupBeEatenUpUnit* EnemyShowMessageUnit::GetEthnicGroupBeEatenByNum(int groupSize) const {
  const auto& rows = enemyShowMessageUnitList;
  if (rows.empty()) {
    Log::Warning("没有族群被吃光了配置");
    return nullptr;
  }
  // Besides turning away small groups, this makes sure that the search below finds a row, since
  // its result is dereferenced unchecked.
  if (groupSize < rows.front().EthnicGroupNum) return nullptr;
  // Searching from the back gives the largest threshold reached: with rows 3, 5 and 10, a group of
  // 7 gets row 5. The pointer leads into the list, so it lasts only until the list changes.
  return &*std::find_if(rows.rbegin(), rows.rend(), [&](const auto& row) { return row.EthnicGroupNum <= groupSize; });
}

std::string EnemyShowMessageUnit::GetspecialEnemyEatenTipMessage() const {
  const auto& tips = specialEnemyEatenTipMessageList;
  return tips.empty() ? std::string() : Random::Pick(tips);
}

}  // namespace fathom
