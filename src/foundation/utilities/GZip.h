#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Bytes.h"

/// Standard gzip streams, of bytes and of texts. Safe on any thread.
namespace fathom::GZip {

// These throw StorageError for a damaged stream, or a range that leaves the bytes.
Bytes Compress(ByteView raw);
Bytes Compress(ByteView raw, std::size_t offset, std::size_t count);
Bytes Decompress(ByteView gzip);
Bytes Decompress(ByteView gzip, std::size_t offset, std::size_t count);

// A text is compressed as UTF-16LE and the stream is written in Base64. Any failure gives none.
std::optional<std::string> Compress(std::string_view text);
std::optional<std::string> Decompress(std::string_view text);

}  // namespace fathom::GZip
