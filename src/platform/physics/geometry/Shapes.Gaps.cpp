/*
 * Measures how far apart two convex shapes are and which way the first must go to get clear of the
 * second. A pair with a sphere in it comes down to the gap at the sphere's center, less its
 * radius. Boxes and triangles are compared by their shadows on a set of axes. Where several faces
 * or axes compete, BestGap chooses, and the free axes matter only in that choice.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/geometry/Shapes.h"

namespace fathom::geometry {
namespace {

/// Picks the widest of the gaps offered or, while all are overlaps, the one that is left by the shortest free move.
class BestGap {
 public:
  explicit BestGap(const Vector& freeAxes) : freeAxes_(freeAxes) {}

  void Offer(double distance, const Vector& normal) {
    // An overlap is scored by the travel it takes to leave it along the free axes. With z frozen,
    // a depth of 0.3 along (0.6, 0, 0.8) takes 0.3 / 0.6 = 0.5 of travel along x and scores -0.5.
    // A normal along z alone is divided by kTiny and so loses to the others.
    const double score = distance >= 0 ? distance : distance / std::max(glm::length(normal * freeAxes_), kTiny);
    if (score <= score_) return;
    score_ = score;
    gap_ = {distance, normal};
  }
  const Gap& Result() const { return gap_; }

 private:
  Vector freeAxes_;
  double score_ = -INFINITY;
  Gap gap_;
};

Gap AlongOffset(const Vector& offset, const Vector& normalIfZero) {
  const double distance = glm::length(offset);
  // A point on the surface leaves no offset to take a direction from, and dividing by its length
  // would give no usable normal.
  return {distance, distance > kTiny ? offset / distance : normalIfZero};
}

Gap PointGap(const Vector& point, const Box& box, const Vector& freeAxes) {
  Vector along, outside(0);
  for (int i = 0; i < 3; ++i) {
    along[i] = glm::dot(point - box.center, box.axes[i]);
    outside += box.axes[i] * (along[i] - std::clamp(along[i], -box.halfSize[i], box.halfSize[i]));
  }
  // The clamped remainder is zero only for a point within the box. Past an edge or a corner it is
  // slanted, and so is the normal.
  if (const double distance = glm::length(outside); distance > kTiny) return {distance, outside / distance};

  BestGap face(freeAxes);
  for (int i = 0; i < 3; ++i) {
    face.Offer(std::abs(along[i]) - box.halfSize[i], along[i] < 0 ? -box.axes[i] : box.axes[i]);
  }
  return face.Result();
}

Gap PointGap(const Vector& point, const Convex& shape, const Vector& freeAxes) {
  if (const auto* box = std::get_if<Box>(&shape)) return PointGap(point, *box, freeAxes);
  if (const auto* face = std::get_if<Triangle>(&shape)) {
    // A triangle has no inside: the distance is never negative, and the normal points to the side
    // that the point is on.
    return AlongOffset(point - ClosestPoint(*face, point), face->normal);
  }
  const Sphere& sphere = std::get<Sphere>(shape);
  const Gap gap = AlongOffset(point - sphere.center, {0, 1, 0});
  return {gap.distance - sphere.radius, gap.normal};
}

Gap SphereGap(const Sphere& sphere, const Convex& other, const Vector& freeAxes) {
  const Gap gap = PointGap(sphere.center, other, freeAxes);
  return {gap.distance - sphere.radius, gap.normal};
}

struct Interval {
  double low, high;
};

/// The shadow of a box or a triangle on an axis.
Interval Shadow(const Convex& shape, const Vector& axis) {
  if (const auto* box = std::get_if<Box>(&shape)) {
    double reach = 0;
    for (int i = 0; i < 3; ++i) reach += std::abs(glm::dot(box->axes[i], axis)) * box->halfSize[i];
    const double middle = glm::dot(box->center, axis);
    return {middle - reach, middle + reach};
  }
  const auto& [a, b, c] = std::get<Triangle>(shape).corners;
  const auto [low, high] = std::minmax({glm::dot(a, axis), glm::dot(b, axis), glm::dot(c, axis)});
  return {low, high};
}

std::array<Vector, 3> Edges(const Convex& shape) {
  if (const auto* box = std::get_if<Box>(&shape)) return box->axes;
  const auto& [a, b, c] = std::get<Triangle>(shape).corners;
  // The edges run round the triangle, so any two neighbors span its face and their cross product
  // lies along its normal.
  return {b - a, c - b, a - c};
}

/// Two flat-faced shapes are apart exactly when their shadows are apart on some axis square to two of their edges.
Gap FlatFacedGap(const Convex& shape, const Convex& other, const Vector& freeAxes) {
  BestGap best(freeAxes);
  const auto tryAxis = [&](const Vector& edge, const Vector& otherEdge) {
    const Vector across = glm::cross(edge, otherEdge);
    const double length = glm::length(across);
    // Parallel edges define no axis.
    if (length < kTiny) return;
    const Vector axis = across / length;
    const Interval mine = Shadow(shape, axis), theirs = Shadow(other, axis);
    // Both ways out are offered. With shadows 0 to 2 and 1.5 to 4, going up the axis scores 0 - 4
    // = -4 and going down it 1.5 - 2 = -0.5, so down wins.
    best.Offer(mine.low - theirs.high, axis);
    best.Offer(theirs.low - mine.high, -axis);
  };
  const auto mine = Edges(shape), theirs = Edges(other);
  for (int i = 0; i < 3; ++i) {
    tryAxis(theirs[i], theirs[(i + 1) % 3]);
    tryAxis(mine[i], mine[(i + 1) % 3]);
    for (const Vector& edge : theirs) tryAxis(mine[i], edge);
  }
  // This may fall short of the true distance: two upright boxes 3 apart along x and 4 along y give
  // 4, not 5.
  return best.Result();
}

}  // namespace

Gap GapBetween(const Convex& shape, const Convex& other, const Vector& freeAxes) {
  if (const auto* sphere = std::get_if<Sphere>(&shape)) return SphereGap(*sphere, other, freeAxes);
  if (const auto* sphere = std::get_if<Sphere>(&other)) {
    const Gap reversed = SphereGap(*sphere, shape, freeAxes);
    return {reversed.distance, -reversed.normal};
  }
  return FlatFacedGap(shape, other, freeAxes);
}

}  // namespace fathom::geometry
