/*
 * Registers the component and ties its role and its overlays to the field names of its schema.
 */
#include "platform/render/CameraStack.h"

#include "platform/content/Schema.h"
#include "platform/render/Camera.h"

namespace fathom {

FATHOM_REGISTER(CameraStack);

void CameraStack::Describe(Schema<CameraStack>& schema) {
  schema.Field("role", &CameraStack::role_);
  schema.Field("overlays", &CameraStack::overlays_);
}

}  // namespace fathom
