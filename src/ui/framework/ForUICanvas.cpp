/*
 * Registers the window type, which describes no fields of its own.
 */
#include "ui/framework/ForUICanvas.h"

#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(ForUICanvas);

}  // namespace fathom
