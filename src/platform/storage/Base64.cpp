/*
 * Converts between bytes and Base64 text with Nettle, sizing each buffer before the call.
 */
#include "platform/storage/Base64.h"

#include <nettle/base64.h>

namespace fathom {

std::string ToBase64(ByteView bytes) {
  if (bytes.empty()) return {};
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), bytes.data());
  return text;
}

Bytes FromBase64(std::string_view text) {
  // An upper bound, trimmed below: the four characters of "TQ==" reserve 3 bytes and decode to 1.
  Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
  std::size_t size = 0;
  base64_decode_ctx decoder;
  base64_decode_init(&decoder);
  if (!base64_decode_update(&decoder, &size, bytes.data(), text.size(), text.data()) ||
      !base64_decode_final(&decoder)) {
    throw StorageError("not Base64");
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace fathom
