#pragma once

#include <memory>

#include "platform/storage/JsonRecords.h"
#include "platform/storage/Nrbf.h"

/// A record as bytes and back, in the save's two notations. No bytes, or a root of another class, give no record;
/// damaged bytes throw StorageError.
namespace fathom::SerializeFunctions {

/// No record gives no bytes.
inline Bytes Serialize2JsonThen2Bytes(Record* root) { return root ? WriteJson(*root) : Bytes{}; }

template <class T>
std::shared_ptr<T> DeSerialize2JsonThen2object(ByteView bytes) {
  return bytes.empty() ? nullptr : std::static_pointer_cast<T>(ReadJson(bytes, MakeRecord<T>));
}

inline Bytes SerializeBinary(Record& root) { return WriteNrbf(root); }

/// Appends to the stream.
inline void SerializeBinary(Record& root, Bytes& stream) {
  const Bytes written = WriteNrbf(root);
  stream.insert(stream.end(), written.begin(), written.end());
}

template <class T>
std::shared_ptr<T> DeSerializeBinary(ByteView bytes) {
  return bytes.empty() ? nullptr : std::static_pointer_cast<T>(ReadNrbf(bytes, MakeRecord<T>));
}

}  // namespace fathom::SerializeFunctions
