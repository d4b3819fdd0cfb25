#pragma once

// Requests to the camera and the prompt window.

#include <functional>
#include <string>
#include <utility>

#include "ui/cameras/CameraShakeType.h"

namespace fathom {

struct E_CameraShake {
  CAMERA_SHAKE_TYPE type{};
  bool ImmediatelyTriggered = false;
};

struct E_SimpleTips {
  std::string SimpleTips;
  bool waitsItsTurn = false;  // shown once the tip on the screen has gone, where another would be dropped
};

struct E_YesOrNoTips {
  E_YesOrNoTips(std::string question, std::function<void(bool)> onAnswer)
      : YesOrNoEvent(std::move(onAnswer)), SimpleTips(std::move(question)) {}

  std::function<void(bool)> YesOrNoEvent;
  std::string SimpleTips;
};

}  // namespace fathom
