#pragma once

#include "platform/storage/Bytes.h"

// DES in CBC mode with PKCS#7 padding. It hides a text from a glance and is no protection against an attacker.
// The key and the initialisation vector are 8 bytes each; any other size throws StorageError.
namespace fathom {

Bytes DesEncipher(ByteView plain, ByteView key, ByteView initialVector);

/// Also throws for a length or a padding that DesEncipher can't have produced.
Bytes DesDecipher(ByteView enciphered, ByteView key, ByteView initialVector);

}  // namespace fathom
