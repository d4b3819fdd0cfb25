#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

class Collider;

/// One body of water: a thin slab whose top face is the surface, and whatever lies below it.
/// Its underside holds back the barrier sphere of a fish that is too slow to leap.
class WaterHorizontalPlaneYHeight : public EventRegeisterWrapMono<WaterHorizontalPlaneYHeight> {
 public:
  /// As a height range: the water's own depth.
  static constexpr float kOwnRange = -1.0f;

  static void Describe(Schema<WaterHorizontalPlaneYHeight>& schema);

  Ref<Collider> MyCollider() const { return collider_; }
  int MYGBSID() const { return GetObject().Id(); }

  Bounds Slab() const;
  float Top() const { return Slab().max.y; }
  float Bottom() const { return Slab().min.y; }

  Vec3 MyJustCenter() const { return Slab().Center(); }
  Vec3 MyTopCenter() const { return FaceCenter(kUp); }
  Vec3 MyBottomCenter() const { return FaceCenter(-kUp); }
  Vec3 MyLeftCenter() const { return FaceCenter(-kRight); }
  Vec3 MyRightCenter() const { return FaceCenter(kRight); }
  float LengthX() const { return Slab().Size().x; }
  float LengthZ() const { return Slab().Size().z; }
  float ThickYLength() const;
  float HeightBetweenMyCenterY(float y) const { return y - MyJustCenter().y; }

  // The ends of every range count as inside. The height is measured from the top face: down, or with `above` up.
  bool IfInMyXRange(Vec3 point) const;
  bool IfInMyHeightRange(Vec3 point, float heightRange, bool above) const;
  bool IfInMyWaterRange(Vec3 point, float heightRange = kOwnRange, bool above = false) const;

 private:
  void OnCreated() override;

  Vec3 FaceCenter(Vec3 side) const;

  float fMyRangeInHeight = 1000.0f;

  Ref<Collider> collider_;
};

}  // namespace fathom
