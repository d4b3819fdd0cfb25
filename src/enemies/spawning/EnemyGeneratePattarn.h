#pragma once

#include <string>
#include <vector>

#include "enemies/spawning/EnemyCombinationUnit.h"
#include "platform/scene/Component.h"

namespace fathom {

class EnemySceneRunningTimeInfo;
class GroupObjBase;

/// A spawn area: a rectangle of water, as large as its object's local scale, that holds one group of enemies while the
/// player's fish is near. When the fish leaves, it remembers who was still alive and brings those back the next time.
/// Once they are all dead it rests, and then draws another combination from its table. The controller drives it.
class EnemyGeneratePattarn : public Component {
 public:
  using Enemy = Ref<EnemySceneRunningTimeInfo>;

  static void Describe(Schema<EnemyGeneratePattarn>& schema);

  int MyPattarnID() const { return GetObject().Id(); }
  Vec3 MyPos() const { return GetObject().Position(); }
  Vec3 CurrentPattarnPos() const { return MyPos(); }

  /// The player's fish is in the area.
  bool IfValid() const { return visited_; }
  /// Seconds of this visit.
  float MainRoleStayTimeLen() const { return stayTime_; }
  /// None of its enemies is in play.
  bool CurrentAreaClearUp() const { return clear_; }
  bool RefreshCloding() const { return RefreshClodTimeing > 0; }
  /// As of the last refresh; 0 once they have gone back to the pool.
  int AliveEnemyCount() const { return spawnedCount_; }
  /// One `enemyId` for each of the combination that hasn't died, in play or not.
  const std::vector<int>& AllAliveEnemyIDList() const { return survivorIDs_; }
  const std::vector<Enemy>& AllAliveEnemyRunningInfoList() const { return inPlay_; }
  const std::vector<Vec3>& BUsedCreatePos() const { return usedCells_; }
  Ref<GroupObjBase> KGroup() const { return group_; }
  // Of the whole combination, the dead included.
  int MyPattarnTotalFishCount() const { return totalFishCount_; }
  int MyPattarnTotalExp() const { return totalExp_; }

  /// Within the square of that half side, seen from the camera.
  bool IfUnitValid(Vec3 position, float maxDistance) const;
  /// Far enough from the centre not to see enemies appear.
  bool IfMinDisValid(Vec3 position) const;

  void MainRoleEnterCurrentPattarn();
  void MainRoleLeaveCurrentPattarn();
  /// One pass of the controller, `elapsed` seconds after the last.
  void OnUpdata(int level, Vec3 fishPosition, float elapsed);
  void RefreshClodTime(float seconds);
  /// Spawns the survivors, or a new combination when there are none.
  void OnRefresh(int level);
  /// Moves the enemies in play to new cells.
  void ActiveEnemiesOnceAgain();

  /// The enemy has been swallowed. If it was the last, the player earns the bonus for the whole group.
  void OnDeathToRecycle(Enemy enemy);
  /// Forgets a dead enemy. After the last one the area rests.
  void StrikeOff(Enemy enemy);

  /// The rows (first, one past the last) that may be drawn. Staying longer opens more of them.
  Vec2Int CountCurrentAreaRefreshWeightsRange(int level) const;
  // Each gives null when there is nothing to choose.
  const EnemyCombinationUnit* GetOneCombinationUnitsByIndex(int index) const;
  const EnemyCombinationUnit* GetOneCombinationUnitsByWeight() const;
  const EnemyCombinationUnit* GetOneCombinationUnitsByWeightRange(Vec2Int window) const;
  /// This form refuses a window that reaches the last row.
  const EnemyCombinationUnit* GetOneCombinationUnitsByWeightRange(int start, int end) const;

  int GenerntePattarnID = 0;  // names it in error messages
  float RefreshLen = 5.0f;    // seconds of rest; staying away longer than this also ends a rest
  std::vector<EnemyCombinationUnit> kAllEnemyCombinationUnits;
  Vec3 CreatePosScale{1.0f};  // the size of a cell, which holds one enemy
  int initWeigthsRange = 3;
  float validWeigthsAddTimeLen = 20.0f;  // seconds of staying that open one more row
  int AddWeigthsMax = 5;

 private:
  static constexpr double kNever = -1.0;

  void OnCreated() override;

  int RowCount() const { return static_cast<int>(kAllEnemyCombinationUnits.size()); }
  const EnemyCombinationUnit* DrawRow(int first, int last, int limit) const;

  void OnInitAllCreatePos();
  Vec3 GetRangePos();

  void CreateGroup();
  bool SpawnNewCombination(int level);
  Enemy GenenteFun(int enemyID);
  void Place(EnemySceneRunningTimeInfo& enemy);
  void OnAloofToRecycle();
  void CurrentPattarnFishBeEatenUp(Vec3 position, const std::string& text);

  std::vector<Vec3> kAllCreatePos;  // the cells' centres, where the area lay when it was created
  std::vector<Vec3> usedCells_;

  bool visited_ = false;
  double EnterTime = kNever;  // real time
  double ExitTime = kNever;
  float stayTime_ = 0;
  float RefreshClodTimeing = -1.0f;  // seconds of rest left; it runs down only during a visit

  bool clear_ = true;
  int spawnedCount_ = -1;
  std::vector<int> survivorIDs_;
  std::vector<Enemy> inPlay_;
  Ref<GroupObjBase> group_;
  int totalFishCount_ = 0;
  int totalExp_ = 0;
};

}  // namespace fathom
