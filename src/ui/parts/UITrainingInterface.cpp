/*
 * Registers a marker component that adds no fields or operations.
 */
#include "ui/parts/UITrainingInterface.h"

#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(UITrainingInterface);

}  // namespace fathom
