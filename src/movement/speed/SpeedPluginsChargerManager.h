#pragma once

#include <memory>
#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

class SpeedChargerUnitBase;

/// Holds timed pushes, tells them of bullet time and the pause, and sums them for whoever asks. So far nobody does.
class SpeedPluginsChargerManager : public EventIDDestroierAndRecorder {
 public:
  using Charger = std::shared_ptr<SpeedChargerUnitBase>;

  /// Gives the charger's id; 0 for none, or for one that is held already.
  int AddSpeedChargerUnitBase(Charger charger);
  bool RemoveSpeedChargerUnitBase(const Charger& charger);
  bool RemoveSpeedChargerUnitBase(int sid);
  Charger GetSpeedChargerUnitByID(int sid) const;
  void ClearAll() { kAllSpeedCharger.clear(); }

  /// Advances every charger, drops those that are over, and gives the distance that they push together.
  /// `calculated` says whether there were any.
  Vec3 OnUpdateMyContents(float now, float delta, bool& calculated);

  bool bBulletEventEnter() const { return bulletTime_; }
  bool bCurrentPaused() const { return paused_; }

 private:
  void OnCreated() override;

  std::vector<Charger> kAllSpeedCharger;
  bool bulletTime_ = false;
  bool paused_ = false;
};

}  // namespace fathom
