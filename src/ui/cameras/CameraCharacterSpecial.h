#pragma once

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"

namespace fathom {

class Camera;

/// A camera that draws special characters over the scene. It switches itself off at its start.
class CameraCharacterSpecial : public EventRegeisterWrapMono<CameraCharacterSpecial>,
                               public Singleton<CameraCharacterSpecial> {
 public:
  void OpenCloseSpecialCamera(bool open) { GetObject().SetActive(open); }

  Ref<Camera> MyCamera;

 private:
  void OnCreated() override;
  void OnStarted() override { OpenCloseSpecialCamera(false); }
};

}  // namespace fathom
