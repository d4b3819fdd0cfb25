/*
 * Turns a binary object stream into records of the classes that the root's layout leads to. Parser
 * checks class names as it goes, stores every object under its id and gives a link to the root, or
 * none when the root is something else. Builder starts at that link, looks up further objects by
 * id and matches members to fields by name. The parsed values hold views of the stream and
 * pointers into the parser, so both must outlive the building.
 */
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "platform/storage/JsonRecords.h"
#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfFormat.h"
#include "platform/storage/ValueBudget.h"

// Reading has two passes. The parser turns the stream into plain values by object id, since references may point
// forwards; the builder then fills records from them, led by the records' own fields and never by the stream.
namespace fathom {
namespace {

using namespace nrbf;

constexpr std::size_t kMaxMembers = 256;

void Require(bool holds, const char* otherwise) {
  if (!holds) throw StorageError(std::string("binary stream: ") + otherwise);
}

struct Link {
  ObjectId id;
};
using Null = std::monostate;
using Value = std::variant<Null, bool, int, std::int64_t, float, double, Link>;

// `members` and `primitives` run in parallel: the same index describes the same member, and an
// instance's values follow that order too.
struct StreamClass {
  std::string name;  // as ShortName gives it
  std::vector<std::string_view> members;
  std::vector<Primitive> primitives;  // None for a member that is an object
};

struct Instance {
  // Points into the parser's map of classes, whose entries stay where they are as more are added.
  const StreamClass* type;
  std::vector<Value> values;
};
using Array = std::vector<Value>;
using StreamObject = std::variant<std::string_view, Instance, Array>;
using StreamObjects = std::map<ObjectId, StreamObject>;
using ClassNames = std::set<std::string>;

std::string ListName(std::string_view element) { return "List of " + std::string(element); }
std::string ListName(RecordMaker make) { return ListName(make()->Layout().className); }

/// Drops what differs from one serialiser to the next: namespaces and libraries.
std::string ShortName(std::string_view name) {
  // "Game.Save+Slot" becomes "Slot". With neither mark present, npos + 1 wraps to 0 and the whole
  // name stays.
  const auto bare = [](std::string_view full) { return full.substr(full.find_last_of(".+") + 1); };
  if (!name.starts_with(kListPrefix)) return std::string(bare(name));
  name.remove_prefix(kListPrefix.size());
  // The element's name is cut off before it is shortened, because the library after the comma may
  // contain dots of its own. A list of "Game.Slot, Game" becomes "List of Slot".
  return ListName(bare(name.substr(0, name.find_first_of(",]"))));
}

std::string IntListName() { return ListName(ShortName(kIntClass)); }

void CollectClasses(RecordMaker make, ClassNames& names) {
  const auto blank = make();
  const RecordLayout layout = blank->Layout();
  // The name goes in before the fields are visited, which ends the recursion for a class that
  // contains itself, directly or through others.
  if (!names.emplace(layout.className).second) return;
  for (const RecordField& field : layout.fields) {
    if (std::holds_alternative<std::vector<int>*>(field.place)) names.insert(IntListName());
    if (const auto* child = std::get_if<ChildField>(&field.place)) CollectClasses(child->make, names);
    if (const auto* list = std::get_if<ListField>(&field.place)) {
      names.insert(ListName(list->make));
      CollectClasses(list->make, names);
    }
  }
}

class Parser {
 public:
  // `rootClass_` is a view that is used after the record that gave it is gone, so a layout's
  // className must refer to text that outlives the record.
  Parser(ByteView stream, RecordMaker makeRoot) : rest_(stream), rootClass_(makeRoot()->Layout().className) {
    CollectClasses(makeRoot, accepted_);
  }

  /// Gives the root, or none as soon as it turns out to be something else than was asked for.
  std::optional<Link> Parse() {
    ReadHeader();
    try {
      for (Tag tag = ReadTag(); tag != Tag::kEnd; tag = ReadTag()) ReadObject(tag, 0);
    } catch (const OtherRoot&) {
      return std::nullopt;
    }
    // The root may not have turned up at all; Builder then finds that the link leads nowhere and
    // throws.
    return Link{rootId_};
  }

  /// They point into the parser and into the stream.
  const StreamObjects& Objects() const { return objects_; }

