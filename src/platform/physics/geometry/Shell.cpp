/*
 * Builds a searchable skin from loose triangles and answers ray, containment and escape queries on
 * it. The queries rest on FirstCrossing and on whether the ray leaves or enters there, which needs
 * a closed skin with its normals outward.
 */
#include "platform/physics/geometry/Shell.h"

#include <cmath>

namespace fathom::geometry {
namespace {

bool Leaves(const Segment& segment, const Crossing& crossing) {
  return glm::dot(segment.direction, crossing.normal) > 0;
}

}  // namespace

Shell::Shell(const std::vector<Vector>& corners) {
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vector &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
    const Vector across = glm::cross(b - a, c - a);
    // A triangle without area has no normal and is dropped.
    if (glm::length(across) > kTiny) triangles_.push_back({{a, b, c}, glm::normalize(across)});
  }
  auto& [front, back, rest] = trees_;
  // The trees keep pointers into triangles_, so the list must be complete before the first is
  // added: growing it later would move the triangles away from under them.
  for (Triangle& triangle : triangles_) {
    const bool isFlatFace = std::abs(triangle.normal.z) > 1 - kTiny;
    (!isFlatFace ? rest : triangle.normal.z < 0 ? front : back).Add(triangle, RegionOf(triangle));
  }
  for (RegionTree<Triangle>& tree : trees_) tree.Rebalance();
}

std::optional<Crossing> Shell::FirstCrossing(const Segment& segment) const {
  std::optional<Crossing> first;
  double firstRank = INFINITY;
  ForEachTriangleNear(segment, [&](const Triangle& triangle) {
    const auto crossing = Cross(segment, triangle);
    if (!crossing) return;
    const bool leaves = Leaves(segment, *crossing);
    // Without this, a ray that starts on the skin and points outward would seem to start inside.
    if (leaves && crossing->distance == 0) return;  // stepping off the surface
    // A segment that clips a ridge enters and leaves at one point, and the entry must count as the first.
    const double rank = crossing->distance + (leaves ? kTiny : 0);
    if (rank >= firstRank) return;
    firstRank = rank;
    first = crossing;
  });
  return first;
}

std::optional<Crossing> Shell::Enter(const Segment& segment) const {
  const auto first = FirstCrossing(segment);
  // If the first crossing is an exit, the segment started inside.
  return first && !Leaves(segment, *first) ? first : std::nullopt;
}

bool Shell::Contains(const Vector& point) const {
  // Slightly off the vertical, so as not to run along an upright wall.
  const Segment upward{point, glm::normalize(Vector(0.0123, 1, 0)), INFINITY};
  const auto first = FirstCrossing(upward);
  // One crossing is enough: a point with nothing above it, or with a surface that the ray enters,
  // is outside.
  return first && Leaves(upward, *first);
}

Vector Shell::WayOut(const Vector& point, const Vector& freeAxes) const {
  Vector direction(0);
  double least = INFINITY;
  for (const Triangle& triangle : triangles_) {
    const Vector offset = ClosestPoint(triangle, point) - point;
    const Vector move = offset * freeAxes;
    const double distance = glm::length(offset);
    // A triangle is passed over if the free part of the move would not carry the point out through
    // it. With all axes frozen none is left, and the result is zero.
    if (distance >= least || glm::dot(move, triangle.normal) < kTiny) continue;
    least = distance;
    direction = glm::normalize(move);
  }
  if (std::isinf(least)) return Vector(0);
  // Dropping the frozen axes changes the length needed, so a ray measures it again. At a depth of
  // 0.3 under a face with normal (0.6, 0, 0.8) and z frozen, the move shrinks to 0.18 along x, but
  // the exit is 0.5 away.
  const auto exit = FirstCrossing({point, direction, INFINITY});
  return direction * ((exit ? exit->distance : least) + kOnSurface);
}

}  // namespace fathom::geometry
