#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace fathom {
class Camera;
class Rect;
struct Area;
}  // namespace fathom

/// The game's toolbox: questions about the device and its screen.
namespace fathom::UT_Helper {

/// The folder of the save and the preferences.
std::string GetPersistentDataPath();

/// The read-only folder that ships with the game.
std::string GetStreamingAssetsPath();

bool IfCurrentMobileSystem();
bool IfCurrentPCSystem();

// In both of these the left and bottom edges are inside, and the right and top edges are not.
bool CheckIfExistTouchOnScreenForMobileSystem(const Area& screenArea);
bool SCheckIfScreenPosInRectTransformRect(Vec2 screenPoint, Ref<Rect> rect, Ref<Camera> camera);

/// No host of ours can supply one yet, so this logs an error and gives "none".
std::string GetAndroidID();

}  // namespace fathom::UT_Helper
