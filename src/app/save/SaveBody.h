#pragma once

#include <memory>

#include "platform/storage/Bytes.h"

namespace fathom {

class cGameSaveData;

/// How a save file's body is written. The file has no header to tell, so the preferences remember it.
struct SaveEncoding {
  bool operator==(const SaveEncoding&) const = default;

  bool json = false;  // or a binary object stream
  bool gzip = true;
};

inline constexpr SaveEncoding kSaveEncodings[] = {{false, true}, {true, true}, {false, false}, {true, false}};

Bytes EncodeSave(cGameSaveData& save, SaveEncoding encoding);

/// None for a body that is empty or holds something other than a save. A damaged one throws StorageError.
std::shared_ptr<cGameSaveData> DecodeSave(ByteView body, SaveEncoding encoding);

/// Tries the expected encoding, then the others. When none yields a save, the outcome is that of the expected one.
std::shared_ptr<cGameSaveData> DecodeSaveInAnyEncoding(ByteView body, SaveEncoding expected);

}  // namespace fathom
