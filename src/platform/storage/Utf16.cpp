/*
 * Converts whole texts between UTF-8 and little-endian UTF-16 by way of iconv, with one buffer
 * sized for the worst case.
 */
#include "platform/storage/Utf16.h"

#include <iconv.h>

namespace fathom {
namespace {

std::string Convert(std::string input, const char* from, const char* to) {
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) throw StorageError("this system can't convert UTF-16");
  std::string output(2 * input.size(), '\0');  // neither direction more than doubles a text
  char* read = input.data();
  char* written = output.data();
  std::size_t unread = input.size();
  std::size_t room = output.size();
  iconv(converter, &read, &unread, &written, &room);
  iconv_close(converter);
  // iconv stops at a malformed or cut-off character and leaves it unread, so leftover input, not
  // the return value, tells of failure.
  if (unread != 0) throw StorageError(std::string("not ") + from);
  output.resize(output.size() - room);
  return output;
}

}  // namespace

Bytes ToUtf16(std::string_view text) { return BytesOf(Convert(std::string(text), "UTF-8", "UTF-16LE")); }
std::string FromUtf16(ByteView bytes) { return Convert(TextOf(bytes), "UTF-16LE", "UTF-8"); }

}  // namespace fathom
