/*
 * Casts rays against the colliders of chosen layers. `ForEachHit` turns the input into a segment,
 * takes candidates from the index and computes where the ray enters each. `CastRay` keeps the
 * nearest hit and `CastRayThrough` sorts them all, both by `IsNearer`.
 */
#include "platform/physics/Rays.h"

#include <algorithm>

#include "platform/core/Global.h"
#include "platform/physics/ColliderIndex.h"
#include "platform/physics/geometry/Shell.h"

namespace fathom {
namespace {

using geometry::Vector;

template <class OnHit>
void ForEachHit(const Vector& origin, const Vector& direction, double length, LayerMask layers, OnHit onHit) {
  const double norm = glm::length(direction);
  // Written as a negation so that NaN also ends here. A zero direction gives no hits.
  if (!(norm > 0 && length >= 0)) return;
  // The direction's own length has no effect: (0, 0, 5) with a length of 2 reaches 2 units, not
  // 10.
  const geometry::Segment segment{origin, direction / norm, length};
  Global<ColliderIndex>().ForEachNear(segment, layers, [&](Collider& collider, const geometry::Convex& hull) {
    const geometry::Shell* shell = collider.ConcaveShell();
    // A concave collider's hull is only the box around it, so its shell must decide.
    const auto entry = shell ? shell->Enter(segment) : Cross(segment, hull);
    if (!entry) return;
    onHit(RayHit{.point = origin + segment.direction * entry->distance,
                 .normal = entry->normal,
                 .distance = static_cast<float>(entry->distance),
                 .collider = &collider});
  });
}

/// Of two hits at one distance the older collider comes first, whatever shape the index has grown into.
bool IsNearer(const RayHit& a, const RayHit& b) {
  return a.distance != b.distance ? a.distance < b.distance : a.collider->Id() < b.collider->Id();
}

}  // namespace

std::optional<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  std::optional<RayHit> nearest;
  ForEachHit(origin, direction, length, layers, [&](const RayHit& hit) {
    if (!nearest || IsNearer(hit, *nearest)) nearest = hit;
  });
  return nearest;
}

std::vector<RayHit> Physics::CastRayThrough(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  std::vector<RayHit> hits;
  // A collider adds its entry point but not its exit.
  ForEachHit(origin, direction, length, layers, [&](const RayHit& hit) { hits.push_back(hit); });
  std::sort(hits.begin(), hits.end(), IsNearer);
  return hits;
}

}  // namespace fathom
