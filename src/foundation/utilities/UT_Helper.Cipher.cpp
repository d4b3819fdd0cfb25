#include "foundation/utilities/UT_Helper.Cipher.h"

#include "foundation/utilities/EncryptByDES.h"
#include "platform/content/Content.h"

namespace fathom::UT_Helper {

std::string GetEncryptKey() { return Content::Document("tables/cipher").At("key").Text(); }

std::optional<std::string> EncrptyDecryptStringByUsingDES(std::string_view text, bool encipher) {
  if (text.empty()) return std::string();
  if (encipher) return EncryptByDES::EncryptDES(text, GetEncryptKey());
  return EncryptByDES::DecryptDES(text, GetEncryptKey());
}

}  // namespace fathom::UT_Helper
