#pragma once

#include <memory>

#include "platform/storage/Record.h"

namespace fathom {

/// One subsystem's share of the save. Its owner changes it in place; the save writer only ever sees a deep copy.
class cSaveDataBase : public Record {
 public:
  /// A deep copy, or none from a record that copies itself with `InstanceOnSelf` instead.
  template <class T>
  std::shared_ptr<T> CloneSelf() const {
    return std::dynamic_pointer_cast<T>(Clone());
  }

  /// Sets the record up for a new save.
  virtual void DoNessaryInit() {}

 private:
  virtual std::shared_ptr<cSaveDataBase> Clone() const { return nullptr; }
};

/// The first element with that key, or none.
template <class T>
std::shared_ptr<T> FindRecord(const RecordList<T>& records, int T::*key, int value) {
  for (const auto& record : records) {
    if (record && (*record).*key == value) return record;
  }
  return nullptr;
}

/// Removes the first element with that key, and tells whether there was one.
template <class T>
bool EraseRecord(RecordList<T>& records, int T::*key, int value) {
  const auto record = FindRecord(records, key, value);
  return record && std::erase(records, record) > 0;
}

template <class T>
RecordList<T> CopyRecords(const RecordList<T>& records) {
  RecordList<T> copies;
  for (const auto& record : records) {
    if (record) copies.push_back(record->InstanceOnSelf());
  }
  return copies;
}

}  // namespace fathom
