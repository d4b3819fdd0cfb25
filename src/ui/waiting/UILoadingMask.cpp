/*
 * Publishes the mask as the shared instance, then hides it until it is opened.
 */
#include "ui/waiting/UILoadingMask.h"

#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(UILoadingMask);

void UILoadingMask::OnCreated() {
  PublishInstance();
  CloseMask();
}

}  // namespace fathom
