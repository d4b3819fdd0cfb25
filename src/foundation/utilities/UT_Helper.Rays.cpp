/*
 * Casts rays against named layers and reshapes the results for callers. Single hits come from the
 * physics ray directly or through `Cast`, and `TakePoint` turns most of them into a bool and a
 * point. Searches by tag go through `CastAtTag`, which walks the full list of hits. The slope
 * functions combine two rays, one sideways and one down, into an angle.
 */
#include "foundation/utilities/UT_Helper.Rays.h"

#include <algorithm>
#include <cmath>

#include "foundation/PublicConst.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace fathom::UT_Helper {
namespace {

std::optional<RayHit> Cast(Vec3 source, Vec3 direction, std::string_view layer, float distance) {
  return Physics::CastRay(source, direction, distance, LayerMask::Of(layer));
}

// Walks the hits in the order they come, so the result is the nearest match just because the list
// is sorted nearest first. An empty tag finds nothing and casts no ray.
std::optional<RayHit> CastAtTag(Vec3 source, Vec3 direction, std::string_view layer, std::string_view tag,
                                float distance) {
  if (tag.empty()) return std::nullopt;
  for (const RayHit& hit : GetAllHitByGivenSrcPointDirAndLayer(source, direction, layer, distance)) {
    if (hit.collider->GetObject().Tag() == tag) return hit;
  }
  return std::nullopt;
}

// Writes the point on a miss too, so a value the caller had there before never survives.
bool TakePoint(const std::optional<RayHit>& hit, Vec3& point) {
  point = hit ? hit->point : Vec3();
  return hit.has_value();
}

// Joins the layers of all names into one mask, so a single ray can test them together.
LayerMask MaskOf(const auto& names) {
  LayerMask mask;
  for (const std::string_view name : names) mask = mask | LayerMask::Of(name);
  return mask;
}

}  // namespace

// The names are resolved here and not kept, so they needn't outlive the constructor call.
LayerNames::LayerNames(std::initializer_list<std::string_view> names) : mask(MaskOf(names)) {}

LayerNames::LayerNames(const std::vector<std::string>& names) : mask(MaskOf(names)) {}

bool GetTheFirstHitByGivenSrcPointDirAndLayer(Vec3 source, Vec3 direction, std::string_view layer, Vec3& point,
                                              float distance) {
  return TakePoint(Cast(source, direction, layer, distance), point);
}

bool GetTheFirstHitByGivenSrcPointDirAndLayers(Vec3 source, Vec3 direction, LayerNames layers, Vec3& point,
                                               float distance) {
  return TakePoint(Physics::CastRay(source, direction, distance, layers.mask), point);
}

bool GetFirstHitByGivenSrcPointDirAndLayer(Vec3 source, Vec3 direction, std::string_view layer, Vec3& point,
                                           Ref<Collider>& collider, float distance) {
  const std::optional<RayHit> hit = Cast(source, direction, layer, distance);
  // The collider is cleared on a miss, in step with the point.
  collider = hit ? hit->collider : nullptr;
  return TakePoint(hit, point);
}

bool GetFirstHitByGivenSrcPointDirAndLayers(Vec3 source, Vec3 direction, LayerNames layers, float distance,
                                            RayHit& hit) {
  const std::optional<RayHit> nearest = Physics::CastRay(source, direction, distance, layers.mask);
  // A miss overwrites the caller's hit with a default one, so the return value has to be checked
  // before its collider is used.
  hit = nearest.value_or(RayHit());
  return nearest.has_value();
}

bool GetTheFirstHitByGivenSrcPointDirAndLayerAndTag(Vec3 source, Vec3 direction, std::string_view layer,
                                                    std::string_view tag, Vec3& point, float distance) {
  return TakePoint(CastAtTag(source, direction, layer, tag, distance), point);
}

Ref<Object> GetFirstHitByGivenSrcPointDirAndLayerTag(Vec3 source, Vec3 direction, std::string_view layer,
                                                     std::string_view tag, float distance, Vec3& point) {
  const std::optional<RayHit> hit = CastAtTag(source, direction, layer, tag, distance);
  // `TakePoint` fills the point and also guards the access to the collider, which happens just
  // when there is a hit.
  return TakePoint(hit, point) ? &hit->collider->GetObject() : nullptr;
}

