#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "enemies/spawning/EnemyCombinationUnit.h"
#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

class EnemySceneRunningTimeInfo;

/// The pool that owns every enemy of a level. It makes copies of each kind before the run, lends them to the spawn
/// areas and takes them back, so that play only moves and switches objects. It needs a child named "EnemySection".
class EnemyManager : public EventIDDestroierAndRecorder, public Singleton<EnemyManager> {
 public:
  static void Describe(Schema<EnemyManager>& schema);

  /// The copy that has been idle longest, still switched off. When none is left, a fresh one, which is on.
  Ref<Object> GetOneEnemyObjectByID(int enemyID);
  /// An enemy that is idle already is not queued again.
  void RecycleEnemyObject(int enemyID, Ref<Object> enemy);

  /// The template of that kind.
  Ref<Object> GetOneEnemyByID(int enemyID) const;
  /// A fresh copy that is in no queue, or none for an unknown kind.
  Ref<Object> CreateOneEnemyByID(int enemyID) const;

  const std::vector<Ref<EnemySceneRunningTimeInfo>>& AllEnemySceneRunningTimeInfoList() const;

  /// How many copies of that kind are made beforehand.
  int ObjectStuffNumOf(int enemyID) const;

  std::vector<Ref<Object>> AllEnemyPrefabs;  // of two with one `enemyId`, the first counts
  int ObjectStuffNum = 20;                   // copies made beforehand of each kind that the next list leaves out
  /// Kinds that need another number of copies beforehand, such as those that crowd around a newborn fish. Content that
  /// lists a kind twice is refused at the second entry. An id that names no template of the pool, or a kind that a list
  /// set in code gives twice, is an error at start; of two entries the first counts.
  std::vector<EnemyUnit> ObjectStuffNumByID;

 private:
  void OnCreated() override;
  void OnStarted() override { OnInitEnemyPools(); }

  void OnInit();
  void OnInitEnemyDic();
  void CheckObjectStuffNumByID() const;
  void OnInitEnemyPools();

  Ref<Object> EnemyObjectPool;         // the parent of the idle ones
  Ref<Object> RunningEnemyObjectPool;  // and of those lent out
  OrderedMap<int, Ref<Object>> EnemyPrefabsDic;
  std::unordered_map<int, std::deque<Ref<Object>>> EnemiesObjectPools;
};

}  // namespace fathom
