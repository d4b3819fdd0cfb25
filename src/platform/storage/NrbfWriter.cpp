/*
 * Turns a record, with the records, lists and texts it reaches, into one binary stream of tagged
 * entries that refer to each other by number. WriteNrbf starts a fresh writer, which puts the
 * header and the library, writes the root and then drains a queue. An object's plain values go out
 * inline, while a child or a list leaves only a reference there and is queued itself. The queued
 * work points into the records, so they must not change until Write returns.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <type_traits>

#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfFormat.h"

namespace fathom {
namespace {

using namespace nrbf;

constexpr ObjectId kRootId = 1;
constexpr ObjectId kLibraryId = 2;
constexpr ObjectId kNoHeaders = -1;
constexpr std::string_view kLibrary = "SaveRecords, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

struct Type {
  Kind kind;
  Primitive primitive = Primitive::kNone;
  std::string className = {};
};

struct Member {
  std::string_view name;
  Type type;
};

// Makes a throwaway record just to ask its name, so a field that holds none, or an empty list,
// still has a type to declare.
std::string ClassNameOf(RecordMaker make) { return std::string(make()->Layout().className); }

Type ListOf(std::string_view element, std::string_view library) {
  return {Kind::kSystemClass, Primitive::kNone, fmt::format("{}{}, {}]]", kListPrefix, element, library)};
}

Type TypeOf(const bool*) { return {Kind::kPrimitive, Primitive::kBool}; }
Type TypeOf(const int*) { return {Kind::kPrimitive, Primitive::kInt32}; }
Type TypeOf(const std::int64_t*) { return {Kind::kPrimitive, Primitive::kInt64}; }
Type TypeOf(const float*) { return {Kind::kPrimitive, Primitive::kFloat}; }
Type TypeOf(const double*) { return {Kind::kPrimitive, Primitive::kDouble}; }
Type TypeOf(const std::string*) { return {Kind::kString}; }
Type TypeOf(const std::vector<int>*) { return ListOf(kIntClass, kSystemLibrary); }
Type TypeOf(const ChildField& field) { return {Kind::kClass, Primitive::kNone, ClassNameOf(field.make)}; }
Type TypeOf(const ListField& field) { return ListOf(ClassNameOf(field.make), kLibrary); }

/// The length of the array behind a list that has grown by appending: it starts at four and doubles.
std::size_t CapacityFor(std::size_t size) { return size == 0 ? 0 : std::bit_ceil(std::max<std::size_t>(size, 4)); }

/// Writes breadth first: an object's members refer to objects that follow it.
class NrbfWriter {
 public:
  Bytes Write(Record& root) {
    Put(Tag::kHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    Put(Tag::kLibrary, kLibraryId, kLibrary);
    WriteRecord(kRootId, root);
    // Running an entry may append more, which a deque allows without moving the entry being run;
    // it is popped only once it has returned.
    for (; !waiting_.empty(); waiting_.pop_front()) waiting_.front()();
    Put(Tag::kEnd);
    return std::move(stream_);
  }

 private:
  void Put(const auto&... values) { (PutOne(values), ...); }

  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  void PutOne(T value) {
    // The bytes go out in the machine's own order and in the width of T, so callers cast to the
    // exact type that the stream expects.
    for (const auto byte : std::bit_cast<std::array<std::uint8_t, sizeof value>>(value)) stream_.push_back(byte);
  }

  void PutOne(std::string_view text) {
    std::size_t length = text.size();
    // Seven bits of the length go into each byte, lowest first, and the top bit says that more
    // follow: 300 becomes 0xAC 0x02.
    for (; length >= 0x80; length >>= 7) stream_.push_back(static_cast<std::uint8_t>(length | 0x80));
    stream_.push_back(static_cast<std::uint8_t>(length));
    stream_.insert(stream_.end(), text.begin(), text.end());
  }

  void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

  void PutTypeDetails(const Type& type) {
    if (type.primitive != Primitive::kNone) Put(type.primitive);
    if (!type.className.empty()) Put(type.className);
    if (type.kind == Kind::kClass) Put(kLibraryId);
  }

  void PutNulls(std::size_t count) {
    // The shortest entry that holds the count is chosen: 300 nulls take a 32-bit count, 3 take a
    // single byte, and 0 writes nothing.
    if (count > 0xFF) return Put(Tag::kManyNulls, static_cast<std::int32_t>(count));
    if (count > 1) return Put(Tag::kFewNulls, static_cast<std::uint8_t>(count));
    if (count == 1) Put(Tag::kNull);
  }

  /// Refers to a new object and queues the writing of it.
  void PutReference(std::function<void(ObjectId)> write) {
    // The number is settled here, so the reference and the object written later agree even though
    // others take ids in between.
    const ObjectId id = nextId_++;
    Put(Tag::kReference, id);
    waiting_.push_back([id, write = std::move(write)] { write(id); });
  }

  /// The first object of a class describes it; later ones point back to that object.
  void BeginObject(ObjectId id, Tag tag, std::string_view className, const std::vector<Member>& members) {
    // The map keeps the first id for a name, so objects of one class name must have the same
    // members in the same order.
    const auto [described, isFirst] = describedBy_.emplace(className, id);
    if (!isFirst) return Put(Tag::kClassWithId, id, described->second);
    Put(tag, id, className);
    PutCount(members.size());
    for (const Member& member : members) Put(member.name);
    for (const Member& member : members) Put(member.type.kind);
    for (const Member& member : members) PutTypeDetails(member.type);
    if (tag == Tag::kClass) Put(kLibraryId);
  }

  void WriteRecord(ObjectId id, Record& record) {
    const RecordLayout layout = record.Layout();
    std::vector<Member> members;
    for (const RecordField& field : layout.fields) {
      members.push_back({field.name, std::visit([](const auto& place) { return TypeOf(place); }, field.place)});
    }
    BeginObject(id, Tag::kClass, layout.className, members);
    for (const RecordField& field : layout.fields) {
      std::visit([this](const auto& place) { WriteValue(place); }, field.place);
    }
  }

  void WriteList(const Type& list, const Type& items, std::size_t size, std::function<void(ObjectId)> writeItems) {
    // The types are captured by copy, since the caller's are temporaries that are gone when the
    // queue gets here.
    PutReference([=, this](ObjectId id) {
      const Type count{Kind::kPrimitive, Primitive::kInt32};
      BeginObject(id, Tag::kSystemClass, list.className,
                  {{kListItems, items}, {kListSize, count}, {kListVersion, count}});
      PutReference(writeItems);
      PutCount(size);
      PutCount(size);  // the version counts changes: one for each append
    });
  }

  // Records aren't looked up as texts are: one that is reached twice is written twice, and a cycle
  // would never let the queue run empty.
  void WriteChild(Record* child) {
    if (!child) return Put(Tag::kNull);
    PutReference([this, child](ObjectId id) { WriteRecord(id, *child); });
  }

  template <class T>
  requires std::is_arithmetic_v<T>
  void WriteValue(const T* value) { Put(*value); }

  void WriteValue(const std::string* text) {
    // The entry is made with the id that a new text will take; a repeated text leaves nextId_
    // alone and refers to the first.
    const auto [written, isNew] = texts_.emplace(*text, nextId_);
    if (!isNew) return Put(Tag::kReference, written->second);
    Put(Tag::kString, nextId_++, *text);
  }

  void WriteValue(const ChildField& field) { WriteChild(field.child); }

  void WriteValue(const std::vector<int>* values) {
    WriteList(TypeOf(values), {Kind::kPrimitiveArray, Primitive::kInt32}, values->size(), [this, values](ObjectId id) {
      const std::size_t capacity = CapacityFor(values->size());
      Put(Tag::kPrimitiveArray, id, static_cast<std::int32_t>(capacity), Primitive::kInt32);
      // The array covers the whole capacity: 7, 8, 9 go out as 7, 8, 9, 0, while the list's size
      // stays 3.
      for (std::size_t i = 0; i < capacity; ++i) Put(i < values->size() ? (*values)[i] : 0);
    });
  }

  void WriteValue(const ListField& field) {
    const std::string element = ClassNameOf(field.make);
    // The elements are copied into the task, because `field` belongs to a layout that is gone by
    // the time it runs.
    const auto writeItems = [this, element, records = field.elements](ObjectId id) {
      constexpr std::int32_t kRank = 1;
      const std::size_t capacity = CapacityFor(records.size());
      Put(Tag::kArray, id, kPlainArrayShape, kRank, static_cast<std::int32_t>(capacity));
      Put(Kind::kClass, element, kLibraryId);
      for (const auto& record : records) WriteChild(record.get());
      PutNulls(capacity - records.size());
    };
    WriteList(TypeOf(field), {Kind::kClass, Primitive::kNone, element + "[]"}, field.elements.size(), writeItems);
  }

  Bytes stream_;
  ObjectId nextId_ = kLibraryId + 1;
  std::deque<std::function<void()>> waiting_;
  std::map<std::string, ObjectId> describedBy_;
  std::map<std::string, ObjectId> texts_;
};

}  // namespace

Bytes WriteNrbf(Record& root) { return NrbfWriter().Write(root); }

}  // namespace fathom
