#pragma once

#include <string_view>

#include "platform/content/Node.h"

namespace fathom {

/// The one value of the YAML file `file` of the content, read whole and within bounds. `!include other/name` stands
/// for that file's value. The nodes, and every mistake, name `file`, which must outlive them.
Node ReadYaml(std::string_view file);

}  // namespace fathom
