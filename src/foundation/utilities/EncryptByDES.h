#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Turns a text into DES-enciphered Base64 and back. The first eight characters of the key text are the key, and must
/// be single bytes; the initialisation vector is set in tables/cipher.
namespace fathom::EncryptByDES {

/// None when the key won't do.
std::optional<std::string> EncryptDES(std::string_view text, std::string_view key);

/// What can't be deciphered comes back unchanged, so a text that was never enciphered passes through.
std::string DecryptDES(std::string_view text, std::string_view key);

}  // namespace fathom::EncryptByDES
