#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fathom::UT_Helper {

/// The key that is set in tables/cipher.
std::string GetEncryptKey();

/// Enciphers or deciphers with that key. The empty text stays empty; none means that enciphering failed.
std::optional<std::string> EncrptyDecryptStringByUsingDES(std::string_view text, bool encipher);

}  // namespace fathom::UT_Helper
