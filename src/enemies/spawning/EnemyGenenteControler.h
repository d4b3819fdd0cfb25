#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/containers/KeyedContainers.h"
#include "foundation/events/EventOwners.h"

namespace fathom {

class EnemyGeneratePattarn;
class EnemySceneRunningTimeInfo;
struct E_SwallowMeOver;

/// A note of an eaten enemy, kept until the swallow ends so that its death effect can play in the eater's mouth.
struct EnemyEatenMassageRecord {
  bool IfValied() const;
  void SetDeathEffect(std::string name) { DeathEffectName = std::move(name); }
  void PlayDeathEffects(Vec3 position) const;

  int recordSID = 0;
  double recordTime = 0;  // real time
  float recordDelay = 0;  // its life in seconds
  std::string DeathEffectName{};
};

/// Keeps the sea around the player's fish alive. Every second or so it lets each area see where the fish is, so that
/// near ones fill and far ones empty. It lists the enemies in play, and sees to the deaths of those that are swallowed.
/// It outlives scenes, switches its own object off outside a run, and must exist before any area.
class EnemyGenenteControler : public EventIDDestroierAndRecorder, public Singleton<EnemyGenenteControler> {
 public:
  using Area = Ref<EnemyGeneratePattarn>;
  using Enemy = Ref<EnemySceneRunningTimeInfo>;

  static void Describe(Schema<EnemyGenenteControler>& schema);

  /// None outside a run.
  Ref<Object> MainRoleFishTran() const;
  /// 0 outside a run.
  int MainRoleFishSID() const;
  bool OnGameInside() const;
  bool RefreshCold() const { return currentRefreshDelay > 0; }
  float RefreshColdCutLen() const;
  /// How near to an area's centre the fish may be for it to fill: `bGenenteMinDis` at the last rank, and less at a
  /// rank whose camera is nearer and sees less.
  float LeastRefillDistance() const;

  void SetEnemyGenenteControlerState(bool on) { GetObject().SetActive(on); }

  // Areas go by their `MyPattarnID`, except in the two operations that name the authored `GenerntePattarnID`.
  void AddGeneratePattarnToControler(Area area);
  void DeleteGeneratePattarn(int id) { EnemyGeneratePattarnDic.Erase(id); }
  Area FindGeneratePattarnByID(int id) const;
  std::vector<Area> FindPattarnsByGeneratePattarnID(int authoredID) const;
  void RemoveGeneratePattarns(int authoredID);
  void ClearAllGeneratePattarn() { EnemyGeneratePattarnDic.clear(); }
  std::vector<Area> AllEnemyGeneratePattarn() const { return EnemyGeneratePattarnDic.Values(); }

  void AddEnemySceneRunningTimeInfo(int sid, Enemy enemy);
  void RemoveAnEnemy(int sid) { EnemySceneRunningTimeInfoDic.RemoveContent(sid); }
  /// Sends every enemy in play back to the pool.
  void ClearUpAllEnemy();
  /// In the order they were spawned. Copy it before a walk that may kill or spawn.
  const std::vector<Enemy>& AllEnemySceneRunningTimeInfoList() const {
    return EnemySceneRunningTimeInfoDic.GetListContents();
  }

  /// Ids that are no listed enemy's, such as a torpedo's, are passed over.
  void ReceiveEnemyDeath(std::span<const int> victimSIDs, int attackerSID);
  /// Tells the area that its enemy has been swallowed.
  void OnEnemyDeath(int areaID, Enemy enemy);
  /// Takes an enemy that died in any other way off this list and its area's. Nothing if it isn't listed.
  void StrikeOff(Enemy enemy);

  void AddAnEnemyEatenMassageRecord(const EnemySceneRunningTimeInfo& enemy);
  void ClearAllMassageRecord() { EnemyEatenMassageRecordDic.clear(); }

  bool bUseEnemyGenerateManagerBox = true;
  bool OnPouse = false;
  float bGenenteMinDis = 0.0f;    // the least distance to an area's centre for it to fill, at the last rank
  float bGenenteMaxDis = 50.0f;   // half the side of the square within which the fish is in an area
  Vec2 OnRefreshLen{0.5f, 2.0f};  // least and most seconds between two passes
  int MainRoleFishLevel = 1;      // widens every area's choice of combinations

 private:
  void OnCreated() override;
  void OnFrameUpdate() override;

  void OnLoadedGameLevelSuccessful();
  void OnBeforeCallLoadGameLevel();
  void OnSwallowMeOver(const E_SwallowMeOver& event);

  void Visit(EnemyGeneratePattarn& area) const;

  OrderedMap<int, Area> EnemyGeneratePattarnDic;
  DictionaryList<int, Enemy> EnemySceneRunningTimeInfoDic;
  std::unordered_map<int, EnemyEatenMassageRecord> EnemyEatenMassageRecordDic;
  float currentRefreshDelay = -1.0f;  // seconds until the next pass
  float lastRefreshDelay = -1.0f;     // the pause as it was drawn: the areas' only clock
};

}  // namespace fathom
