/*
 * Writes the log line for an exception that Guarded has caught; a null culprit is logged as
 * "engine".
 */
#include "platform/core/Owner.h"

#include "platform/core/Log.h"

namespace fathom {

void detail::ReportEscape(const Referable* culprit, const std::exception& error) {
  Log::Error("{}: {}", culprit ? culprit->DebugName() : "engine", error.what());
}

}  // namespace fathom
