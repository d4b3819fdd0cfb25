// Feeds any bytes to the save's decoder, in each of its encodings. A save that decodes must copy, and must come back
// the same from either encoding, since the game writes what it loads.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/save/SaveBody.h"
#include "app/save/cGameSaveData.h"

namespace fathom {
namespace {

std::string JsonOf(cGameSaveData& save) { return TextOf(EncodeSave(save, {.json = true, .gzip = false})); }

std::shared_ptr<cGameSaveData> DecodeOrNone(ByteView body, SaveEncoding encoding) {
  try {
    return DecodeSave(body, encoding);
  } catch (const StorageError&) {
    return nullptr;
  }
}

void CheckRoundTrips(cGameSaveData& loaded) {
  const auto copy = cGameSaveData::CreateBySrc(loaded);
  const std::string expected = JsonOf(*copy);
  for (const SaveEncoding encoding : kSaveEncodings) {
    const auto again =
        DecodeSave(EncodeSave(*copy, encoding), encoding);  // a failure to load again escapes, and so aborts
    const std::string got = again ? JsonOf(*again) : "none";
    if (got == expected) continue;
    std::fprintf(stderr, "written %s\n%s\nread back\n%s\n", encoding.json ? "as JSON" : "as a binary stream",
                 expected.c_str(), got.c_str());
    std::abort();
  }
}

}  // namespace
}  // namespace fathom

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fathom;
  for (const SaveEncoding encoding : kSaveEncodings) {
    if (const auto save = DecodeOrNone({data, size}, encoding)) CheckRoundTrips(*save);
  }
  return 0;
}
