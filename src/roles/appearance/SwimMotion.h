#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace fathom {

class MeshRenderer;

/// Brings a model to life through its shader. The tail beats with the speed at which the model is seen to move,
/// whatever moves it; the spine bends into turns; and the mouth follows a node that clips can lift.
class SwimMotion : public Component {
 public:
  static void Describe(Schema<SwimMotion>& schema);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnLateFrameUpdate() override;

  void Measure(float seconds);

  Ref<Object> jaw_;         // its local y is the mouth: 0 shut, 1 wide open
  float idleSpeed_ = 0.5f;  // body lengths a second: the tail never beats more slowly than for this

  std::vector<Ref<MeshRenderer>> bodies_;
  Vec3 lastPosition_;
  Vec3 lastForward_;
  float speed_ = 0;  // body lengths a second, smoothed
  float bend_ = 0;   // -1 to 1, towards the model's right
  float phase_ = 0;  // radians
};

}  // namespace fathom
