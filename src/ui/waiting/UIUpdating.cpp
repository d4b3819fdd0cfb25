/*
 * Runs a timed bar in a window that is told nothing of real progress: creation finds the bar,
 * enabling starts it and every frame rewrites the percentage.
 */
#include "ui/waiting/UIUpdating.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"

namespace fathom {

FATHOM_REGISTER(UIUpdating);

void UIUpdating::Describe(Schema<UIUpdating>& schema) {
  schema.Base<UIWindow>();
  schema.NeedsChild("Root/UpdatingText");
  schema.NeedsChild<Slider>(TimedProgress::kBarPath);
  schema.NeedsChild<Text>(TimedProgress::kPercentPath);
}

void UIUpdating::OnCreated() {
  bSingletonThis = true;
  UIWindow::OnCreated();

  const Ref<Object> root = GetObject().FindChild("Root");
  if (!root) return Log::Error("UIUpdating ROOT ERROR~!");
  if (!root->FindChild("UpdatingText")) return Log::Error("UIUpdating UpdatingText ERROR~!");
  // Reached only if both checks pass; without a slider, starting and refreshing the bar do
  // nothing.
  progress_.Attach(GetObject());
}

void UIUpdating::OnEnabled() {
  UIWindow::OnEnabled();
  progress_.Start(SliderTimeLen);
}

}  // namespace fathom
