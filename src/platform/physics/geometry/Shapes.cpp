/*
 * Holds the basic operations on single shapes: bounds, center, shift and the closest point on a
 * triangle. Those that take a Convex test for a sphere, then a box, and treat what is left as a
 * triangle, so a new kind of shape needs a branch in each.
 */
#include "platform/physics/geometry/Shapes.h"

#include <algorithm>
#include <cmath>

namespace fathom::geometry {
namespace {

Vector ClosestOnEdge(const Vector& from, const Vector& to, const Vector& point) {
  const Vector edge = to - from;
  // The clamp keeps the result between the two ends, which must differ, or this divides by zero.
  return from + edge * std::clamp(glm::dot(point - from, edge) / glm::dot(edge, edge), 0.0, 1.0);
}

}  // namespace

Region RegionOf(const Convex& shape) {
  if (const auto* sphere = std::get_if<Sphere>(&shape)) return Region::Around(sphere->center, Vector(sphere->radius));
  if (const auto* box = std::get_if<Box>(&shape)) {
    Vector reach(0);
    // A turned box reaches further than its half size: with halves of 1 and a turn of 45 degrees
    // about z, x gets 0.707 + 0.707 = 1.414.
    for (int i = 0; i < 3; ++i) reach += glm::abs(box->axes[i]) * box->halfSize[i];
    return Region::Around(box->center, reach);
  }
  const auto& [a, b, c] = std::get<Triangle>(shape).corners;
  return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

Vector CenterOf(const Convex& shape) {
  if (const auto* sphere = std::get_if<Sphere>(&shape)) return sphere->center;
  if (const auto* box = std::get_if<Box>(&shape)) return box->center;
  const auto& [a, b, c] = std::get<Triangle>(shape).corners;
  return (a + b + c) / 3.0;
}

Convex Shifted(Convex shape, const Vector& offset) {
  if (auto* sphere = std::get_if<Sphere>(&shape)) {
    sphere->center += offset;
  } else if (auto* box = std::get_if<Box>(&shape)) {
    box->center += offset;
  } else {
    for (Vector& corner : std::get<Triangle>(shape).corners) corner += offset;
  }
  return shape;
}

Vector ClosestPoint(const Triangle& triangle, const Vector& point) {
  // The point's projection onto the plane is the answer unless it falls outside an edge. Near a
  // corner it can be outside two, and then the nearer edge point wins.
  Vector closest = point - triangle.normal * glm::dot(point - triangle.corners[0], triangle.normal);
  double least = INFINITY;
  for (int i = 0; i < 3; ++i) {
    const Vector& from = triangle.corners[i];
    const Vector& to = triangle.corners[(i + 1) % 3];
    const bool beyondEdge = glm::dot(glm::cross(to - from, point - from), triangle.normal) < 0;
    if (!beyondEdge) continue;
    const Vector onEdge = ClosestOnEdge(from, to, point);
    const double squared = glm::dot(onEdge - point, onEdge - point);
    if (squared >= least) continue;
    least = squared;
    closest = onEdge;
  }
  return closest;
}

}  // namespace fathom::geometry
