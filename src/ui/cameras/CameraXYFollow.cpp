/*
 * Moves the rig once per late frame, while it is activated and has a target, toward a goal rebuilt
 * from the target's position, facing and offsets. A rank-up changes the stored depth and offset
 * height at once, and the following frames ease the rig toward them.
 */
#include "ui/cameras/CameraXYFollow.h"

#include "app/events/MainRoleEvents.h"
#include "movement/input/Joystick.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "roles/growth/RankTables.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {
namespace {

constexpr float kLead = 2.0f;  // world units ahead of the fish

Vec2 StickDirection() {
  const Ref<UIFunctionManager> services = UIFunctionManager::kInstance();
  return services && services->kMyJoyStick() ? services->kMyJoyStick()->Direction() : Vec2();
}

}  // namespace

FATHOM_REGISTER(CameraXYFollow);
FATHOM_REGISTER(CameraXYFollowCouplingFunction);

void CameraXYFollow::Describe(Schema<CameraXYFollow>& schema) {
  schema.Field("CameraOffset", &CameraXYFollow::CameraOffset);
  schema.Field("fFollowXYLerpTime", &CameraXYFollow::fFollowXYLerpTime);
  schema.Field("UseCameraOffsetOnMove", &CameraXYFollow::UseCameraOffsetOnMove);
  schema.Field("fFollowXYLerp", &CameraXYFollow::fFollowXYLerp);
  schema.Field("CameraOffsetPower", &CameraXYFollow::CameraOffsetPower);
  schema.Field("targetZ", &CameraXYFollow::targetZ);
  schema.Field("Lvlerp", &CameraXYFollow::Lvlerp);
}

// With the rig at z -25, a target of -35 and the default Lvlerp of 0.1, this gives -1, so the goal
// is -26. The step shrinks as the rig closes in.
float CameraXYFollow::Z() const { return Lerp(0, targetZ - GetObject().Position().z, Lvlerp); }

void CameraXYFollow::ZoomTo(float depth) {
  // Going from -25 to -50 doubles the height. The test keeps a zero depth out of the division.
  if (targetZ != 0) CameraOffset.y *= depth / targetZ;
  targetZ = depth;
}

void CameraXYFollow::ResetZoom() {
  targetZ = kDefaultDepth;
  CameraOffset = authoredOffset_;
}

void CameraXYFollow::DoFollowLogic() {
  Vec2 goal = TargetTransform->Position() + kLead * TargetTransform->Forward() + CameraOffset;
  if (UseCameraOffsetOnMove) {
    // The offset is kept between frames, so letting go of the stick makes it fade rather than jump
    // to zero.
    CameraOffsetOnMove = Lerp(CameraOffsetOnMove, StickDirection() * CameraOffsetPower, fFollowXYLerp);
    goal += CameraOffsetOnMove;
  }
  const Vec3 here = GetObject().Position();
  // ForSmoothDamp carries the speed from one call to the next.
  GetObject().SetPosition(SmoothDamp(here, {goal, here.z + Z()}, ForSmoothDamp, fFollowXYLerpTime, Time::Delta()));
}

void CameraXYFollow::OnCreated() {
  camera_ = GetObject().FindBelow<Camera>();
  authoredOffset_ = CameraOffset;
}

void CameraXYFollow::OnLateFrameUpdate() {
  if (ActivatedSelf && TargetTransform) DoFollowLogic();
}

void CameraXYFollowCouplingFunction::OnCreated() {
  // The base must record the authored offset before a rank-up can rescale it.
  CameraXYFollow::OnCreated();
  AddRegeistID(&CameraXYFollowCouplingFunction::OnMainRoleRankUP);
}

void CameraXYFollowCouplingFunction::OnMainRoleRankUP(const E_MainRoleRankUP& event) {
  if (event.CurrentRankUnit) ZoomTo(event.CurrentRankUnit->CameraZoomOutDistance);
}

}  // namespace fathom
