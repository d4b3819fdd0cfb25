/*
 * Registers the component that makes its object persistent on creation.
 */
#include "app/startup/DontDestroySelf.h"

#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(DontDestroySelf);

}  // namespace fathom