std::vector<RayHit> GetAllHitByGivenSrcPointDirAndLayer(Vec3 source, Vec3 direction, std::string_view layer,
                                                        float distance) {
  return Physics::CastRayThrough(source, direction, distance, LayerMask::Of(layer));
}

std::vector<RayHit> GetAllHitByGivenSrcPointDirAndLayers(Vec3 source, Vec3 direction, LayerNames layers,
                                                         float distance) {
  return Physics::CastRayThrough(source, direction, distance, layers.mask);
}

std::vector<RayHit> GetAllHitByGivenSrcPointDirAndLayers(const Ray& ray, LayerNames layers, float distance) {
  return Physics::CastRayThrough(ray.origin, ray.direction, distance, layers.mask);
}

int GetAllHitByGivenSrcPointDirAndLayerNum(Vec3 source, Vec3 direction, std::string_view layer, float distance) {
  // Gathers the full list to count it. Where the number doesn't matter,
  // `IfExistHitByGivenSrcPointDirAndLayer` needs just one hit.
  return static_cast<int>(GetAllHitByGivenSrcPointDirAndLayer(source, direction, layer, distance).size());
}

bool IfExistHitByGivenSrcPointDirAndLayer(Vec3 source, Vec3 direction, std::string_view layer, float distance) {
  return Cast(source, direction, layer, distance).has_value();
}

bool IfExistHitByGivenSrcPointDirAndLayer_Dirs(Vec3 source, std::span<const Vec3> directions, std::string_view layer,
                                               float distance) {
  // Stops at the first direction that hits something. No directions at all give false.
  return std::ranges::any_of(directions,
                             [&](Vec3 direction) { return Cast(source, direction, layer, distance).has_value(); });
}

bool IfExistHitByGivenSrcPointDirAndLayerAndTag(Vec3 source, Vec3 direction, std::string_view layer,
                                                std::string_view tag, float distance) {
  return CastAtTag(source, direction, layer, tag, distance).has_value();
}

bool IfWouldCollid(Vec3 source, Vec3 destination, std::string_view layer, float length, bool omitHeight) {
  // `source` is a copy, so the caller's point stays put. From (0, 5, 0) to (3, 1, 4), the ray
  // starts at (0, 1, 0) and runs along (3, 0, 4), for a length of 5.
  if (omitHeight) source.y = destination.y;
  const Vec3 way = destination - source;
  // Tested after the levelling, so with `omitHeight` a point straight above the destination has no
  // way to go and gives false.
  if (IsZero(way) || layer.empty()) return false;
  // Just a negative length is replaced by the distance. A length of zero is passed on as it is.
  return Cast(source, way, layer, length < 0.0f ? Length(way) : length).has_value();
}

Vec3 GetFirstWorldCollidPosByScreenTouch(Ref<Camera> camera, Vec2 screenPoint, std::string_view layer, float distance) {
  if (!camera) return {};
  const Ray ray = camera->RayThrough(screenPoint);
  // A miss gives the point of a default hit, which is zero, the same as without a camera.
  return Cast(ray.origin, ray.direction, layer, distance).value_or(RayHit()).point;
}

bool CaculateSlopeEure(Vec3 start, bool left, std::string_view layer, float& angle, float maxDistance) {
  // Set before any test, so each early return leaves 0 in the output.
  angle = 0.0f;
  if (layer.empty()) return false;
  // The wall is looked for along the x axis and the ground straight down, which is why the run
  // below uses just x and the rise just y.
  const std::optional<RayHit> wall = Cast(start, left ? -kRight : kRight, layer, maxDistance);
  if (!wall) return false;
  const std::optional<RayHit> ground = Cast(start, -kUp, layer, maxDistance);
  if (!ground) return false;

  const float run = std::abs(wall->point.x - start.x);
  const float rise = std::abs(ground->point.y - start.y);
  // A start 4 from the wall and 3 above the ground gives about 36.9 degrees. A run of exactly zero
  // gives 90, whatever the rise.
  angle = run == 0.0f ? 90.0f : std::atan2(rise, run + 0.0001f) * kDegreesPerRadian;
  return true;
}

bool GetCurrentSlopeEure(bool left, float& angle, Vec3 start, float maxDistance) {
  // The two functions take their parameters in a different order, so take care when swapping one
  // call for the other.
  return CaculateSlopeEure(start, left, PublicConst::cStrLayer_Obstacles, angle, maxDistance);
}

}  // namespace fathom::UT_Helper
