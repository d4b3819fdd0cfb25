#pragma once

#include "platform/storage/Bytes.h"
#include "platform/storage/Record.h"

namespace fathom {

/// One UTF-8 JSON object with the fields in their order. A missing record is null, and so is a number that isn't
/// finite.
Bytes WriteJson(Record& root);

/// Fields that the text lacks keep their defaults, and keys that name no field are skipped. Gives none when the text
/// is JSON but holds no field of the root at all; throws StorageError when it is damaged.
std::shared_ptr<Record> ReadJson(ByteView text, RecordMaker makeRoot);

/// The text as it reads back once written in JSON: each broken piece of UTF-8 becomes U+FFFD. The binary reader gives
/// its texts this way, so that a save reads the same in both encodings.
std::string WithBrokenUtf8Replaced(std::string_view text);

}  // namespace fathom
