#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

class Camera;
class CameraMainPostionInitHelper;
class CameraXYFollow;
class SoundListener;

/// The root of the camera rig, which lives through every scene. It sets the rig on the player's fish when a run begins,
/// and does the listening whenever there is no fish to do it.
class CameraMainControler : public EventRegeisterWrapMono<CameraMainControler> {
 public:
  Ref<Camera> MyCamera() const { return camera_; }
  Ref<Camera> MyUICamera() const { return interfaceCamera_; }
  Ref<CameraXYFollow> MyCameraXYFollow() const { return follow_; }
  Ref<CameraMainPostionInitHelper> MyCameraPostionInitHelper() const { return placer_; }
  Ref<SoundListener> MyAudioListener() const { return listener_; }

 private:
  void OnCreated() override;
  void OnStarted() override;

  void OnNewSceneLoaded();

  Ref<Camera> camera_;
  Ref<Camera> interfaceCamera_;
  Ref<CameraXYFollow> follow_;
  Ref<CameraMainPostionInitHelper> placer_;
  Ref<SoundListener> listener_;
};

}  // namespace fathom
