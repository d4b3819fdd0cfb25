/*
 * Checks that packed and enciphered texts come back unchanged, and how each direction reports
 * input it can't handle. Packing and enciphering turn text into Base64, and the helper in
 * `UT_Helper` takes its key from a content table, which must be written first.
 */
#include <gtest/gtest.h>

#include "foundation/utilities/EncryptByDES.h"
#include "foundation/utilities/GZip.h"
#include "foundation/utilities/UT_Helper.Cipher.h"
#include "support/Stage.h"

namespace fathom {
namespace {

using namespace EncryptByDES;

// The two Base64 samples were made with other tools.
TEST(GZip, TextsTravelAsUtf16InBase64) {
  // The fish lies outside the 16-bit range and takes two UTF-16 units, so a conversion by single
  // units would lose it.
  EXPECT_EQ(GZip::Decompress("H4sIAAAAAAACA9s0R4HB9ob8HQBYw9EdCAAAAA=="), "鲲 🐟");
  EXPECT_EQ(GZip::Decompress(GZip::Compress("鲲 🐟").value()), "鲲 🐟");
  EXPECT_EQ(GZip::Decompress("not Base64!"), std::nullopt);
  // Well-formed Base64 is not enough; the bytes beneath must unpack too.
  EXPECT_EQ(GZip::Decompress("bm90IGd6aXA="), std::nullopt);
}

TEST(GZip, ARangeMustLieWithinTheBytes) {
  const Bytes raw = BytesOf("0123456789");
  EXPECT_EQ(TextOf(GZip::Decompress(GZip::Compress(raw, 2, 3))), "234");
  // 8 + 3 = 11 runs past the ten bytes.
  EXPECT_THROW(GZip::Compress(raw, 8, 3), StorageError);
}

TEST(Cipher, IsStandardDesUnderTheFirstEightCharactersOfTheKey) {
  Stage stage;
  stage.Write("tables/cipher", "{key: Fathom01, initialVector: JadeSea8}");
  const std::string enciphered = "sPoMzz588pyB8DqASWHpxA==";

  EXPECT_EQ(UT_Helper::EncrptyDecryptStringByUsingDES("北冥有鱼, 1", true), enciphered);
  EXPECT_EQ(DecryptDES(enciphered, "Fathom01 and more"), "北冥有鱼, 1");
  // Exactly one DES block of text must come back without loss or padding.
  EXPECT_EQ(DecryptDES(EncryptDES("8 bytes.", "any key!").value(), "any key!"), "8 bytes.");
  EXPECT_EQ(UT_Helper::EncrptyDecryptStringByUsingDES("", true), "");
}

TEST(Cipher, EncipheringReportsFailureAndDecipheringPassesThrough) {
  Stage stage;
  EXPECT_EQ(EncryptDES("text", "7 chars"), std::nullopt);
  // Eight characters, but the first takes three bytes in UTF-8, so they do not make an eight-byte
  // key.
  EXPECT_EQ(EncryptDES("text", "鲲1234567"), std::nullopt);
  // The first is no Base64, the second holds 3 bytes and so no whole block, and the third holds 8
  // bytes that were never enciphered. Each comes back as it went in.
  for (const char* plain : {"never enciphered!", "YWJj", "YWJjZGVmZ2g="})
    EXPECT_EQ(DecryptDES(plain, "any key!"), plain);
}

}  // namespace
}  // namespace fathom
