/*
 * Steers a body to a goal with fans of rays. After a start delay, each frame replans if the
 * current target is reached, takes the goal itself as target when nothing blocks the straight
 * line, and sets the velocity. A replan thins a fan to its free rays and obstacle edges and takes
 * the end nearest to the goal; if that is too close to the walker, the same fan is judged by the
 * obstacles that remain. RefreshPath plans separately, into a queue that the walking doesn't read.
 */
#include "devtools/pathfinding/PathFinderClient.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "devtools/pathfinding/PathFindingIni.h"
#include "foundation/PublicConst.h"
#include "foundation/utilities/UT_Helper.Rays.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace fathom {
namespace {

constexpr std::string_view kObstacles = PublicConst::cStrLayer_Obstacles;
constexpr float kStartDelay = 3;  // seconds of real time
constexpr float kArrivalDistance = 0.75f;
constexpr float kStuckDistance = 2;  // a next point this near leads nowhere
constexpr float kWaypointLift = 0.01f;
constexpr float kMostRaysInAFan = 10'000;

// Turns `middle` by `angle` degrees about the vertical and casts one ray. A miss gives the ray's
// far end without a collider, which is how the thinning recognises a free ray.
PathFinderClient::cTmpPathUnit CastTurned(std::string_view layer, Vec3 start, Vec3 middle, float angle,
                                          float distance) {
  const Vec3 direction = Normalized(AboutAxis(angle, kUp) * middle);
  const std::optional<RayHit> hit = Physics::CastRay(start, direction, distance, LayerMask::Of(layer));
  if (hit) return {hit->point, hit->collider};
  return {start + direction * distance};
}

}  // namespace

FATHOM_REGISTER(PathFinderClient);

void PathFinderClient::Describe(Schema<PathFinderClient>& schema) {
  schema.Field("fMoveSpeed", &PathFinderClient::fMoveSpeed);
  schema.Field("iEveryTrySectionNum", &PathFinderClient::iEveryTrySectionNum).Range(0, 1000);
  schema.Field("fDistanceFromDstSectionEdge", &PathFinderClient::fDistanceFromDstSectionEdge);
  schema.Field("fSearchDistance", &PathFinderClient::fSearchDistance);
  schema.Field("fSearchEureAngle", &PathFinderClient::fSearchEureAngle)
      .Range(std::numeric_limits<float>::lowest(), 180);
  schema.Field("fSearcheEureStep", &PathFinderClient::fSearcheEureStep);
  schema.Field("fCenterHeightDlt", &PathFinderClient::fCenterHeightDlt);

  // A fan or a step of 0 or less finds nothing; a tiny step would cast a fan of too many rays.
  const PathFinderClient& self = schema.Self();
  // The fan spans both sides of the middle: 60 degrees make 120, so a step of 10 gives 12 and
  // passes, while a step of 0.01 gives about 12,000 and is refused.
  const float fan = 2 * self.fSearchEureAngle;
  if (schema.Authored() && fan > 0 && self.fSearcheEureStep > 0 && fan / self.fSearcheEureStep > kMostRaysInAFan) {
    schema.Refuse({"fSearcheEureStep", "fSearchEureAngle"},
                  fmt::format("is {}, which casts a fan of {} degrees in more than {} rays", self.fSearcheEureStep, fan,
                              kMostRaysInAFan));
  }
}

Vec3 PathFinderClient::DstPos() { return PathFindingIni::Instance()->EndPosition->Position(); }

void PathFinderClient::OnCreated() {
  kMyRigidBody = GetObject().Find<RigidBody>();
  fTimeDelay = Time::Real() + kStartDelay;
}

void PathFinderClient::InitSelf() {
  // The first target is the walker's own position, at distance 0, so the first update after the
  // delay replans at once.
  if (!std::exchange(bInited, true)) kCurrentTargetPos = kLastStartPos = GetObject().Position();
}

void PathFinderClient::OnFrameUpdate() {
  if (Time::Real() < fTimeDelay) return;
  InitSelf();
  const Vec3 position = GetObject().Position();
  if (Distance(position, kCurrentTargetPos) <= kArrivalDistance) Replan(position);

  const Vec3 toGoal = Horizontal(DstPos() - position);
  // A clear line overrides even a target that Replan has just chosen.
  if (!UT_Helper::IfExistHitByGivenSrcPointDirAndLayer(position, toGoal, kObstacles, Length(toGoal))) {
    kCurrentTargetPos = DstPos();
  }
  const Vec3 heading = Normalized(Horizontal(kCurrentTargetPos - position));
  // A zero heading gives no direction, so the body then keeps the velocity it had.
  if (heading != Vec3()) kMyRigidBody->SetVelocity(fMoveSpeed * heading);
}

void PathFinderClient::Replan(Vec3 position) {
  kCurrentTargetPos = FindNextPathPoint(kCache, position, kCurrentTargetPos);
  // This also catches an empty fan, for which FindNextPathPoint gives back the start, at distance
  // 0.
  if (Distance(position, kCurrentTargetPos) <= kStuckDistance) {
    kCurrentTargetPos = FindCurrentMostThinPathPoint(kCache, position, DstPos(), fSearchDistance);
  }
  kLastStartPos = position;
}

