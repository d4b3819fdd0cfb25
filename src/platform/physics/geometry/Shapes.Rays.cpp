/*
 * Finds where a ray first meets a sphere, a box or a triangle. Each routine solves for the
 * distance along the ray and leaves it to CrossingAt to decide whether that distance counts.
 * Distances come straight from dot products, so the segment's direction must have unit length.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/geometry/Shapes.h"

namespace fathom::geometry {
namespace {

constexpr double kParallel = 1e-12;
constexpr double kSeam = 1e-9;  // triangles overlap by this much, so that no ray slips between two of them

/// A surface behind the origin only counts while the origin is on it.
std::optional<Crossing> CrossingAt(const Segment& segment, double distance, const Vector& normal) {
  if (distance > segment.length) return std::nullopt;
  const double height = distance * std::abs(glm::dot(segment.direction, normal));
  // The height allows for rounding of the origin, and the limit on distance stops a nearly
  // parallel ray from snapping to a surface far along it. At a slope of 0.001, a hit 0.05 away has
  // a height of only 0.00005 but keeps its distance, as 0.05 is more than 0.01.
  if (std::abs(height) <= kOnSurface && std::abs(distance) <= 100 * kOnSurface) return Crossing{0, normal};
  if (distance < 0) return std::nullopt;
  return Crossing{distance, normal};
}

std::optional<Crossing> Enter(const Segment& segment, const Sphere& sphere) {
  const Vector toCenter = sphere.center - segment.origin;
  const double toNearest = glm::dot(toCenter, segment.direction);
  const double halfChordSquared = sphere.radius * sphere.radius - glm::dot(toCenter, toCenter) + toNearest * toNearest;
  // With the center beside or behind the origin, the ray can only be on its way out.
  if (toNearest <= 0 || halfChordSquared < 0 || sphere.radius <= 0) return std::nullopt;
  const double distance = toNearest - std::sqrt(halfChordSquared);
  return CrossingAt(segment, distance, (segment.direction * distance - toCenter) / sphere.radius);
}

std::optional<Crossing> Enter(const Segment& segment, const Box& box) {
  // The ray is inside the box from its last entry into a pair of faces to its first exit from one.
  // If it is between the x faces from 2 to 4 and between the y faces from 5 to 7, then in = 5
  // exceeds out = 4 and it misses.
  double in = -INFINITY, out = INFINITY;
  Vector normal(0);
  for (int i = 0; i < 3; ++i) {
    const double start = glm::dot(segment.origin - box.center, box.axes[i]);
    const double rate = glm::dot(segment.direction, box.axes[i]);
    if (std::abs(rate) < kParallel) {
      // A ray parallel to two faces either stays between them, which sets no limit, or never gets
      // there.
      if (std::abs(start) > box.halfSize[i]) return std::nullopt;
      continue;
    }
    const double farFace = std::copysign(box.halfSize[i], rate);
    out = std::min(out, (farFace - start) / rate);
    if (const double near = (-farFace - start) / rate; near > in) {
      in = near;
      normal = rate < 0 ? box.axes[i] : -box.axes[i];
    }
  }
  if (in > out) return std::nullopt;
  return CrossingAt(segment, in, normal);
}

}  // namespace

std::optional<Crossing> Cross(const Segment& segment, const Triangle& triangle) {
  const double rate = glm::dot(segment.direction, triangle.normal);
  if (std::abs(rate) < kParallel) return std::nullopt;
  const double distance = glm::dot(triangle.corners[0] - segment.origin, triangle.normal) / rate;
  const auto crossing = CrossingAt(segment, distance, triangle.normal);
  if (!crossing) return std::nullopt;

  // This takes the solved distance, not the crossing's, which may have been set to 0.
  const Vector point = segment.origin + segment.direction * distance;
  for (int i = 0; i < 3; ++i) {
    const Vector edge = triangle.corners[(i + 1) % 3] - triangle.corners[i];
    if (glm::dot(glm::cross(edge, point - triangle.corners[i]), triangle.normal) < -kSeam) return std::nullopt;
  }
  return crossing;
}

std::optional<Crossing> Cross(const Segment& segment, const Convex& shape) {
  if (const auto* sphere = std::get_if<Sphere>(&shape)) return Enter(segment, *sphere);
  if (const auto* box = std::get_if<Box>(&shape)) return Enter(segment, *box);
  return Cross(segment, std::get<Triangle>(shape));
}

}  // namespace fathom::geometry
