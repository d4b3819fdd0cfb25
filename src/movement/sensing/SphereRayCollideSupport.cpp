/*
 * Plants rays around a sphere once at the start, and later answers whether those near a given
 * direction hit an obstacle. The first ring comes from rolling the sphere under a fixed spot, and
 * the others are copies of it turned about the sphere's original forward axis. The rays are
 * children of the sphere's object, so they follow it, and a check only has to pick them by angle
 * and cast from where they are now. Nothing is cast until a build has succeeded.
 */
#include "movement/sensing/SphereRayCollideSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/PublicConst.h"
#include "foundation/utilities/UT_Helper.Rays.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace fathom {
namespace {

// Every ray is an object of its own, made when the whiskers start.
constexpr double kMostRays = 10'000;

Ref<Object> AddRay(Object& sphere, std::string name, Vec3 position, Quat rotation) {
  const Ref<Object> ray = Object::Create(std::move(name), &sphere);
  ray->SetPosition(position);
  ray->SetRotation(rotation);
  return ray;
}

}  // namespace

FATHOM_REGISTER(SphereRayCollideSupport);

void SphereRayCollideSupport::Describe(Schema<SphereRayCollideSupport>& schema) {
  schema.Field("bFunctionOpen", &SphereRayCollideSupport::bFunctionOpen);
  schema.Field("fEureAnglePrecision", &SphereRayCollideSupport::fEureAnglePrecision);
  // The spacing of the turned rings is 180 / (n + 1) in whole degrees: 179 still gives 1, while
  // 180 would give 0 and lay every ring on the first. Negative values pass here and are reported
  // by FindMistake.
  schema.Field("iGenerateCycleNumBase", &SphereRayCollideSupport::iGenerateCycleNumBase)
      .Range(std::numeric_limits<int>::lowest(), 179);
  schema.Field("kCenterBaseTrans", &SphereRayCollideSupport::kCenterBaseTrans);
  schema.Field("fCheckRayDefaultLength_", &SphereRayCollideSupport::fCheckRayDefaultLength_);
  schema.Field("fCheckRaySelectEureAngle", &SphereRayCollideSupport::fCheckRaySelectEureAngle);

  // A step of 0 or less is said when the whiskers start; a fine one would make a ray for every sliver of a degree.
  const SphereRayCollideSupport& self = schema.Self();
  // The negated comparison also returns for NaN, which would fail a plain <= 0 test.
  if (!schema.Authored() || !(self.fEureAnglePrecision > 0)) return;
  // The count matches what the two builders make: 15 degrees with 2 extra rings gives 24 * 3 = 72.
  const double rays = std::floor(360 / self.fEureAnglePrecision) * (std::max(self.iGenerateCycleNumBase, 0) + 1);
  if (rays <= kMostRays) return;
  schema.Refuse({"fEureAnglePrecision"},
                fmt::format("is {}, which makes more than {} rays", self.fEureAnglePrecision, kMostRays));
}

void SphereRayCollideSupport::InitThisFunction() {
  if (!bFunctionOpen || bInited) return;
  if (const char* mistake = FindMistake()) return Log::Info("{}", mistake);

  // Set only after the fields have passed, so a refused attempt can be repeated once they are
  // corrected.
  bInited = true;
  Object& sphere = kCenterBaseTrans->GetObject();
  // Read before the first ring is built, because that turns the sphere, and the other rings need
  // the axis it started with.
  const Vec3 forward = sphere.Forward();
  BuildFirstRing(sphere);
  BuildTurnedRings(sphere, forward);
}

