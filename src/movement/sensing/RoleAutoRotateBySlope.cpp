/*
 * Probes for a slope each late frame from a point a little above the chosen object, first with the
 * side flag true and then with it false, and eases this object's rotation towards what it finds.
 * When neither probe yields a usable slope, the rotation stays as it is.
 */
#include "movement/sensing/RoleAutoRotateBySlope.h"

#include "foundation/utilities/UT_Helper.Rays.h"
#include "platform/content/Schema.h"

namespace fathom {
namespace {

constexpr float kEyeHeight = 0.35f;
constexpr float kLevelEnough = 1.0f;  // degrees

}  // namespace

FATHOM_REGISTER(RoleAutoRotateBySlope);

void RoleAutoRotateBySlope::Describe(Schema<RoleAutoRotateBySlope>& schema) {
  schema.Field("kStartTrans", &RoleAutoRotateBySlope::kStartTrans);
  schema.Field("fCheckLength", &RoleAutoRotateBySlope::fCheckLength);
  schema.Field("fSLerpSpeed", &RoleAutoRotateBySlope::fSLerpSpeed);
}

void RoleAutoRotateBySlope::OnLateFrameUpdate() {
  const Vec3 start = (kStartTrans ? *kStartTrans : GetObject()).Position() + kUp * kEyeHeight;
  const float reach = std::abs(fCheckLength);
  float slope = 0;
  // The first probe wins at any angle; the second counts only above one degree.
  if (UT_Helper::GetCurrentSlopeEure(true, slope, start, reach)) {
    RollTowards(-slope);
  } else if (UT_Helper::GetCurrentSlopeEure(false, slope, start, reach) && slope > kLevelEnough) {
    RollTowards(slope);
  }
}

// The body faces the camera, so it is turned about after it has been rolled.
void RoleAutoRotateBySlope::RollTowards(float degrees) {
  const Quat onSlope = AboutAxis(degrees, kForward) * AboutAxis(180, kUp);
  // At 0.065, a body 20 degrees off is about 18.7 off after one frame.
  GetObject().SetRotation(Slerp(GetObject().Rotation(), onSlope, fSLerpSpeed));
}

}  // namespace fathom
