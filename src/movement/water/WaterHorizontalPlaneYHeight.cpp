/*
 * Describes one water by the world bounds of its collider and tells whether a point lies within
 * its width and height range. It registers itself with the manager on creation, which then puts
 * these questions to it.
 */
#include "movement/water/WaterHorizontalPlaneYHeight.h"

#include "movement/water/WaterHorizontalPlaneManager.h"
#include "platform/content/Schema.h"
#include "platform/physics/Collider.h"

namespace fathom {

FATHOM_REGISTER(WaterHorizontalPlaneYHeight);

void WaterHorizontalPlaneYHeight::Describe(Schema<WaterHorizontalPlaneYHeight>& schema) {
  schema.Field("fMyRangeInHeight", &WaterHorizontalPlaneYHeight::fMyRangeInHeight);
}

// Read anew on each call, so a moved collider is followed.
Bounds WaterHorizontalPlaneYHeight::Slab() const { return collider_->WorldBounds(); }

float WaterHorizontalPlaneYHeight::ThickYLength() const {
  constexpr float kSkin = 0.01f;
  return Slab().Size().y + kSkin;
}

bool WaterHorizontalPlaneYHeight::IfInMyXRange(Vec3 point) const {
  const Bounds slab = Slab();
  return slab.min.x <= point.x && point.x <= slab.max.x;
}

bool WaterHorizontalPlaneYHeight::IfInMyHeightRange(Vec3 point, float heightRange, bool above) const {
  const float distance = above ? point.y - Top() : Top() - point.y;
  // A negative heightRange means the water's own range. With the top at 10 and a range of 30, a
  // point at -5 is 15 below and counts; one at 11 is at -1 and does not, unless above is set.
  return distance >= 0 && distance <= (heightRange < 0 ? std::abs(fMyRangeInHeight) : heightRange);
}

bool WaterHorizontalPlaneYHeight::IfInMyWaterRange(Vec3 point, float heightRange, bool above) const {
  return IfInMyXRange(point) && IfInMyHeightRange(point, heightRange, above);
}

void WaterHorizontalPlaneYHeight::OnCreated() {
  // Set before registering, because a listed water can be asked for its bounds.
  collider_ = GetObject().Find<Collider>();
  WaterHorizontalPlaneManager::kInstance()->RegeistMySelfIntoList(this);
}

Vec3 WaterHorizontalPlaneYHeight::FaceCenter(Vec3 side) const {
  const Bounds slab = Slab();
  return slab.Center() + side * slab.Size() * 0.5f;
}

}  // namespace fathom
