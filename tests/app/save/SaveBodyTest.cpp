#include "app/save/SaveBody.h"

#include <gtest/gtest.h>

#include "SampleSaves.h"
#include "app/save/cGameSaveData.h"
#include "platform/core/Random.h"
#include "platform/storage/Gzip.h"

namespace fathom {
namespace {

constexpr SaveEncoding kPlainJson{.json = true, .gzip = false};
constexpr SaveEncoding kPlainBinary{.json = false, .gzip = false};

std::string JsonOf(cGameSaveData& save) { return TextOf(EncodeSave(save, kPlainJson)); }

TEST(SaveBody, AnotherSerialisersSavesAreReadExactlyAndWrittenBackByteForByte) {
  for (const std::string name : {"save-v10", "save-v9"}) {
    const Bytes body = SampleFile(name + ".sav");
    std::string expected = TextOf(SampleFile(name + ".json"));
    std::erase_if(expected, [](char c) { return c == ' ' || c == '\n'; });

    const auto save = DecodeSave(body, {});

    EXPECT_EQ(JsonOf(*save), expected);
    EXPECT_EQ(EncodeSave(*save, kPlainBinary), Gunzip(body)) << name;
  }
}

TEST(SaveBody, AFullRecordSurvivesEveryEncodingWhicheverOneIsExpected) {
  const auto save = DecodeSave(SampleFile("save-v10.sav"), {});
  for (const SaveEncoding written : kSaveEncodings) {
    for (const SaveEncoding expected : kSaveEncodings) {
      EXPECT_EQ(JsonOf(*DecodeSaveInAnyEncoding(EncodeSave(*save, written), expected)), JsonOf(*save));
    }
  }
}

TEST(SaveBody, EveryTruncationIsRefused) {
  const auto save = DecodeSave(SampleFile("save-v10.sav"), {});
  for (const SaveEncoding encoding : kSaveEncodings) {
    const Bytes body = EncodeSave(*save, encoding);
    for (size_t size = 1; size < body.size(); ++size) {
      ASSERT_THROW(DecodeSave({body.data(), size}, encoding), StorageError) << size;
    }
  }
}

// Without gzip there is no checksum, so a changed number may still decode. Nothing else may happen.
TEST(SaveBody, MangledBytesDecodeOrAreRefused) {
  const auto save = DecodeSave(SampleFile("save-v10.sav"), {});
  RandomStream random(1);
  for (const SaveEncoding encoding : {kPlainBinary, kPlainJson}) {
    const Bytes body = EncodeSave(*save, encoding);
    for (size_t at = 0; at < body.size(); ++at) {
      Bytes mangled = body;
      mangled[at] = static_cast<std::uint8_t>(random.Int(0, 256));
      try {
        if (const auto read = DecodeSave(mangled, encoding)) cGameSaveData::CreateBySrc(*read);
      } catch (const StorageError&) {
      }
    }
  }
}

}  // namespace
}  // namespace fathom
