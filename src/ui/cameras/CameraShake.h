#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "ui/cameras/CameraShakeType.h"

namespace fathom {

FATHOM_ENUM(SHAKE_TYPE, SHAKE_NONE = -1, SHAKE_POSTION, SHAKE_ROTATION);

/// One way of shaking the camera.
struct ShakeData {
  static void Describe(Schema<ShakeData>& schema);

  CAMERA_SHAKE_TYPE nAME = CAMERA_SHAKE_TYPE::SHAKE_NONE;
  std::string explain;  // a designer's note
  SHAKE_TYPE tYPE = SHAKE_TYPE::SHAKE_NONE;
  float shakeTime = 10.0f;   // seconds
  Vec3 shakeTra{0.0f};       // its strength on each axis, in units or degrees
  int shakeFrequency = 10;   // jerks in all
  float randomness = 90.0f;  // degrees
  bool snapping = false;     // keeps a shaken position to whole units
  bool fadeOut = true;
  Ease easeType = Ease::OutQuad;
};

/// The table of shakes that explosions, breaking rocks and skills ask for. The first one created is the instance.
class CameraShake : public Component, public Singleton<CameraShake> {
 public:
  static void Describe(Schema<CameraShake>& schema);

  /// The first row of that id, or null.
  const ShakeData* GetShakeData(CAMERA_SHAKE_TYPE id) const;

 private:
  void OnCreated() override;

  std::vector<ShakeData> shakeDatas;
};

}  // namespace fathom
