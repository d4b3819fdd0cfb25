/*
 * Passes questions about folders, touches and screen points on to the engine, device and input,
 * and keeps no state of its own.
 */
#include "foundation/utilities/UT_Helper.Platform.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/host/Engine.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/widgets/Rect.h"

namespace fathom::UT_Helper {

std::string GetPersistentDataPath() { return Engine::Settings().dataFolder; }

// Just the first content folder is used, and `at` throws when the list is empty.
std::string GetStreamingAssetsPath() { return Engine::Settings().contentFolders.at(0); }

bool IfCurrentMobileSystem() { return Device::IsMobile(); }

// Whatever isn't mobile counts as a PC.
bool IfCurrentPCSystem() { return !IfCurrentMobileSystem(); }

bool CheckIfExistTouchOnScreenForMobileSystem(const Area& screenArea) {
  const auto isInside = [&](const Touch& touch) { return screenArea.Contains(touch.position); };
  // Off mobile the touches aren't even looked at.
  return IfCurrentMobileSystem() && std::ranges::any_of(Input::Touches(), isInside);
}

bool SCheckIfScreenPosInRectTransformRect(Vec2 screenPoint, Ref<Rect> rect, Ref<Camera> camera) {
  if (!rect) return false;
  const std::optional<Vec2> local = rect->ScreenToLocal(screenPoint, camera.Get());
  // A screen point that has no local counterpart counts as outside.
  return local && rect->LocalArea().Contains(*local);
}

std::string GetAndroidID() {
  Log::Error("获取平台SID失败~！");
  return "none";
}

}  // namespace fathom::UT_Helper