Vec3 PathFinderClient::FindNextPathPoint(Fan& fan, Vec3 start, Vec3 currentTarget) const {
  Fan raw;
  GetRangedEureColliders(kObstacles, raw, start, Normalized(Horizontal(DstPos() - start)), fSearchEureAngle,
                         fSearcheEureStep, fSearchDistance);
  FliterCollidersCollection2ThinFan(raw, fan);
  const cTmpPathUnit* nearest = FindNearestUnitFromTarget(DstPos(), fan, currentTarget);
  return nearest ? nearest->kPos : start;
}

int PathFinderClient::GetRangedEureColliders(std::string_view layer, Fan& fan, Vec3 start, Vec3 middle, float halfAngle,
                                             float step, float distance) {
  // Tested before the clear, so a call that casts nothing leaves `fan` as it was. A step of 0
  // would never end the loop.
  if (step <= 0 || halfAngle <= 0 || distance <= 0 || layer.empty()) return 0;
  fan.clear();
  // Both ends count: 60 by 10 gives 13 rays. A step that doesn't fit stops short of the far end:
  // 60 by 50 casts at -60, -10 and 40.
  for (float angle = -halfAngle; angle <= halfAngle; angle += step) {
    fan.push_back(CastTurned(layer, start, middle, angle, distance));
  }
  return static_cast<int>(fan.size());
}

int PathFinderClient::FliterCollidersCollection2ThinFan(const Fan& raw, Fan& thin) {
  thin.clear();
  for (const cTmpPathUnit& unit : raw) {
    const auto sameKey = [&](const cTmpPathUnit& other) { return unit.HasSameKey(other); };
    // The first unit of a key has already brought in the last one. Hits on A, A, A, then a free
    // ray, then B leave A, A, the free ray and B.
    if (std::ranges::any_of(thin, sameKey)) continue;
    thin.push_back(unit);
    const cTmpPathUnit& last = *std::find_if(raw.rbegin(), raw.rend(), sameKey);
    // The search from the back finds at least `unit` itself; when it finds just that, the obstacle
    // caught a single ray, which must not be added twice.
    if (&last != &unit) thin.push_back(last);
  }
  return static_cast<int>(thin.size());
}

const PathFinderClient::cTmpPathUnit* PathFinderClient::FindNearestUnitFromTarget(Vec3 target, const Fan& fan,
                                                                                  Vec3 omitted) {
  const cTmpPathUnit* nearest = nullptr;
  for (const cTmpPathUnit& unit : fan) {
    // The first unit is taken untested, so a fan with units never gives null. Later ones have to
    // be strictly nearer, so the earlier of two equals stays. The limit of 1 is compared with a
    // squared length; any other distance would have to be squared here.
    if (!nearest || (LengthSquared(unit.kPos - target) < LengthSquared(nearest->kPos - target) &&
                     LengthSquared(unit.kPos - omitted) >= 1)) {
      nearest = &unit;
    }
  }
  return nearest;
}

void PathFinderClient::RefreshPreUsingList2TargetCollidNum(Fan& fan, Vec3 goal, float distance) {
  for (cTmpPathUnit& unit : fan) {
    unit.ColliderNumFromHere2DstPos =
        UT_Helper::GetAllHitByGivenSrcPointDirAndLayerNum(unit.kPos, goal - unit.kPos, kObstacles, distance);
  }
}

Vec3 PathFinderClient::FindCurrentMostThinPathPoint(Fan& fan, Vec3 fallback, Vec3 goal, float distance) {
  if (fan.empty()) return fallback;
  // Fresh units all carry a count of 0, so without this step they would tie and the first would
  // win.
  RefreshPreUsingList2TargetCollidNum(fan, goal, distance);
  return std::ranges::min_element(fan, {}, &cTmpPathUnit::ColliderNumFromHere2DstPos)->kPos;
}

void PathFinderClient::RefreshPath() {
  kFindPos = {};
  const float height = GetObject().Position().y;
  Vec3 start = GetObject().Position() + kUp * fCenterHeightDlt;
  // Each section starts from the waypoint before it, so a section without an end stops the whole
  // plan and leaves the queue shorter.
  for (int section = 0; section < iEveryTrySectionNum; ++section) {
    const std::optional<Vec3> end = DoResearchPath(start, fSearchEureAngle, DstPos());
    if (!end) break;
    // Draws the waypoint back towards the start: on level ground, a ray that ends 15 away with an
    // edge distance of 2 gives a waypoint 13 away.
    const Vec3 next = Horizontal(*end + Normalized(Horizontal(start - *end)) * fDistanceFromDstSectionEdge);
    kFindPos.push(next + kUp * (height + kWaypointLift));
    // Rays start higher than the waypoints lie, both measured from the walker's height when the
    // plan began.
    start = next + kUp * (height + fCenterHeightDlt);
  }
  Log::Warning("{}", kFindPos.size());
}

std::optional<Vec3> PathFinderClient::DoResearchPath(Vec3 start, float halfAngle, Vec3 target) const {
  // With both above 0 the loop casts at least one ray, so there is an end to pick from.
  if (fSearcheEureStep <= 0 || halfAngle <= 0) return std::nullopt;
  std::vector<Vec3> ends;
  // Unlike in GetRangedEureColliders, the far end is left out: 60 by 10 gives 12 rays, not 13.
  for (float angle = -halfAngle; angle < halfAngle; angle += fSearcheEureStep) {
    ends.push_back(CastTurned(kObstacles, start, Horizontal(target - start), angle, fSearchDistance).kPos);
  }
  // The target only sets the middle of the fan; which end becomes the waypoint is left to chance.
  return Random::Pick(ends);
}

}  // namespace fathom
