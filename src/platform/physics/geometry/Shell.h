#pragma once

#include <vector>

#include "platform/physics/geometry/RegionTree.h"
#include "platform/physics/geometry/Shapes.h"

namespace fathom::geometry {

/// The skin of a solid of any shape, such as a reef: triangles that face outward, indexed for quick search.
class Shell {
 public:
  /// Takes three corners for each triangle, ordered so that (b - a) x (c - a) points outward.
  explicit Shell(const std::vector<Vector>& corners);

  /// `where` is a Region or a Segment.
  template <class Where, class Visit>
  void ForEachTriangleNear(const Where& where, Visit visit) const {
    for (const RegionTree<Triangle>& tree : trees_) tree.ForEachNear(where, visit);
  }

  /// Where a segment first enters the solid. None if it starts inside.
  std::optional<Crossing> Enter(const Segment& segment) const;
  bool Contains(const Vector& point) const;
  /// The shortest move along the free axes that takes a point from inside the solid to just outside it.
  Vector WayOut(const Vector& point, const Vector& freeAxes) const;

 private:
  std::optional<Crossing> FirstCrossing(const Segment& segment) const;

  std::vector<Triangle> triangles_;
  // The front, the back and all the rest. Scenery is mostly an outline drawn out along z, and the long slivers of its
  // two flat faces, which nothing in the plane of play comes near, would bloat every branch of a shared tree.
  std::array<RegionTree<Triangle>, 3> trees_;
};

}  // namespace fathom::geometry
