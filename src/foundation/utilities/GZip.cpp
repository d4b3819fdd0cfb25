#include "foundation/utilities/GZip.h"

#include "platform/storage/Base64.h"
#include "platform/storage/Gzip.h"
#include "platform/storage/Utf16.h"

namespace fathom::GZip {
namespace {

ByteView Range(ByteView bytes, std::size_t offset, std::size_t count) {
  if (offset > bytes.size() || count > bytes.size() - offset) throw StorageError("gzip: the range leaves the bytes");
  return bytes.subspan(offset, count);
}

}  // namespace

Bytes Compress(ByteView raw) { return Gzip(raw); }
Bytes Compress(ByteView raw, std::size_t offset, std::size_t count) { return Gzip(Range(raw, offset, count)); }
Bytes Decompress(ByteView gzip) { return Gunzip(gzip); }
Bytes Decompress(ByteView gzip, std::size_t offset, std::size_t count) { return Gunzip(Range(gzip, offset, count)); }

std::optional<std::string> Compress(std::string_view text) {
  try {
    return ToBase64(Gzip(ToUtf16(text)));
  } catch (const StorageError&) {
    return std::nullopt;
  }
}

std::optional<std::string> Decompress(std::string_view text) {
  try {
    return FromUtf16(Gunzip(FromBase64(text)));
  } catch (const StorageError&) {
    return std::nullopt;
  }
}

}  // namespace fathom::GZip
