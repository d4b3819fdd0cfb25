/*
 * Enciphers and deciphers whole byte strings with Nettle's DES and CBC functions. Each call builds
 * its own Chain, which checks the sizes and holds the state that CBC changes from block to block,
 * so no state passes between calls.
 */
#include "platform/storage/Des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>

namespace fathom {
namespace {

struct Chain {
  Chain(ByteView key, ByteView initialVector) {
    if (key.size() != DES_KEY_SIZE || initialVector.size() != DES_BLOCK_SIZE) {
      throw StorageError("DES: the key and the initialisation vector must be 8 bytes each");
    }
    des_set_key(&schedule, key.data());
    std::copy(initialVector.begin(), initialVector.end(), previousBlock);
  }

  des_ctx schedule;
  std::uint8_t previousBlock[DES_BLOCK_SIZE];
};

// CBC passes its cipher context as `const void*`; this adapter restores the type, so that the
// cipher isn't called through a mismatched function pointer.
template <auto kCipher>
void OnBlocks(const void* schedule, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
  kCipher(static_cast<const des_ctx*>(schedule), size, to, from);
}

}  // namespace

Bytes DesEncipher(ByteView plain, ByteView key, ByteView initialVector) {
  Chain chain(key, initialVector);
  // From 1 to 8, never 0: 5 bytes get 3 more, and 8 bytes get a whole block of 8, so the last byte
  // tells how much to remove.
  const auto padding = static_cast<std::uint8_t>(DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE);
  Bytes blocks(plain.size() + padding, padding);
  std::copy(plain.begin(), plain.end(), blocks.begin());
  cbc_encrypt(&chain.schedule, OnBlocks<des_encrypt>, DES_BLOCK_SIZE, chain.previousBlock, blocks.size(), blocks.data(),
              blocks.data());
  return blocks;
}

Bytes DesDecipher(ByteView enciphered, ByteView key, ByteView initialVector) {
  Chain chain(key, initialVector);
  if (enciphered.empty() || enciphered.size() % DES_BLOCK_SIZE != 0) throw StorageError("DES: not whole blocks");
  Bytes plain(enciphered.size());
  cbc_decrypt(&chain.schedule, OnBlocks<des_decrypt>, DES_BLOCK_SIZE, chain.previousBlock, plain.size(), plain.data(),
              enciphered.data());
  // There is a last byte, since empty input was refused above.
  const std::uint8_t padding = plain.back();
  if (padding == 0 || padding > DES_BLOCK_SIZE || std::count(plain.end() - padding, plain.end(), padding) != padding) {
    throw StorageError("DES: wrong padding");
  }
  plain.resize(plain.size() - padding);
  return plain;
}

}  // namespace fathom
