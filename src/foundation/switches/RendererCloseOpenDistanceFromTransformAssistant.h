#pragma once

#include <vector>

#include "foundation/switches/RealTimeInterval.h"
#include "platform/scene/Component.h"

namespace fathom {

class Renderer;

/// Draws its object only within a distance of another. It does nothing by itself: its owner sets `DstTransform` and
/// calls `OnUpdate` every frame.
class RendererCloseOpenDistanceFromTransformAssistant : public Component {
 public:
  static void Describe(Schema<RendererCloseOpenDistanceFromTransformAssistant>& schema);

  void OnUpdate();

  Ref<Object> DstTransform;

 private:
  void OnCreated() override;

  bool bSetRendererIncludeChildren = false;
  float fCheckMin = 0.3f;  // seconds: each draws its own pause between checks, which spreads them over frames
  float fCheckMax = 1.5f;
  float fDistanceLimit = 20.0f;

  std::vector<Ref<Renderer>> MyRenderer;
  float fCheckPause = 0;
  RealTimeInterval check_;
};

}  // namespace fathom
