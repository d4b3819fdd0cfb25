#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Layers.h"

namespace fathom {

class Collider;

/// Where a ray enters a collider.
struct RayHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Ref<Collider> collider;  // its object is the collider's own, not that of its body
};

/// Rays see the enabled colliders of active objects where they are right now, triggers included, but not a collider
/// that they start inside. One that starts on a surface and points into it hits at distance 0.
/// The direction may have any length; a zero direction hits nothing.
namespace Physics {

/// The nearest hit.
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers);
/// One hit for each collider along the ray, nearest first.
std::vector<RayHit> CastRayThrough(Vec3 origin, Vec3 direction, float length, LayerMask layers);

}  // namespace Physics
}  // namespace fathom
