#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

class Camera;

/// Puts the rig close in front of the player's fish as a run begins. The follow then draws it back.
class CameraMainPostionInitHelper : public EventRegeisterWrapMono<CameraMainPostionInitHelper> {
 public:
  static void Describe(Schema<CameraMainPostionInitHelper>& schema);

  Ref<Camera> MyCamera() const { return camera_; }

  void DoInitMyPostionAndRotation(Ref<Object> player);

 private:
  void OnCreated() override;

  float fCameraNormalDistanceFromPlayer = 8.0f;

  Ref<Camera> camera_;
};

}  // namespace fathom