bool SphereRayCollideSupport::IfWouldCollide(Vec3 direction, float angle, float length) {
  if (!bInited || !bFunctionOpen || direction == Vec3(0)) return false;
  // Any negative angle or length selects the authored value, not just kAuthored.
  RefreshCacheForCheck(direction, angle < 0 ? fCheckRaySelectEureAngle : angle);

  const float reach = std::abs(length < 0 ? fCheckRayDefaultLength_ : length);
  return std::ranges::any_of(kCacheForCheck, [reach](const Ref<Object>& ray) {
    return UT_Helper::IfExistHitByGivenSrcPointDirAndLayer(ray->Position(), ray->Forward(),
                                                           PublicConst::cStrLayer_Obstacles, reach);
  });
}

// Refills the shared selection on every call, so an earlier result is gone. The comparison is
// strict: an angle of 0 selects nothing, and IfWouldCollide is then false.
int SphereRayCollideSupport::RefreshCacheForCheck(Vec3 direction, float angle) {
  kCacheForCheck.clear();
  for (const Ref<Object>& ray : kChildren) {
    if (Angle(ray->Forward(), direction) < std::abs(angle)) kCacheForCheck.push_back(ray);
  }
  return static_cast<int>(kCacheForCheck.size());
}

// Only the x scale counts, so the object is taken to be scaled evenly: a radius of 0.5 at scale 2
// gives 1. The collider must be set.
float SphereRayCollideSupport::BaseR() const {
  return kCenterBaseTrans->Radius() * kCenterBaseTrans->GetObject().Scale().x;
}

void SphereRayCollideSupport::OnStarted() { InitThisFunction(); }

// The collider is tested first because BaseR dereferences it.
const char* SphereRayCollideSupport::FindMistake() const {
  if (!kCenterBaseTrans) return "kCenterBaseTrans 为空";
  if (BaseR() <= 0) return "BaseR ";
  if (fEureAnglePrecision <= 0) return "fEureAnglePrecision ";
  if (fEureAnglePrecision > 359) return "fEureAnglePrecision 359";
  if (iGenerateCycleNumBase < 0) return "iGenerateCycleNumBase";
  if (fCheckRayDefaultLength_ <= 0) return "fCheckRayDefaultLength";
  return nullptr;
}

// Each ray is planted at the front of the sphere, which then rolls on by one step and takes the earlier rays along.
void SphereRayCollideSupport::BuildFirstRing(Object& sphere) {
  // These three are fixed in world space before the loop. Worked out anew inside it, they would
  // turn with the sphere, and every ray would land on the same spot of it.
  const Vec3 front = sphere.Position() + sphere.Forward() * BaseR();
  const Quat outwards = LookRotation(sphere.Forward());
  const Quat step = AboutAxis(fEureAnglePrecision, sphere.Right());
  for (int i = 0, count = FloorToInt(360 / fEureAnglePrecision); i < count; ++i) {
    kChildren.push_back(AddRay(sphere, fmt::format("V({})", i), front, outwards));
    sphere.SetRotation(step * sphere.Rotation());
  }
}

void SphereRayCollideSupport::BuildTurnedRings(Object& sphere, Vec3 axis) {
  // Taken before the loop, since kChildren grows inside it and only the first ring is to be
  // copied.
  const size_t raysPerRing = kChildren.size();
  // With 2 extra rings the spacing is 60, so they stand at 60 and 120 degrees; a half turn would
  // bring the ring back onto its own plane. The division truncates, so 7 extra rings are 22
  // degrees apart.
  const int spacing = 180 / (iGenerateCycleNumBase + 1);  // whole degrees
  const Vec3 center = sphere.Position();
  for (int ring = 0; ring < iGenerateCycleNumBase; ++ring) {
    const Quat turn = AboutAxis(static_cast<float>(spacing * (ring + 1)), axis);
    for (size_t i = 0; i < raysPerRing; ++i) {
      // This refers to the object and not to the vector's slot, so it stays good when push_back
      // moves the storage.
      const Object& first = *kChildren[i];
      kChildren.push_back(AddRay(sphere, fmt::format("OI-{}[{}]", ring, i), center + turn * (first.Position() - center),
                                 turn * first.Rotation()));
    }
  }
}

}  // namespace fathom
