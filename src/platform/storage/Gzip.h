#pragma once

#include "platform/storage/Bytes.h"

namespace fathom {

/// One RFC 1952 stream at the default compression level.
Bytes Gzip(ByteView raw);

/// Throws StorageError for a stream that is cut short, fails its checksum or inflates beyond kMaxStoredBytes.
Bytes Gunzip(ByteView packed);

}  // namespace fathom
