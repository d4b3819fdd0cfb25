#pragma once

#include <memory>

#include "platform/core/Math.h"

namespace fathom {
class Mesh;
}

/// Shapes that show a developer a field of view. Angles are whole degrees, centred on a direction.
namespace fathom::GizmosTools {

/// Outlines a sector for this frame; at 360 degrees, a circle.
void DrawWireSemicircle(Vec3 origin, Vec3 direction, float radius, int angle, Vec3 axis = kUp);

/// A sector about the origin, which opens towards `offset` and reaches `radius` beyond it. With 0 degrees to a
/// triangle it has none.
std::unique_ptr<Mesh> SemicircleMesh(float radius, int angle, Vec3 axis, Vec3 offset, int degreesPerTriangle);

}  // namespace fathom::GizmosTools
