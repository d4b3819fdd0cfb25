#pragma once

#include <cstddef>

namespace fathom {

/// How many handlers are registered with the `EventManager`, over all channels. It shows a leak.
std::size_t BusHandlerCount();

}  // namespace fathom
