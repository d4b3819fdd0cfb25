/*
 * Keeps the main camera's overlay list filled by polling. Each late update asks for a check, which
 * runs at most once per half second of real time and rebuilds the list only when its length is
 * wrong. An overlay camera that is missing leaves an error in the log and a short list, so a later
 * check tries again.
 */
#include "ui/cameras/MainCameraInitHelper.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraStack.h"
#include "ui/cameras/CameraCharacterSpecial.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {
namespace {

constexpr double kCheckInterval = 0.5;  // seconds

}  // namespace

FATHOM_REGISTER(MainCameraInitHelper);

void MainCameraInitHelper::Describe(Schema<MainCameraInitHelper>& schema) {
  schema.Field("bAddUICamera2CameraStack", &MainCameraInitHelper::bAddUICamera2CameraStack);
}

void MainCameraInitHelper::FixSetMyStacCamera() {
  // The starting time of -1 lets a first call at real time 0 through: 0 - (-1) is 1, which is not
  // below 0.5.
  if (Time::Real() - fLastFixSetMyStacCameraTime < kCheckInterval) return;
  // Stamped before the tests below, so their errors too are logged at most once per interval.
  fLastFixSetMyStacCameraTime = Time::Real();

  if (!kMyCamera) return Log::Error("OnDoAwake 找不到相机1");
  if (!kMyCameraStackData) kMyCameraStackData = GetObject().Find<CameraStack>();
  if (!kMyCameraStackData) return Log::Error("OnDoAwake 找不到STACK数据");

  const size_t expected = bAddUICamera2CameraStack ? 2 : 1;
  if (kMyCameraStackData->Overlays().size() == expected) return;
  // Emptied first, because both steps below append and would otherwise add a camera twice.
  kMyCameraStackData->Overlays().clear();
  doAddSpecialCharacterCameraIntoStack();
  doAddUICameraIntoStack();
  Log::Info("Fix Camera finished~!");
}

void MainCameraInitHelper::OnDoCreated() {
  kMyCamera = GetObject().Find<Camera>();
  if (!kMyCamera) Log::Error("OnDoAwake 找不到相机");
}

void MainCameraInitHelper::doAddSpecialCharacterCameraIntoStack() {
  const Ref<CameraCharacterSpecial> special = CameraCharacterSpecial::kInstance();
  if (!special) return Log::Error("_doAddSpecialCharacterCameraIntoStack 1");
  if (!special->MyCamera) return Log::Error("_doAddSpecialCharacterCameraIntoStack 2");
  Append(special->MyCamera);
}

void MainCameraInitHelper::doAddUICameraIntoStack() {
  const Ref<UIFunctionManager> services = UIFunctionManager::kInstance();
  if (!services) return Log::Error("_doAddUICameraIntoStack 1");
  if (!services->kUICamera()) return Log::Error("_doAddUICameraIntoStack 2");
  if (!services->UICameraAdditionalData()) return Log::Error("_doAddUICameraIntoStack 3");

  // The role is set even when the camera is not appended, since it must then draw as a base
  // camera.
  services->UICameraAdditionalData()->SetRole(bAddUICamera2CameraStack ? CameraRole::Overlay : CameraRole::Base);
  if (bAddUICamera2CameraStack) Append(services->kUICamera());
}

void MainCameraInitHelper::Append(Ref<Camera> overlay) {
  kMyCameraStackData->Overlays().push_back(overlay);
  Log::Info("_doAddUICameraIntoStack SUCCESSFUL");
}

}  // namespace fathom
