/*
 * Switches a set of renderers on or off by the distance between this object and DstTransform. The
 * set and the pause between checks are both fixed at creation, so renderers added later aren't
 * switched.
 */
#include "foundation/switches/RendererCloseOpenDistanceFromTransformAssistant.h"

#include "foundation/utilities/UT_Helper.Objects.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"

namespace fathom {

FATHOM_REGISTER(RendererCloseOpenDistanceFromTransformAssistant);

void RendererCloseOpenDistanceFromTransformAssistant::Describe(
    Schema<RendererCloseOpenDistanceFromTransformAssistant>& schema) {
  using Self = RendererCloseOpenDistanceFromTransformAssistant;
  schema.Field("bSetRendererIncludeChildren", &Self::bSetRendererIncludeChildren);
  schema.Field("fCheckMin", &Self::fCheckMin);
  schema.Field("fCheckMax", &Self::fCheckMax);
  schema.Field("fDistanceLimit", &Self::fDistanceLimit);
}

void RendererCloseOpenDistanceFromTransformAssistant::OnUpdate() {
  // The interval is asked last because a yes restarts its wait. Without a target or renderers the
  // wait isn't used up, and a check can follow soon after the target is set.
  if (MyRenderer.empty() || !DstTransform || !check_.Elapsed(fCheckPause)) return;
  const float distance = Distance(GetObject().Position(), DstTransform->Position());
  UT_Helper::SetRendererArrayOpenOrClose(MyRenderer, distance <= fDistanceLimit);
}

void RendererCloseOpenDistanceFromTransformAssistant::OnCreated() {
  fCheckPause = Random::Float(fCheckMin, fCheckMax);
  if (bSetRendererIncludeChildren) {
    MyRenderer = GetObject().FindAllBelow<Renderer>();
  } else if (const Ref<Renderer> own = GetObject().Find<Renderer>()) {
    MyRenderer = {own};
  }
}

}  // namespace fathom