 private:
  // Not a StorageError, so that Parse can tell a stream of another class from a damaged one.
  struct OtherRoot {};

  // Every read from the stream passes through here, which makes this the one check against running
  // off its end.
  ByteView Take(std::size_t count) {
    Require(count <= rest_.size(), "it is cut short");
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  template <class T>
  T Get() {
    T value;
    // Copied, not cast, because values in the stream aren't aligned. For an enum the byte may
    // match no enumerator, so whoever switches on one needs a default.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  std::size_t GetCount(std::size_t limit) {
    // Read as unsigned, so a negative count turns into a huge one and fails the check.
    const std::size_t count = Get<std::uint32_t>();
    Require(count <= limit, "a count is out of range");
    return count;
  }

  std::string_view GetText() {
    std::size_t length = Get<std::uint8_t>();
    // Seven bits a byte, lowest first, with the top bit announcing another: 0xAC 0x02 gives 44 +
    // (2 << 7) = 300. A second byte that announces a third adds at least 128 << 7 = 16384, which
    // is over the limit.
    if (length & 0x80) length = (length & 0x7F) | std::size_t{Get<std::uint8_t>()} << 7;
    static_assert(kMaxStoredTextLength < 1 << 14, "a length that needs a third byte must fail the next check");
    Require(length <= kMaxStoredTextLength, "a text is too long");
    return {reinterpret_cast<const char*>(Take(length).data()), length};
  }

  void ReadHeader() {
    Require(Get<Tag>() == Tag::kHeader, "it has no header");
    rootId_ = Get<ObjectId>();
    Get<ObjectId>();  // of the message headers, which only remote calls have
    Require(Get<std::int32_t>() == kMajorVersion && Get<std::int32_t>() == kMinorVersion, "unknown version");
  }

  /// Skips library declarations: classes are known by name alone.
  Tag ReadTag() {
    for (;;) {
      const Tag tag = Get<Tag>();
      if (tag != Tag::kLibrary) return tag;
      Get<ObjectId>();
      GetText();
    }
  }

  // Consumes the details of a member type even where they aren't used, since the next read must
  // start right after them. Kinds without details take the default branch and read nothing.
  Primitive ReadTypeDetails(Kind kind) {
    switch (kind) {
      case Kind::kPrimitive: return Get<Primitive>();
      case Kind::kPrimitiveArray: Get<Primitive>(); break;
      case Kind::kSystemClass: GetText(); break;
      case Kind::kClass:
        GetText();
        Get<ObjectId>();
        break;
      default: Require(kind <= Kind::kPrimitiveArray, "unknown member type");
    }
    return Primitive::kNone;
  }

  const StreamClass& ReadClass(Tag tag, ObjectId id) {
    StreamClass type{ShortName(GetText()), {}, {}};
    // Comes before the check for foreign classes: a root of another class means no result, while a
    // foreign class anywhere else is an error.
    if (id == rootId_ && type.name != rootClass_) throw OtherRoot{};
    Require(accepted_.contains(type.name), "it holds a foreign class");
    type.members.resize(GetCount(kMaxMembers));
    for (std::string_view& member : type.members) member = GetText();
    // The stream gives the kinds of all members first and their details afterwards, so the kinds
    // are taken as one block before any details are read.
    for (const auto kind : Take(type.members.size())) type.primitives.push_back(ReadTypeDetails(Kind{kind}));
    if (tag == Tag::kClass) Get<ObjectId>();  // its library
    // Stored before the instance's values are read, so that objects nested in them can already
    // refer to this class by id.
    return classes_.try_emplace(id, std::move(type)).first->second;
  }

  const StreamClass& ReadEarlierClass() {
    const auto type = classes_.find(Get<ObjectId>());
    Require(type != classes_.end(), "an object's class is not described");
    return type->second;
  }

  Value ReadPrimitive(Primitive primitive) {
    switch (primitive) {
      case Primitive::kBool: return Get<std::uint8_t>() != 0;
      case Primitive::kInt32: return Get<std::int32_t>();
      case Primitive::kInt64: return Get<std::int64_t>();
      case Primitive::kFloat: return Get<float>();
      case Primitive::kDouble: return Get<double>();
      default: throw StorageError("binary stream: it holds a foreign kind of number");
    }
  }

  /// Appends the next value, or the next run of nulls, without going past `size`.
  void ReadValue(Primitive primitive, std::vector<Value>& values, std::size_t size, int depth) {
    if (primitive != Primitive::kNone) return values.push_back(ReadPrimitive(primitive));
    std::size_t nulls = 1;
    switch (const Tag tag = ReadTag()) {
      case Tag::kNull: break;
      case Tag::kFewNulls: nulls = Get<std::uint8_t>(); break;
      case Tag::kManyNulls: nulls = Get<std::uint32_t>(); break;
      case Tag::kReference: return values.push_back(Link{Get<ObjectId>()});
      // Only an object written in place adds depth; a reference is stored as a link and not
      // followed here.
      default: return values.push_back(ReadObject(tag, depth + 1));
    }
    // Both callers loop while `values` is shorter than `size`, so the subtraction can't wrap. With
    // 2 of 5 values read, a run of 3 fits and a run of 4 is refused.
    Require(nulls <= size - values.size(), "too many nulls");
    // The new elements are nulls, because Null is the variant's first alternative.
    values.resize(values.size() + nulls);
  }

  Instance ReadInstance(const StreamClass& type, int depth) {
    const std::size_t size = type.members.size();
    budget_.Spend(size);
    std::vector<Value> values;
    while (values.size() < size) ReadValue(type.primitives[values.size()], values, size, depth);
    return {&type, std::move(values)};
  }

  Array ReadArray(Tag tag, int depth) {
    if (tag == Tag::kArray) {
      Require(Get<std::uint8_t>() == kPlainArrayShape && Get<std::int32_t>() == 1, "an array has several dimensions");
    }
    const std::size_t size = Get<std::uint32_t>();
    // The size comes straight from the stream, and a run of nulls could fill it from a few bytes.
    // Spending the budget first limits what the loop below may allocate.
    budget_.Spend(size);
    // A primitive array states no kind, just its primitive, so the kind is supplied here.
    const Primitive primitive = ReadTypeDetails(tag == Tag::kArray ? Get<Kind>() : Kind::kPrimitive);
    Array values;
    while (values.size() < size) ReadValue(primitive, values, size, depth);
    return values;
  }

  StreamObject ReadBody(Tag tag, ObjectId id, int depth) {
    switch (tag) {
      // A view into the stream; the text is copied when a field is filled.
      case Tag::kString: return GetText();
      case Tag::kClass:
      case Tag::kSystemClass: return ReadInstance(ReadClass(tag, id), depth);
      case Tag::kClassWithId: return ReadInstance(ReadEarlierClass(), depth);
      case Tag::kArray:
      case Tag::kPrimitiveArray: return ReadArray(tag, depth);
      default: throw StorageError("binary stream: it holds a foreign kind of object");
    }
  }

  Link ReadObject(Tag tag, int depth) {
    Require(depth <= kMaxStoredDepth, "it is nested too deeply");
    budget_.Spend(1);
    const auto id = Get<ObjectId>();
    StreamObject object = ReadBody(tag, id, depth);
    // The root must be an instance. A text or an array under its id is treated like a root of
    // another class.
    if (id == rootId_ && !std::holds_alternative<Instance>(object)) throw OtherRoot{};
    // Entered once its body is complete, so nested objects are stored before the one that holds
    // them. If one of them has used the same id, the outer object fails here.
    Require(objects_.emplace(id, std::move(object)).second, "two objects share an id");
    return {id};
  }

  ByteView rest_;
  std::string_view rootClass_;
  ClassNames accepted_;
  ObjectId rootId_ = 0;
  ValueBudget budget_{kMaxParsedValues, "binary stream"};
  std::map<ObjectId, StreamClass> classes_;  // by the object that described them
  StreamObjects objects_;
};

/// An object that is referred to twice is built twice, and paid for twice.
class Builder {
 public:
  explicit Builder(const StreamObjects& objects) : objects_(objects) {}

