#pragma once

#include "platform/storage/Bytes.h"

// Between our UTF-8 texts and little-endian UTF-16. Input that is malformed throws StorageError.
namespace fathom {

Bytes ToUtf16(std::string_view text);
std::string FromUtf16(ByteView bytes);

}  // namespace fathom
