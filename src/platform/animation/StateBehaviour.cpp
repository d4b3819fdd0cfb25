/*
 * Names a behaviour by its actual subclass and by its animator, if it has one.
 */
#include "platform/animation/StateBehaviour.h"

#include <fmt/core.h>

namespace fathom {

std::string StateBehaviour::DebugName() const {
  return fmt::format("{} of {}", NameOfType(typeid(*this)), animator_ ? animator_->DebugName() : "no animator");
}

}  // namespace fathom
