#include "ui/waiting/UIUpdating.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {

FATHOM_REGISTER(UIUpdating);

void UIUpdating::OnCreated() {
  bSingletonThis = true;
  UIWindow::OnCreated();

  const Ref<Object> root = GetObject().FindChild("Root");
  if (!root) return Log::Error("UIUpdating ROOT ERROR~!");
  if (!root->FindChild("UpdatingText")) return Log::Error("UIUpdating UpdatingText ERROR~!");
  progress_.Attach(*root);
}

void UIUpdating::OnEnabled() {
  UIWindow::OnEnabled();
  progress_.Start(SliderTimeLen);
}

}  // namespace fathom
