/*
 * Checks that saves survive each listed encoding, and that damaged or oversized ones are refused
 * with a StorageError. The tests start from sample files, encode them again and compare whole
 * saves as plain JSON text, so a lost field shows as a differing string. Damage is made by
 * cutting, by overwriting single bytes and by growing lists until a load fails.
 */
#include "app/save/SaveBody.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "SampleSaves.h"
#include "app/save/cGameSaveData.h"
#include "meta/cards/CardSaveData.h"
#include "meta/items/ItemSaveData.h"
#include "meta/soul/SoulPowerSaveData.h"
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
    // The encoder writes compact JSON, so the sample's layout is taken out. Spaces inside strings
    // would go too, hence the samples must have none.
    std::erase_if(expected, [](char c) { return c == ' ' || c == '\n'; });

    const auto save = DecodeSave(body, {});

    EXPECT_EQ(JsonOf(*save), expected);
    // Compared unzipped, since two gzip writers may pack the same bytes differently.
    EXPECT_EQ(EncodeSave(*save, kPlainBinary), Gunzip(body)) << name;
  }
}

TEST(SaveBody, AFullRecordSurvivesEveryEncodingWhicheverOneIsExpected) {
  const auto save = DecodeSave(SampleFile("save-v10.sav"), {});
  for (const SaveEncoding written : kSaveEncodings) {
    for (const SaveEncoding expected : kSaveEncodings) {
      // The expected encoding is only a hint here and mostly wrong; the decoder has to find the
      // real one.
      EXPECT_EQ(JsonOf(*DecodeSaveInAnyEncoding(EncodeSave(*save, written), expected)), JsonOf(*save));
    }
  }
}

TEST(SaveBody, EveryTruncationIsRefused) {
  const auto save = DecodeSave(SampleFile("save-v10.sav"), {});
  for (const SaveEncoding encoding : kSaveEncodings) {
    const Bytes body = EncodeSave(*save, encoding);
    // Starts at 1, so nothing is claimed about an empty body, and stops one byte short of the
    // whole.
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
      // The seed is the same each time, so a failure comes back on the next run. A byte may happen
      // to keep its value, which does no harm because decoding is allowed.
      mangled[at] = static_cast<std::uint8_t>(random.Int(0, 256));
      try {
        // A null result is accepted as well, but an exception of any other type fails the test.
        if (const auto read = DecodeSave(mangled, encoding)) cGameSaveData::CreateBySrc(*read);
      } catch (const StorageError&) {
      }
    }
  }
}

bool JsonLoads(cGameSaveData& save) {
  try {
    // Encoding stands inside the try too, so a refusal by either step counts as not loading.
    return DecodeSave(EncodeSave(save, kPlainJson), kPlainJson) != nullptr;
  } catch (const StorageError&) {
    return false;
  }
}

TEST(SaveBody, TheLargestSaveThatLoadsLoadsInEveryEncodingAndOneMoreValueInNone) {
  // Extreme numbers make the JSON long: INT_MIN alone takes 11 characters.
  const struct {
    const char* growing;
    std::function<void(cGameSaveData&, int)> fill;
  } cases[] = {
      {"items",
       [](cGameSaveData& save, int count) {
         auto& items = save.itemSaveData->kAllSaveItems;
         items.clear();
         for (int i = 0; i < count; ++i) items.push_back(std::make_shared<ItemSaveUnit>(i, INT_MAX, true));
       }},
      {"soul stage awards",
       [](cGameSaveData& save, int count) { save.soulPowerSaveData->soulAwardStage.assign(count, INT_MIN); }},
      {"card sets of one assist card each",
       [](cGameSaveData& save, int count) {
         auto& sets = save.cardSaveData->kGoToWarCardCombinationSaveUnits;
         sets.clear();
         for (int i = 0; i < count; ++i) {
           sets.push_back(std::make_shared<GoToWarCardCombinationSaveUnit>(i, 10001, std::vector{10002}));
         }
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.growing);
    const auto save = DecodeSave(SampleFile("save-v10.sav"), {});
    // Bisects with a count that loads and one that is refused until they are neighbours; bounds of
    // 0 and 9 would try 4 first. The starting bounds are assumed, but both final counts are tested
    // below.
    int loads = 0, refused = static_cast<int>(kMaxStoredValues) + 1;
    while (refused - loads > 1) {
      const int count = (loads + refused) / 2;
      c.fill(*save, count);
      (JsonLoads(*save) ? loads : refused) = count;
    }

    // The last count tried may be either bound, so the save is filled again.
    c.fill(*save, loads);
    const std::string expected = JsonOf(*save);
    for (const SaveEncoding encoding : kSaveEncodings) {
      const Bytes body = EncodeSave(*save, encoding);
      EXPECT_LE(body.size(), kMaxStoredBytes);
      EXPECT_EQ(JsonOf(*DecodeSave(body, encoding)), expected);
    }
    c.fill(*save, refused);
    for (const SaveEncoding encoding : kSaveEncodings) {
      EXPECT_THROW(DecodeSave(EncodeSave(*save, encoding), encoding), StorageError);
    }
  }
}

}  // namespace
}  // namespace fathom
