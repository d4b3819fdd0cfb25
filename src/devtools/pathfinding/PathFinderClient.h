#pragma once

#include <optional>
#include <queue>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace fathom {

class Collider;
class RigidBody;

/// A prototype walker that finds its way over level ground with fans of rays, without a map. While an obstacle hides
/// the goal, it steers for whichever free ray or obstacle's edge ends nearest to the goal.
class PathFinderClient : public Component {
 public:
  /// Where one ray of a fan ends.
  struct cTmpPathUnit {
    Vec3 kPos;
    Ref<Collider> kCollider;             // none for a free ray
    int ColliderNumFromHere2DstPos = 0;  // obstacles between here and the goal

    /// Rays that hit one collider belong together, and so do free rays that end at one point.
    bool HasSameKey(const cTmpPathUnit& other) const {
      return kCollider == other.kCollider && (kCollider || kPos == other.kPos);
    }
  };
  using Fan = std::vector<cTmpPathUnit>;

  static void Describe(Schema<PathFinderClient>& schema);

  static Vec3 DstPos();

  /// Casts from -`halfAngle` to +`halfAngle` about the vertical, and gives the number of rays. Without a layer, or
  /// unless the angles and the distance are above 0, it casts none.
  static int GetRangedEureColliders(std::string_view layer, Fan& fan, Vec3 start, Vec3 middle, float halfAngle,
                                    float step, float distance);
  /// Keeps the free rays, and the first and last ray on each obstacle. Gives how many it kept.
  static int FliterCollidersCollection2ThinFan(const Fan& raw, Fan& thin);
  /// Of the units after the first, those within 1 of `omitted` don't count. Null for an empty fan.
  static const cTmpPathUnit* FindNearestUnitFromTarget(Vec3 target, const Fan& fan, Vec3 omitted);
  static void RefreshPreUsingList2TargetCollidNum(Fan& fan, Vec3 goal, float distance);
  /// The first of the points with the fewest obstacles between them and the goal.
  static Vec3 FindCurrentMostThinPathPoint(Fan& fan, Vec3 fallback, Vec3 goal, float distance);

  Vec3 FindNextPathPoint(Fan& fan, Vec3 start, Vec3 currentTarget) const;

  /// Another planner, which lays a few random waypoints ahead. The walker doesn't use it.
  void RefreshPath();
  std::optional<Vec3> DoResearchPath(Vec3 start, float halfAngle, Vec3 target) const;

 private:
  void OnCreated() override;
  void OnFrameUpdate() override;

  void InitSelf();
  void Replan(Vec3 position);

  float fMoveSpeed = 5;
  int iEveryTrySectionNum = 3;
  float fDistanceFromDstSectionEdge = 2;
  float fSearchDistance = 15;
  float fSearchEureAngle = 60;  // half the fan, in degrees
  float fSearcheEureStep = 10;
  float fCenterHeightDlt = 0.3f;

  Ref<RigidBody> kMyRigidBody;
  std::queue<Vec3> kFindPos;
  Vec3 kCurrentTargetPos;
  Vec3 kLastStartPos;
  double fTimeDelay = -1;  // the real time at which it sets off
  Fan kCache;
  bool bInited = false;
};

}  // namespace fathom
