#pragma once

#include <functional>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "foundation/switches/RealTimeInterval.h"

namespace fathom {

class DistancedGBSwitchUnitBase;

/// A few times a second, shows the level's units that are near the player's fish and hides the rest.
class DistancedGBSwitchUnitsManager : public EventRegeisterWrapMono<DistancedGBSwitchUnitsManager>,
                                      public Singleton<DistancedGBSwitchUnitsManager> {
 public:
  static void Describe(Schema<DistancedGBSwitchUnitsManager>& schema);

  void RegeistUnitBase(Ref<DistancedGBSwitchUnitBase> unit);

  /// Runs a pass if one is due.
  void OnLoopAllUnits();

  /// Where the fish is. Until it is set, the units stay as they are.
  std::function<Vec3()> MySrcPositon;

 private:
  void OnCreated() override { PublishInstance(); }
  void OnLateFrameUpdate() override { OnLoopAllUnits(); }

  float fSafeDistanceFormSrc = 60.0f;    // for units without a distance of their own
  Vec2 kLoopInterval{0.2345f, 0.3734f};  // the range that the interval is drawn from, once

  std::vector<Ref<DistancedGBSwitchUnitBase>> kAllUnits;
  float fLoopIntervalUse = -1.0f;
  RealTimeInterval pass_;
};

}  // namespace fathom
