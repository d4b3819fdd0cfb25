#pragma once

#include "foundation/events/EventOwners.h"
#include "platform/core/Math.h"

namespace fathom {

class Camera;
struct E_MainRoleRankUP;

/// Eases the rig after the player's fish: a little ahead of its nose, further where the stick points, and as far back
/// as its rank calls for. It never turns the rig.
class CameraXYFollow : public EventIDDestroierAndRecorder {
 public:
  static void Describe(Schema<CameraXYFollow>& schema);

  Ref<Camera> MyCamera() const { return camera_; }
  Vec3 CameraOffsetInitialValue() const { return authoredOffset_; }

  /// How far this frame's goal lies from the rig along z.
  float Z() const;

  /// Heads for a world z, which is negative. The offset's height grows with it, so the fish keeps its place on screen.
  void ZoomTo(float depth);
  /// Back to the default depth and the authored offset.
  void ResetZoom();

  void DoFollowLogic();

  Ref<Object> TargetTransform;
  bool ActivatedSelf = false;

 protected:
  void OnCreated() override;

 private:
  static constexpr float kDefaultDepth = -25.0f;

  void OnLateFrameUpdate() override;

  Vec3 CameraOffset{0.0f};         // its z plays no part
  float fFollowXYLerpTime = 0.1f;  // seconds
  bool UseCameraOffsetOnMove = false;
  float fFollowXYLerp = 0.125f;    // the share of its way that the look-ahead goes each frame
  float CameraOffsetPower = 1.0f;  // the look-ahead at full stick
  float targetZ = kDefaultDepth;
  float Lvlerp = 0.1f;  // the share of the way to that depth at which each frame's goal lies

  Ref<Camera> camera_;
  Vec3 authoredOffset_{0.0f};
  Vec2 CameraOffsetOnMove{0.0f};
  Vec3 ForSmoothDamp{0.0f};
};

/// The follow as the game uses it: it draws back at every rank-up.
class CameraXYFollowCouplingFunction : public CameraXYFollow {
 private:
  void OnCreated() override;

  void OnMainRoleRankUP(const E_MainRoleRankUP& event);
};

}  // namespace fathom
