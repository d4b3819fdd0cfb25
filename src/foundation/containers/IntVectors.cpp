/*
 * Prints the integer vectors without spaces; a `Vector4Int32` of 1, 2, 3, 4 gives "(1,2,3,4)",
 * with `r` last.
 */
#include "foundation/containers/IntVectors.h"

#include <fmt/core.h>

namespace fathom {

std::string Vector2Int32::ToString() const { return fmt::format("({},{})", x, y); }
std::string Vector3Int32::ToString() const { return fmt::format("({},{},{})", x, y, z); }
std::string Vector4Int32::ToString() const { return fmt::format("({},{},{},{})", x, y, z, r); }

}  // namespace fathom
