#pragma once

#include <vector>

#include "movement/speed/SpeedControllerBase.h"

namespace fathom {

/// The hold of one aura on one enemy. It ends when its time is up, or when the enemy gets out of reach.
struct cSpeedAddedByAddjustFromBuffSender {
  bool IfStillValid() const;
  void OnUpdate(float delta) { LastLen -= delta; }
  void ChangeLastLen(float seconds) { LastLen = seconds; }

  int BuffSID = 0;
  float DistancePow = 0.0f;  // the reach, squared
  float DltBy = 0.0f;        // an additive percentage; negative slows
  Ref<Object> Hoster;
  Ref<Object> BuffSender;
  float LastLen = 0.0f;  // seconds of frame time left
};

/// The auras that hold one enemy, at most one for each buff.
class cSpeedAddedByAddjustManager {
 public:
  void ClearAllOwn() { kMyAllOwnList.clear(); }
  /// Renews only the time. False when that buff has no hold.
  bool RefreshExistOnlyBySID(int buffSID, float seconds);
  void AddNew(const cSpeedAddedByAddjustFromBuffSender& aura);
  /// Ages the auras, and gives the sum of those that are left.
  float OnUpdate(float delta);

 private:
  cSpeedAddedByAddjustFromBuffSender* Find(int buffSID);

  std::vector<cSpeedAddedByAddjustFromBuffSender> kMyAllOwnList;
};

/// The speed controller of an enemy, which the auras around the player's fish can slow down.
class SpeedControllerEnemy : public SpeedControllerBase {
 public:
  /// Fills the list with the enabled controllers that are nearer than the limit, and gives their number.
  static int SGetRangedEnemySpeedController(float distanceLimit, Vec3 center,
                                            std::vector<Ref<SpeedControllerEnemy>>& found);

  /// One pulse of an aura around `sender`. Those that it newly catches are announced in `E_SpeedDebuffFromMain`.
  static void SRefreshNewSpeedAddedByAddjust(int buffSID, float distance, float delta, Ref<Object> sender,
                                             float seconds);
  /// True when the aura is new to this enemy.
  bool RefreshNewSpeedAddedByAddjust(int buffSID, float distance, float delta, Ref<Object> sender, float seconds);

  cSpeedAddedByAddjustManager& MyAllDebuffSpeedAddjustFromMain() { return auras_; }

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void OnLateFrameUpdate() override;
  void InitSpeedPerAddjustmentUnit();

  cSpeedAddedByAddjustManager auras_;
  int MySpeedPerAddjustDebuffFromMianPlayer = 0;  // the id of the unit that carries the auras' sum
};

}  // namespace fathom
