#pragma once

#include <string>

#include "platform/render/Mesh.h"

namespace fathom {

/// Reads the bytes of a binary glTF file: each primitive becomes a part, with its coordinates as stored. Throws on a
/// bad file.
Mesh::Geometry ReadMeshFile(const std::string& bytes);

}  // namespace fathom
