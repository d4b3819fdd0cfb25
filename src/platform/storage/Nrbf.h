#pragma once

#include "platform/storage/Bytes.h"
#include "platform/storage/Record.h"

// Records as a binary object stream in the MS-NRBF format.
namespace fathom {

Bytes WriteNrbf(Record& root);

/// Builds nothing but the classes that the root's fields lead to, and lists of them. Fields that the stream lacks keep
/// their defaults, and members that name no field are skipped. Gives none when the stream's root is of another class;
/// throws StorageError when the stream is damaged, holds any other class or exceeds the limits of Record.h.
std::shared_ptr<Record> ReadNrbf(ByteView stream, RecordMaker makeRoot);

}  // namespace fathom
