#pragma once

#include "foundation/components/InitBaseObject.h"

namespace fathom {

class Camera;
class CameraStack;

/// Sees to it that the special-character camera and then the interface are drawn over the main camera. Twice a second
/// it counts the camera's overlays, and rebuilds them when the number is wrong.
class MainCameraInitHelper : public InitBaseObject {
 public:
  static void Describe(Schema<MainCameraInitHelper>& schema);

  void FixSetMyStacCamera();

  bool bAddUICamera2CameraStack = true;  // otherwise the interface camera draws by itself

 private:
  void OnDoCreated() override;
  void OnLateUpdate() override { FixSetMyStacCamera(); }

  void doAddSpecialCharacterCameraIntoStack();
  void doAddUICameraIntoStack();
  void Append(Ref<Camera> overlay);

  Ref<Camera> kMyCamera;
  Ref<CameraStack> kMyCameraStackData;
  double fLastFixSetMyStacCameraTime = -1;  // real time
};

}  // namespace fathom
