/*
 * Turns a save into bytes and back, as JSON or binary, gzipped or not. Encoding serialises first
 * and compresses last, so decoding unpacks first; the tolerant decoder runs the plain one with one
 * encoding after another until a save comes out.
 */
#include "app/save/SaveBody.h"

#include <exception>

#include "app/save/SerializeFunctions.h"
#include "app/save/cGameSaveData.h"
#include "foundation/utilities/GZip.h"

namespace fathom {

using namespace SerializeFunctions;

Bytes EncodeSave(cGameSaveData& save, SaveEncoding encoding) {
  const Bytes plain = encoding.json ? Serialize2JsonThen2Bytes(&save) : SerializeBinary(save);
  return encoding.gzip ? GZip::Compress(plain) : plain;
}

std::shared_ptr<cGameSaveData> DecodeSave(ByteView body, SaveEncoding encoding) {
  if (body.empty()) return nullptr;
  // Calling itself with gzip off repeats the empty check on the unpacked bytes.
  if (encoding.gzip) return DecodeSave(GZip::Decompress(body), {.json = encoding.json, .gzip = false});
  return encoding.json ? DeSerialize2JsonThen2object<cGameSaveData>(body) : DeSerializeBinary<cGameSaveData>(body);
}

std::shared_ptr<cGameSaveData> DecodeSaveInAnyEncoding(ByteView body, SaveEncoding expected) {
  std::exception_ptr failure;
  const auto attempt = [&](SaveEncoding encoding) -> std::shared_ptr<cGameSaveData> {
    try {
      return DecodeSave(body, encoding);
    } catch (const StorageError&) {
      // Failures of the other encodings are dropped, since a wrong guess may well fail.
      if (encoding == expected) failure = std::current_exception();
      return nullptr;
    }
  };
  auto save = attempt(expected);
  for (const SaveEncoding other : kSaveEncodings) {
    if (!save && other != expected) save = attempt(other);
  }
  if (!save && failure) std::rethrow_exception(failure);
  return save;
}

}  // namespace fathom
