#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/Rays.h"

namespace fathom {
class Camera;
class Object;
struct Ray;
}  // namespace fathom

/// The game's toolbox: rays that name their layers. An unknown name selects layer 31, which is empty. A direction may
/// have any length, and a miss leaves zero or none in the outputs.
namespace fathom::UT_Helper {

inline constexpr float kDefaultRayLength = 999.0f;

/// Several layers by name, written in place or authored.
struct LayerNames {
  LayerNames(std::initializer_list<std::string_view> names);
  LayerNames(const std::vector<std::string>& names);

  LayerMask mask;
};

// The nearest hit.
bool GetTheFirstHitByGivenSrcPointDirAndLayer(Vec3 source, Vec3 direction, std::string_view layer, Vec3& point,
                                              float distance = kDefaultRayLength);
bool GetTheFirstHitByGivenSrcPointDirAndLayers(Vec3 source, Vec3 direction, LayerNames layers, Vec3& point,
                                               float distance = kDefaultRayLength);
bool GetFirstHitByGivenSrcPointDirAndLayer(Vec3 source, Vec3 direction, std::string_view layer, Vec3& point,
                                           Ref<Collider>& collider, float distance = kDefaultRayLength);
bool GetFirstHitByGivenSrcPointDirAndLayers(Vec3 source, Vec3 direction, LayerNames layers, float distance,
                                            RayHit& hit);

// The nearest hit on an object with the tag. The ray passes through all others.
bool GetTheFirstHitByGivenSrcPointDirAndLayerAndTag(Vec3 source, Vec3 direction, std::string_view layer,
                                                    std::string_view tag, Vec3& point,
                                                    float distance = kDefaultRayLength);
Ref<Object> GetFirstHitByGivenSrcPointDirAndLayerTag(Vec3 source, Vec3 direction, std::string_view layer,
                                                     std::string_view tag, float distance, Vec3& point);

// Every hit, nearest first.
std::vector<RayHit> GetAllHitByGivenSrcPointDirAndLayer(Vec3 source, Vec3 direction, std::string_view layer,
                                                        float distance);
std::vector<RayHit> GetAllHitByGivenSrcPointDirAndLayers(Vec3 source, Vec3 direction, LayerNames layers,
                                                         float distance);
std::vector<RayHit> GetAllHitByGivenSrcPointDirAndLayers(const Ray& ray, LayerNames layers, float distance);
int GetAllHitByGivenSrcPointDirAndLayerNum(Vec3 source, Vec3 direction, std::string_view layer, float distance);

// Whether there is any hit.
bool IfExistHitByGivenSrcPointDirAndLayer(Vec3 source, Vec3 direction, std::string_view layer, float distance);
bool IfExistHitByGivenSrcPointDirAndLayer_Dirs(Vec3 source, std::span<const Vec3> directions, std::string_view layer,
                                               float distance);
bool IfExistHitByGivenSrcPointDirAndLayerAndTag(Vec3 source, Vec3 direction, std::string_view layer,
                                                std::string_view tag, float distance);

/// Whether something is in the way. A negative length reaches just to the destination, and `omitHeight` lets the ray
/// run level, at the destination's height.
bool IfWouldCollid(Vec3 source, Vec3 destination, std::string_view layer, float length = -1.0f, bool omitHeight = true);

/// The point of the world under a point of the screen.
Vec3 GetFirstWorldCollidPosByScreenTouch(Ref<Camera> camera, Vec2 screenPoint, std::string_view layer,
                                         float distance = 99999.0f);

/// The slope, from 0 to 90 degrees, of the line from the ground below a point to the wall beside it. False unless both
/// are within reach.
bool CaculateSlopeEure(Vec3 start, bool left, std::string_view layer, float& angle, float maxDistance = 6.0f);

/// The same among obstacles.
bool GetCurrentSlopeEure(bool left, float& angle, Vec3 start, float maxDistance = 6.0f);

}  // namespace fathom::UT_Helper
