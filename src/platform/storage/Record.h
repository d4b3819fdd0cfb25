#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fathom {

struct RecordLayout;

/// Something that is stored field by field. Its Layout is the one list from which every encoding is written and read:
///
///     RecordLayout Wreck::Layout() { return {"Wreck", {{"depth", &depth}, {"chests", &chests}}}; }
class Record {
 public:
  virtual ~Record() = default;

  /// The class name, the field names and their order are the file format.
  virtual RecordLayout Layout() = 0;
};

/// Records are shared so that whoever holds an element keeps it across appends and erases. No element is none.
template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

/// Makes a record of one class with its default values.
using RecordMaker = std::shared_ptr<Record> (*)();

template <class T>
std::shared_ptr<Record> MakeRecord() {
  return std::make_shared<T>();
}

/// A field that holds another record, or none.
struct ChildField {
  template <class T>
  ChildField(std::shared_ptr<T>* field)
      : make(MakeRecord<T>),
        child(field->get()),
        assign([field](const std::shared_ptr<Record>& record) { *field = std::static_pointer_cast<T>(record); }) {}

  RecordMaker make;
  Record* child;
  std::function<void(const std::shared_ptr<Record>&)> assign;  // none, or what `make` made
};

/// A field that holds a list of records.
struct ListField {
  template <class T>
  ListField(RecordList<T>* field)
      : make(MakeRecord<T>), elements(field->begin(), field->end()), assign([field](const RecordList<Record>& records) {
          field->clear();
          for (const auto& record : records) field->push_back(std::static_pointer_cast<T>(record));
        }) {}

  RecordMaker make;
  RecordList<Record> elements;
  std::function<void(const RecordList<Record>&)> assign;  // what `make` made
};

struct RecordField {
  std::string_view name;
  std::variant<bool*, int*, std::int64_t*, float*, double*, std::string*, std::vector<int>*, ChildField, ListField>
      place;
};

/// Points into the record that gave it.
struct RecordLayout {
  std::string_view className;
  std::vector<RecordField> fields;
};

/// What a reader accepts of a file, so that no file can exhaust the memory or the stack.
///
/// Both readers count the values of the records that they build in the same way: each field of a record and each
/// element of a list. So whatever one of them accepts, the other accepts too once it has been written in its encoding.
inline constexpr std::size_t kMaxStoredValues = 1 << 18;
/// What a reader parses of the file itself. Each encoding takes more than the values that it holds: a binary stream
/// gives a list an object of three members and an array whose length is rounded up to a power of two. For the save's
/// records as they are, that comes to at most three times their values, which leaves room for every save within
/// kMaxStoredValues. That is a property of those records, not of the encoding: a record of a new shape (a list of
/// lists, say, or many short lists) may take more, so a new one goes into the largest-save test of the save body,
/// which writes and reads back the largest save that loads in every encoding.
inline constexpr std::size_t kMaxParsedValues = 4 * kMaxStoredValues;
inline constexpr int kMaxStoredDepth = 32;
inline constexpr std::size_t kMaxStoredTextLength = 4096;  // bytes

}  // namespace fathom
