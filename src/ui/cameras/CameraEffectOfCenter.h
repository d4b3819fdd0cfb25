#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "ui/cameras/CameraShake.h"

namespace fathom {

class Camera;
struct E_MainRoleRankUP;

/// The close-up that greets one rank.
struct LvForCameraShowTime {
  static void Describe(Schema<LvForCameraShowTime>& schema);

  int LV = 1;
  Vec3 pos{0.0f, 2.5f, 20.0f};  // where the camera goes, within the rig
  float _MoveTimeLen = 0.3f;    // seconds, like the next two
  float _ReturnTimeLen = 0.3f;
  float _WaitTimeLen = 1.0f;
  Ease _Ease = Ease::InOutSine;
};

/// What the camera does besides following: it shakes, widens in a rush, and closes up on a rank-up. It moves the camera
/// within the rig, so it never fights the follow. Shakes and close-ups may overlap, and each ends back at rest.
class CameraEffectOfCenter : public EventRegeisterWrapMono<CameraEffectOfCenter>,
                             public Singleton<CameraEffectOfCenter> {
 public:
  static void Describe(Schema<CameraEffectOfCenter>& schema);

  /// A shake that isn't immediate is only noted.
  void CameraShakeOpen(CAMERA_SHAKE_TYPE type, bool immediately);
  void BiginShake(const ShakeData& shake);

  /// One frame's step towards that field of view in a rush, and otherwise back to the resting one.
  void FOVChange(float rushFieldOfView);

  /// The realm's own row, or else the first. Null when there are none. Realms are numbered as the rank table numbers
  /// them, from 1.
  const LvForCameraShowTime* GetLvUpData(int realm) const;
  void ShowTime(const LvForCameraShowTime& closeUp);

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrameUpdate() override { FOVChange(SpeedFov); }

  void OnRankUp(const E_MainRoleRankUP& event);

  bool bUseCamaeraShake = false;
  bool shakeKey = false;  // neither key has any effect
  bool shakeKey2 = false;
  bool _bUseSpeedUpFov = false;
  float SpeedFov = 80.0f;      // degrees
  float SpeedFovLerp = 0.01f;  // the share of its way that the field of view goes each frame
  std::vector<LvForCameraShowTime> lvForCameraShowTime;

  Ref<Camera> myCamera;
  float Fov = 60.0f;  // at rest
  bool IsSpeedUp = false;
  ShakeData notedShake_;
};

}  // namespace fathom
