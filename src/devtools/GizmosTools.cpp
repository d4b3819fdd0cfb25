/*
 * Draws the outline of a circular sector as debug lines, and builds a mesh whose triangles share a
 * tip at the origin. Both measure their angle in whole degrees, half to each side of a middle
 * direction, about a given axis.
 */
#include "devtools/GizmosTools.h"

#include <utility>

#include "platform/core/Global.h"
#include "platform/render/DebugLines.h"
#include "platform/render/Mesh.h"

namespace fathom {
namespace {
Vec3 Turned(Vec3 direction, int degrees, Vec3 axis) { return AboutAxis(static_cast<float>(degrees), axis) * direction; }
}  // namespace

// An angle of 90 runs from -45 to 45 degrees in steps of one, with a straight line to the origin
// at either end. At 360 the ends meet, so those two lines are left out.
void GizmosTools::DrawWireSemicircle(Vec3 origin, Vec3 direction, float radius, int angle, Vec3 axis) {
  const Vec3 startEdge = Turned(direction, -angle / 2, axis) * radius;
  const bool isCircle = angle == 360;
  Vec3 pen = origin + startEdge;
  // The exchange moves the pen and gives back its old place, so each line starts where the last
  // one ended.
  const auto lineTo = [&](Vec3 point) { Global<DebugLines>().Add(std::exchange(pen, point), point); };

  if (!isCircle) Global<DebugLines>().Add(origin, pen);
  for (int degree = 1; degree < angle; ++degree) lineTo(origin + Turned(startEdge, degree, axis));
  lineTo(origin + Turned(direction, angle / 2, axis) * radius);
  if (!isCircle) lineTo(origin);
}

std::unique_ptr<Mesh> GizmosTools::SemicircleMesh(float radius, int angle, Vec3 axis, Vec3 offset,
                                                  int degreesPerTriangle) {
  // A zero offset has no direction to normalize, so forward stands in. An offset of length 2 and a
  // radius of 3 put the edge 5 from the tip.
  const Vec3 middle = (IsZero(offset) ? kForward : Normalized(offset)) * (Length(offset) + radius);
  const Vec3 startEdge = Turned(middle, -angle / 2, axis);
  // Zero degrees per triangle would divide by zero, so it yields no triangles instead.
  const int steps = degreesPerTriangle == 0 ? 0 : angle / degreesPerTriangle;

  std::vector<Vec3> positions = {Vec3(), startEdge};
  std::vector<uint32_t> triangles;
  for (uint32_t step = 0; std::cmp_less(step, steps); ++step) {
    positions.push_back(Turned(startEdge, static_cast<int>(step) * degreesPerTriangle, axis));
    triangles.insert(triangles.end(), {0, step + 1, step + 2});
  }
  positions.push_back(Turned(middle, angle / 2, axis));
  return std::make_unique<Mesh>(positions, std::move(triangles));
}

}  // namespace fathom