  std::shared_ptr<Record> Build(const Value& value, RecordMaker make) {
    // Also ends cycles: the parser doesn't follow references, so an object that refers to itself
    // passes there and would be built without end here.
    Require(++depth_ <= kMaxStoredDepth, "it is nested too deeply");
    auto record = make();
    const RecordLayout layout = record->Layout();
    // The class must be the one that the field expects; being among the accepted classes is not
    // enough.
    const Instance& instance = InstanceOf(value, layout.className);
    budget_.Spend(layout.fields.size());
    for (const RecordField& field : layout.fields) {
      const Value member = MemberOf(instance, field.name);
      if (!IsNull(member)) std::visit([&](const auto& place) { Fill(member, place); }, field.place);
    }
    // Not reached on a throw, which is harmless because the exception abandons the whole Builder.
    --depth_;
    return record;
  }

 private:
  static bool IsNull(const Value& value) { return std::holds_alternative<Null>(value); }

  template <class T>
  static const T& As(const auto& variant) {
    Require(std::holds_alternative<T>(variant), "a member has the wrong type");
    return std::get<T>(variant);
  }

  static Value MemberOf(const Instance& instance, std::string_view name) {
    const auto& names = instance.type->members;
    const auto found = std::find(names.begin(), names.end(), name);
    // A missing member gives the same Null as one stored as null, so in both cases Build leaves
    // the field's default.
    return found == names.end() ? Value{} : instance.values[static_cast<std::size_t>(found - names.begin())];
  }

