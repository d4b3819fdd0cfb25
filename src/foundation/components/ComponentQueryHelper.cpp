/*
 * Empties both lookup caches at creation, before the subclass hook runs, so that whatever the hook
 * finds stays cached.
 */
#include "foundation/components/ComponentQueryHelper.h"

#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(ComponentQueryHelper);

void ComponentQueryHelper::ClearMyComponentCache() {
  MyAllNeedComponents.clear();
  MyAllNeedComponentsArray.clear();
}

void ComponentQueryHelper::OnCreated() {
  ClearMyComponentCache();
  OnInitAllMyNeedComponents();
}

}  // namespace fathom
