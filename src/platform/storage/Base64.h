#pragma once

#include "platform/storage/Bytes.h"

namespace fathom {

std::string ToBase64(ByteView bytes);

/// Skips white space; throws StorageError for anything else that isn't Base64.
Bytes FromBase64(std::string_view text);

}  // namespace fathom