  const StreamObject& Follow(const Value& value) const {
    // A null or a plain number is no Link and is refused by As before any lookup.
    const auto object = objects_.find(As<Link>(value).id);
    Require(object != objects_.end(), "a reference leads nowhere");
    return object->second;
  }

  const Instance& InstanceOf(const Value& value, std::string_view className) const {
    const auto& instance = As<Instance>(Follow(value));
    Require(instance.type->name == className, "an object has the wrong class");
    return instance;
  }

  std::span<const Value> ElementsOf(const Value& value, std::string_view listName) {
    const Instance& list = InstanceOf(value, listName);
    const Array& items = As<Array>(Follow(MemberOf(list, kListItems)));
    // A negative size becomes a huge one in the cast and fails the next check.
    const auto size = static_cast<std::size_t>(As<int>(MemberOf(list, kListSize)));
    Require(size <= items.size(), "a list is longer than its array");
    budget_.Spend(size);
    // The array may have spare room at its end: with 8 items and a size of 3, the first 3 are the
    // list.
    return {items.data(), size};
  }

  template <class T>
  void Fill(const Value& value, T* place) {
    *place = As<T>(value);
  }

  // JSON has no such numbers, so one that isn't finite reads as missing, as it would once the save is written there.
  template <std::floating_point T>
  void Fill(const Value& value, T* place) {
    // As runs first, so a member of the wrong type still throws and isn't taken for a missing one.
    if (const T number = As<T>(value); std::isfinite(number)) *place = number;
  }

  void Fill(const Value& value, std::string* place) {
    *place = WithBrokenUtf8Replaced(As<std::string_view>(Follow(value)));
    // Checked again after the parser's own check because replacement can lengthen a text: one
    // broken byte may become the three bytes of U+FFFD.
    Require(place->size() <= kMaxStoredTextLength, "a text is too long once its broken UTF-8 is replaced");
    textBytes_.Spend(place->size());
  }

  void Fill(const Value& value, const ChildField& field) { field.assign(Build(value, field.make)); }

  void Fill(const Value& value, std::vector<int>* place) {
    place->clear();
    // A null among the integers is an error, unlike in a list of records, where it is left out.
    for (const Value& element : ElementsOf(value, IntListName())) place->push_back(As<int>(element));
  }

  void Fill(const Value& value, const ListField& field) {
    RecordList<Record> records;
    for (const Value& element : ElementsOf(value, ListName(field.make))) {
      if (!IsNull(element)) records.push_back(Build(element, field.make));
    }
    field.assign(records);
  }

  const StreamObjects& objects_;
  ValueBudget budget_{kMaxStoredValues, "binary stream"};
  ValueBudget textBytes_{kMaxStoredBytes, "binary stream"};  // a text that is referred to often is built as often
  int depth_ = 0;
};

}  // namespace

std::shared_ptr<Record> ReadNrbf(ByteView stream, RecordMaker makeRoot) {
  Parser parser(stream, makeRoot);
  const std::optional<Link> root = parser.Parse();
  // The parser stays alive until the records are built, as Builder keeps a reference to its
  // objects. The records hold their own copies of the texts.
  return root ? Builder(parser.Objects()).Build(*root, makeRoot) : nullptr;
}

}  // namespace fathom
