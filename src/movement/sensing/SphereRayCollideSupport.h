#pragma once

#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

class SphereCollider;

/// The whiskers of the player's fish: rings of short rays around its head, which feel whether it would run into rock.
class SphereRayCollideSupport : public EventRegeisterWrapMono<SphereRayCollideSupport> {
 public:
  /// As an angle or a length: the authored one.
  static constexpr float kAuthored = -1.0f;

  static void Describe(Schema<SphereRayCollideSupport>& schema);

  /// Builds the rays, once, as children of the sphere's object.
  void InitThisFunction();

  /// Casts the rays that are less than `angle` degrees from the direction. False until they have been built.
  bool IfWouldCollide(Vec3 direction, float angle = kAuthored, float length = kAuthored);
  /// Selects those rays, and gives their number.
  int RefreshCacheForCheck(Vec3 direction, float angle);

  float BaseR() const;

 private:
  void OnStarted() override;

  /// Null when the authored fields make sense.
  const char* FindMistake() const;
  void BuildFirstRing(Object& sphere);
  void BuildTurnedRings(Object& sphere, Vec3 axis);

  bool bFunctionOpen = false;
  float fEureAnglePrecision = 15.0f;  // degrees between the rays of a ring
  int iGenerateCycleNumBase = 2;      // rings beside the first
  Ref<SphereCollider> kCenterBaseTrans;
  float fCheckRayDefaultLength_ = 0.45f;
  float fCheckRaySelectEureAngle = 30.0f;

  bool bInited = false;
  std::vector<Ref<Object>> kChildren;  // each casts along its forward axis
  std::vector<Ref<Object>> kCacheForCheck;
};

}  // namespace fathom
