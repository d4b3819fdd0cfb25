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

}  // namespace fathom
