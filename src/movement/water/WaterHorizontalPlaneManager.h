#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"

namespace fathom {

class WaterHorizontalPlaneYHeight;

/// Knows the waters of a level, a sea and a raised pool for example, and which of them counts at a point.
/// It must be created before they are.
class WaterHorizontalPlaneManager : public EventRegeisterWrapMono<WaterHorizontalPlaneManager>,
                                    public Singleton<WaterHorizontalPlaneManager> {
 public:
  using Water = Ref<WaterHorizontalPlaneYHeight>;

  static void Describe(Schema<WaterHorizontalPlaneManager>& schema);

  /// In the order of their creation. One that has been destroyed stays, as none, for about a second.
  const std::vector<Water>& AllWaterHorizontalPlaneYHeight() const { return kAllWaterHorizontalPlaneYHeight; }
  void RegeistMySelfIntoList(Water water);
  Water FindByGBSID(int sid) const;

  /// The water that holds the point; failing that, one above or below it; failing that, the widest.
  Water GetCurrentShouldUseWaterHorizontalPlaneYHeight(Vec3 point) const;
  static Water SGetCurrentShouldUseWaterHorizontalPlaneYHeight(Vec3 point);

  /// The first water that holds the point.
  Water GetInRangedWaterArea(Vec3 point) const;
  /// The nearest water whose surface is at most `heightRange` below the point.
  Water GetInRangeOnTopOfWaterArea(Vec3 point, float heightRange) const;

 private:
  void OnCreated() override;
  void OnLateFrameUpdate() override { OnLoopEraseNull(); }
  void OnLoopEraseNull();

  std::vector<Water> kAllWaterHorizontalPlaneYHeight;
  double fLastTimeLoopEraseNull = -1.0;
};

}  // namespace fathom
