/*
 * Publishes the component as the shared instance and finds the camera on its own object.
 */
#include "ui/cameras/CameraCharacterSpecial.h"

#include "platform/content/Schema.h"
#include "platform/render/Camera.h"

namespace fathom {

FATHOM_REGISTER(CameraCharacterSpecial);

void CameraCharacterSpecial::OnCreated() {
  PublishInstance();
  MyCamera = GetObject().Find<Camera>();
}

}  // namespace fathom
