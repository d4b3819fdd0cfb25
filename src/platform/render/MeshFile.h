#pragma once

#include <string>
#include <string_view>

#include "platform/render/Mesh.h"

namespace fathom {

/// Reads the bytes of a binary glTF file: each primitive becomes a part, with its coordinates as stored. Throws on a
/// bad file.
Mesh::Geometry ReadMeshFile(const std::string& bytes);

/// Why the bytes are not a whole binary glTF file, as far as its header and the lengths of its chunks tell without
/// reading them; empty if they may be.
std::string FaultOfMeshFile(std::string_view bytes);

}  // namespace fathom
