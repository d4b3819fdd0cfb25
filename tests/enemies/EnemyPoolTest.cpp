#include <gtest/gtest.h>

#include <map>

#include "enemies/spawning/EnemyManager.h"
#include "support/Stage.h"

namespace fathom {
namespace {

// Content that lists a kind twice is refused where it does; a list set in code is checked when the pool starts.
TEST(EnemyPool, MakesTheListedNumberOfCopiesAndReportsEntriesThatCannotCount) {
  Stage stage;
  const Ref<Object> pool = stage.Spawn(R"(
    active: false
    children: {EnemySection: {}}
    components:
      EnemyManager:
        ObjectStuffNum: 2
        ObjectStuffNumByID: [{EnemyID: 101, EnemyNum: 3}]
        AllEnemyPrefabs: [templates/enemies/sardine, templates/enemies/clownfish])");
  pool->Find<EnemyManager>()->ObjectStuffNumByID.push_back({.EnemyID = 101, .EnemyNum = 5});
  pool->SetActive(true);
  stage.Step();

  std::map<std::string, int> copies;
  for (const Ref<Object>& copy : pool->FindChild("EnemySection/EnemyObjectPool")->Children()) {
    const std::string_view name = copy->Name();
    ++copies[std::string(name.substr(0, name.rfind('_')))];
  }
  EXPECT_EQ(copies, (std::map<std::string, int>{{"Sardine", 3}, {"Clownfish", 2}}));
  EXPECT_EQ(stage.log.TakeErrors("ObjectStuffNumByID 中该ID重复，只用第一个：101"), 1);
}

}  // namespace
}  // namespace fathom
