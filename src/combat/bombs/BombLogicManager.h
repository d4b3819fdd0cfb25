#pragma once

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/containers/Tuples.h"
#include "foundation/events/EventOwners.h"
#include "ui/cameras/CameraShakeType.h"

namespace fathom {

class BombTargetBase;

FATHOM_ENUM(PHONE_SHAKE_TYPE, PHONE_SHAKE_TYPE_NONE = -1, PLAYER_GET_HURT, ENEMY_WAS_KILLED, HIT_ENEMY_IN_MELEE, BOMB_1,
            BOMB_2, BOMB_3, BOMB_4, BOMB_5);

/// One kind of explosion: how far it reaches, whom it hurts, and how it looks and sounds.
struct cBombIniInfo {
  static void Describe(Schema<cBombIniInfo>& schema);

  /// Builds `SetTargetsLayers`, and logs the ids that are below 1 or repeated.
  void ResetMyTargetsLayersAndTags();
  bool Hurts(int targetID) const;

  int iBombIniID = -1;
  float fBombR = 0;
  std::vector<int> kBombTargetsIDs;
  std::string kBombEffect;
  std::string kBombSoundEffect;
  CAMERA_SHAKE_TYPE emCameraShakeKind = CAMERA_SHAKE_TYPE::SHAKE_NONE;
  PHONE_SHAKE_TYPE emPhoneShakeKind = PHONE_SHAKE_TYPE::PHONE_SHAKE_TYPE_NONE;  // no rule reads it
  std::set<int> SetTargetsLayers;
};

/// One explosion, from its request until its targets have reacted.
class cBombRunningVisualObj {
 public:
  cBombRunningVisualObj(cBombIniInfo row, Vec3 position, std::any source, float delay, bool exploded);

  /// Counts the delay down, and says whether it has exploded by now.
  bool OnUpdateSelf(float step);
  /// Explodes now. Its targets still react in the manager's next frame.
  void ExcuteBombIMME();

  int RunningSID = NextId();
  cBombIniInfo BombIni;
  Vec3 MyPostion;
  std::any SrcBombBindInfo;  // see BombSources.h
  float fDelayTimeLen;       // seconds of game time
  bool BombedAlready;
  std::vector<int> MyTargetsSID;

 private:
  void OnBombSelf();
};

/// Queues the explosions that are asked for on the bus, and sets each off when its delay has run out.
/// They wait while no level is loaded, and a level load drops them.
class BombLogicManager : public EventRegeisterWrapMono<BombLogicManager>, public Singleton<BombLogicManager> {
 public:
  using Queue = std::vector<std::shared_ptr<cBombRunningVisualObj>>;

  static void Describe(Schema<BombLogicManager>& schema);

  void RefreshIniData();
  /// An unknown id is an error, and gives null.
  const cBombIniInfo* FindSingleBombDataByIni(int id) const;

  void AddSingleBombByIniID(int id, Vec3 position, std::any source, float delay);
  void AddSingleBombByIniInstance(const cBombIniInfo& row, Vec3 position, std::any source, float delay);
  void AddGroupBomb(const std::vector<Quadra<int, Vec3, std::any, float>>& bombs);
  const Queue& AllWaittingBombing() const { return kAllWaittingBombing; }

  /// Drops whatever is waiting after the delay, in place of an earlier request.
  void ClearAllWaittingBombing(float delay);
  void ClearMyClearUsingSQ() { kDelayClearAllWaittingBombing.Kill(); }

  /// The targets that such an explosion would hit. The list is good until the next search.
  const std::vector<Ref<BombTargetBase>>& FindBombTargetsFromEnemy(const cBombIniInfo& row, Vec3 position) const;
  /// The same as SIDs, and how many they are.
  int SearBombTargets(const cBombIniInfo& row, std::vector<int>& sids, Vec3 position) const;

 private:
  void OnCreated() override;
  void OnFrameUpdate() override;

  std::vector<cBombIniInfo> kBombIniRunningData;
  bool bUseIniFromTxt = false;  // no text format exists, so this leaves the table empty
  std::string kTxtIniData;

  Queue kAllWaittingBombing;
  Queue kAllWaittingBombingCache;
  TweenHandle kDelayClearAllWaittingBombing;
};

}  // namespace fathom
