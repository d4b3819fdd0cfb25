#include "foundation/utilities/EncryptByDES.h"

#include <algorithm>

#include "platform/content/Content.h"
#include "platform/storage/Base64.h"
#include "platform/storage/Des.h"

namespace fathom::EncryptByDES {
namespace {

constexpr std::size_t kKeyLength = 8;

Bytes KeyOf(std::string_view keyText) {
  const Bytes key = BytesOf(keyText.substr(0, kKeyLength));
  if (std::ranges::any_of(key, [](std::uint8_t byte) { return byte >= 0x80; })) {
    throw StorageError("DES: the key has a character of several bytes");
  }
  return key;
}

/// The initialisation vector.
Bytes Keys() { return BytesOf(Content::Document("tables/cipher").At("initialVector").Text()); }

}  // namespace

std::optional<std::string> EncryptDES(std::string_view text, std::string_view key) {
  try {
    return ToBase64(DesEncipher(BytesOf(text), KeyOf(key), Keys()));
  } catch (const StorageError&) {
    return std::nullopt;
  }
}

std::string DecryptDES(std::string_view text, std::string_view key) {
  try {
    return TextOf(DesDecipher(FromBase64(text), KeyOf(key), Keys()));
  } catch (const StorageError&) {
    return std::string(text);
  }
}

}  // namespace fathom::EncryptByDES
