#include "platform/content/Schema.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace fathom {

/// Enlarges a pooled effect that hangs on nothing as the camera stands back, so that it keeps its size on the screen.
/// It multiplies the scale that the effect is given each time it is shown.
class EffectFitsView : public Component {
  static constexpr float kAuthoredFor = 16;  // the camera's distance from the plane of play

  void OnEnabled() override {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float zoom = std::max(1.0f, -camera->GetObject().Position().z / kAuthoredFor);
    GetObject().SetLocalScale(GetObject().LocalScale() * zoom);
  }
};

FATHOM_REGISTER(EffectFitsView);

}  // namespace fathom
