#pragma once

// A class names its authored fields and callable operations once, in `static void Describe(Schema<T>&)`. Loading,
// checking, cloning and calling by name are each one walk over that list. Headers need only forward-declare `Schema`.

#include <fmt/core.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/content/Codec.h"
#include "platform/content/Names.h"

namespace fathom {

class Component;

/// Where a component finds what it leans on outside its own fields, and so when that is checked.
enum class NeedReach {
  kTree,   // on its object, below it or beside it: once every file that describes the tree around it has been read
  kScene,  // anywhere in the scene: once the scene has been read, and only then
};

/// One pass over what a class describes.
class SchemaWalk {
 public:
  struct FieldType {
    void (*read)(const Node& node, void* value, const ReadScope& scope);
    void (*copy)(const void* from, void* to, const CloneMap& twins);
  };

  virtual ~SchemaWalk() = default;

  /// `source` is the same field of what is being cloned; null on any other walk. Returns the value that was read into
  /// the field, if this walk read one.
  virtual const Node* OnField(std::string_view /*name*/, const FieldType&, void* /*value*/, const void* /*source*/) {
    return nullptr;
  }
  /// A field that the class can't do without, once all that describes an instance has been read.
  virtual void OnNeeded(std::string_view /*name*/, bool /*isEmpty*/) {}
  /// A field that names a child of the object which holds the instance, at the same time.
  virtual void OnNamedChild(std::string_view /*name*/, const std::string& /*child*/) {}
  /// Whether this walk comes once all within that reach of a component has been read, to check what it leans on.
  virtual bool Complete(NeedReach /*within*/) const { return false; }
  /// On that walk: something there, outside its own fields, that the class can't do without, and whether it is there.
  virtual void OnNeeds(NeedReach /*within*/, std::string_view /*what*/, bool /*met*/) {}
  /// On the walk that comes once a scene is read: whether an object in it has what `carries` looks for.
  virtual bool SceneHas(bool (* /*carries*/)(const Object&)) const { return false; }
  /// A field that gives names of that kind, whether or not this walk reads it.
  virtual void OnDefines(const NameKind& /*kind*/) {}
  /// Reports a value that was read but can't be taken, as a mistake at that value.
  [[noreturn]] virtual void Reject(const Node& value, std::string_view name, std::string_view why) const;
  /// The argument to call this operation with (a null node for none), or null to pass it by.
  virtual const Node* OnOperation(std::string_view /*name*/) { return nullptr; }
  /// Whether the operation that `OnOperation` took is only to have its argument checked, and not to be called.
  virtual bool OnlyChecks() const { return false; }
  virtual const Node* Authored() const { return nullptr; }
  /// Where the object being read into wrote one of its own properties, if it did; null on any other walk.
  virtual const Node* Property(std::string_view /*name*/) const { return nullptr; }
};

template <class T>
class Schema;

namespace detail {
template <class V>
inline constexpr SchemaWalk::FieldType kFieldType = {
    [](const Node& node, void* value, const ReadScope& scope) { ReadValue(node, *static_cast<V*>(value), scope); },
    [](const void* from, void* to, const CloneMap& twins) {
      CopyValue(*static_cast<const V*>(from), *static_cast<V*>(to), twins);
    }};

template <class T>
concept Described = requires {
  &T::Describe;
};

/// A class without a `Describe` of its own is described by the one it inherits.
template <class T, class Declarer>
void RunDescribe(void (*describe)(Schema<Declarer>&), T& self, const T* source, SchemaWalk& walk) {
  Schema<Declarer> schema(self, source, walk);
  describe(schema);
}

template <class T>
void Walk(T& self, const T* source, SchemaWalk& walk) {
  if constexpr (Described<T>) RunDescribe(&T::Describe, self, source, walk);
}

void ReadDescribed(const Node& node, const ReadScope& scope, const std::type_info& type,
                   const std::function<void(SchemaWalk&)>& walkOver);

class CopyWalk final : public SchemaWalk {
 public:
  explicit CopyWalk(const CloneMap& twins) : twins_(twins) {}
  const Node* OnField(std::string_view, const FieldType& type, void* value, const void* source) override {
    type.copy(source, value, twins_);
    return nullptr;
  }

 private:
  const CloneMap& twins_;
};

/// The record that a table of rows holds, for a field that is one.
template <class V>
struct RowOf {};
template <Described V>
struct RowOf<std::vector<V>> {
  using Type = V;
};
template <class K, Described V>
struct RowOf<OrderedMap<K, V>> {
  using Type = V;
};
template <Described V>
struct RowOf<std::vector<std::optional<V>>> {
  using Type = V;
};

/// Counts each kind of name that a row's fields give as given, for a table that has been read, so that a table read
/// without rows leaves the uses of its names unresolved rather than unchecked.
class KindsWalk final : public SchemaWalk {
 public:
  explicit KindsWalk(const Node& table) : table_(table) {}
  void OnDefines(const NameKind& kind) override { Names::Open(kind, table_); }

 private:
  const Node& table_;
};

template <class Row>
void OpenKindsOf(const Node& table) {
  Row row;
  KindsWalk walk(table);
  Walk<Row>(row, nullptr, walk);
}

template <class V>
concept Bounded = std::is_arithmetic_v<V> || requires(const V& vector) {
  typename V::value_type;
  V::length();
  vector[0];
};

template <class V>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

/// A table or text with nothing in it, or a reference to nothing.
template <class V>
bool IsEmpty(const V& value) {
  if constexpr (IsRef<V>::value) {
    return !value;
  } else {
    return value.empty();
  }
}

/// Whether an object (of a class that is only declared here) has a component that is a `Part`.
template <class Part, class Holder>
bool Carries(const Holder& object) {
  return static_cast<bool>(object.template Find<Part>());
}

template <class V>
struct BoundOf {
  using Type = V;
};
template <class V>
requires(!std::is_arithmetic_v<V>) struct BoundOf<V> {
  using Type = typename V::value_type;
};

/// What one name of a field is: a number, a text or an asset, held alone, in a list, or as the keys of a map.
template <class V>
struct NameItemOf {
  using Type = V;
};
template <class V>
struct NameItemOf<std::vector<V>> : NameItemOf<V> {};
template <class V>
struct NameItemOf<std::optional<V>> : NameItemOf<V> {};
template <class K, class V>
struct NameItemOf<OrderedMap<K, V>> : NameItemOf<K> {};
template <class V>
using NameItem = typename NameItemOf<V>::Type;

template <class V>
inline constexpr bool kIsOrderedMap = false;
template <class K, class V>
inline constexpr bool kIsOrderedMap<OrderedMap<K, V>> = true;

/// Calls `visit(item, node)` for each name that `node` wrote into `value`.
template <class V, class Visit>
void ForEachName(const V& value, const Node& node, const Visit& visit) {
  if constexpr (!std::is_same_v<NameItem<V>, V>) {
    if constexpr (requires { value.has_value(); }) {
      if (value) ForEachName(*value, node, visit);
    } else if constexpr (kIsOrderedMap<V>) {
      using Key = typename V::Entry::first_type;
      for (const Node& entry : node.Entries()) visit(ValueOf<Key>(Node::OfText(entry.Key())), entry);
    } else {
      const std::vector<Node>& items = node.Items();
      for (size_t i = 0; i < value.size() && i < items.size(); ++i) ForEachName(value[i], items[i], visit);
    }
  } else {
    visit(value, node);
  }
}

/// The name as content writes it; empty for none.
template <class V>
std::string NameText(const V& item) {
  if constexpr (std::is_arithmetic_v<V> || NamedEnum<V>) {
    return fmt::format("{}", item);
  } else if constexpr (requires { item->Name(); }) {
    return item ? std::string(item->Name()) : std::string();
  } else {
    return item;
  }
}
}  // namespace detail

/// What content may give a field, said where the field is described:
/// `schema.Field("iCap", &Pool::iCap).Range(1, 100'000)`. `kNeedable` is whether the described class is a component:
/// only a component's fields are checked for being left empty, once all its descriptions are read.
template <class V, bool kNeedable = false>
class FieldRules {
 public:
  FieldRules(SchemaWalk& walk, std::string_view name, const V& value, const Node* read)
      : walk_(walk), name_(name), value_(value), read_(read) {}

  /// A value outside these bounds, both included, is a mistake. A vector's every component is held to them.
  template <detail::Bounded Value = V, class Bound = typename detail::BoundOf<Value>::Type>
  const FieldRules& Range(std::type_identity_t<Bound> lowest, std::type_identity_t<Bound> highest) const {
    if (!read_) return *this;
    if constexpr (std::is_arithmetic_v<V>) {
      Hold(value_, lowest, highest);
    } else {
      for (int i = 0; i < V::length(); ++i) Hold(value_[i], lowest, highest);
    }
    return *this;
  }

  /// The field gives names of that kind, such as the ids of a table's rows; none may be given twice. A record that
  /// leaves it out gives its default there.
  const FieldRules& Defines(const NameKind& kind) const {
    walk_.OnDefines(kind);
    if (read_) {
      fathom::Names::Open(kind, *read_);
      Visit(*read_, [&](const std::string& name, const Node& at) { fathom::Names::Define(kind, name, at); });
    } else if (const Node* record = kNeedable ? nullptr : walk_.Authored()) {
      GiveDefault(kind, *record);
    }
    return *this;
  }

  /// The field names something of that kind, which must be there once the read is complete. An empty text names
  /// nothing, and so does `none` where the class gives one a meaning (an id of 0, say).
  template <class Item = detail::NameItem<V>>
  const FieldRules& Names(const NameKind& kind, std::type_identity_t<std::optional<Item>> none = std::nullopt) const {
    if (!read_) return *this;
    detail::ForEachName(value_, *read_, [&](const auto& item, const Node& at) {
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(item)>, Item>) {
        if (none && item == *none) return;
      }
      if (const std::string name = detail::NameText(item); !name.empty()) fathom::Names::Use(kind, name, at);
    });
    return *this;
  }

  /// The field is authored as a folder, each of whose files with that ending, in it or below, gives its own name of
  /// that kind. A folder without one is a mistake.
  const FieldRules& Holds(const NameKind& kind, std::string_view ending) const {
    if (read_ && read_->IsText() && !read_->Text().empty()) {
      fathom::Names::DefineFilesIn(kind, read_->Text(), ending, *read_);
    }
    return *this;
  }

  /// The class can't do without it: once an instance is read, an empty or missing one is a mistake. It holds for a
  /// table, a text and a reference.
  /// A record's fields can't be said to be needed: it is read a map at a time, and may be given in parts.
  const FieldRules& NotEmpty() const requires kNeedable &&
      (detail::IsRef<V>::value || requires(const V& value) { value.empty(); }) {
    walk_.OnNeeded(name_, detail::IsEmpty(value_));
    return *this;
  }

  /// The text is the name or path of a child that the code looks up below the object which holds the instance: once
  /// the instance is read, a name that no child has is a mistake.
  const FieldRules& NamesChild() const requires kNeedable && std::is_same_v<V, std::string> {
    walk_.OnNamedChild(name_, value_);
    return *this;
  }

 private:
  void GiveDefault(const NameKind& kind, const Node& record) const {
    if constexpr (std::is_same_v<detail::NameItem<V>, V>) {
      const std::string name = detail::NameText(value_);
      if (name.empty()) return;
      const std::string first = fathom::Names::GivenAt(kind, name);
      if (!first.empty() && first != record.Place()) {
        walk_.Reject(
            record, name_,
            fmt::format("is missing, and so gives {} twice, first at {}", fathom::Names::Said(kind, name), first));
      }
      fathom::Names::Define(kind, name, record);
    }
  }

  template <class Each>
  void Visit(const Node& place, const Each& each) const {
    detail::ForEachName(value_, place, [&](const auto& item, const Node& at) {
      if (const std::string name = detail::NameText(item); !name.empty()) each(name, at);
    });
  }

  template <class Number>
  void Hold(Number number, Number lowest, Number highest) const {
    if (number >= lowest && number <= highest) return;
    walk_.Reject(*read_, name_,
                 lowest == std::numeric_limits<Number>::lowest()
                     ? fmt::format("is {}, more than {}", number, highest)
                     : fmt::format("is {}, outside {} to {}", number, lowest, highest));
  }

  SchemaWalk& walk_;
  std::string_view name_;
  const V& value_;
  const Node* read_;
};

/// What a button or a clip may give an operation, said where the operation is described:
/// `schema.Operation("PlaySound", &Speaker::PlaySound).Names(kSound)`. Each rule holds when content that calls the
/// operation is read.
template <class T>
class OperationRules {
 public:
  /// `checked` is the argument of a call being checked, and null on any other walk.
  OperationRules(const T& self, const Node* checked) : self_(self), checked_(checked) {}

  /// The argument names something of that kind. An empty one names nothing.
  const OperationRules& Names(const NameKind& kind) const {
    if (checked_ && checked_->IsText() && !checked_->Text().empty())
      fathom::Names::Use(kind, checked_->Text(), *checked_);
    return *this;
  }

  /// `check` may refuse the argument (a null node for none) by what only the instance knows, with `Node::Fail`.
  const OperationRules& Checks(void (*check)(const T& self, const Node& argument)) const {
    if (checked_) check(self_, *checked_);
    return *this;
  }

 private:
  const T& self_;
  const Node* checked_;
};

template <class T>
class Schema {
 public:
  Schema(T& self, const T* source, SchemaWalk& walk) : self_(self), source_(source), walk_(walk) {}

  /// Takes in a base class's fields and operations.
  template <class B>
  void Base() {
    detail::Walk<B>(self_, source_, walk_);
  }

  /// Content may set this member, and a clone gets its value. Members that aren't listed start afresh in a clone.
  template <class V, class Declarer>
  FieldRules<V, std::is_base_of_v<Component, T>> Field(std::string_view name, V Declarer::*member) {
    V& value = self_.*member;
    const Node* read = walk_.OnField(name, detail::kFieldType<V>, &value, source_ ? &(source_->*member) : nullptr);
    if constexpr (requires { typename detail::RowOf<V>::Type; }) {
      if (read) detail::OpenKindsOf<typename detail::RowOf<V>::Type>(*read);
    }
    return {walk_, name, value, read};
  }

  /// A clone gets this member's value, but content can't set it.
  template <class V, class Declarer>
  void Carried(V Declarer::*member) {
    if (source_) self_.*member = source_->*member;
  }

  /// A button or a clip event may call this by name. An argument is ignored.
  template <class Result, class Declarer>
  OperationRules<T> Operation(std::string_view name, Result (Declarer::*operation)()) {
    const Node* argument = walk_.OnOperation(name);
    if (argument && !walk_.OnlyChecks()) (self_.*operation)();
    return {self_, walk_.OnlyChecks() ? argument : nullptr};
  }

  /// The argument is read as the parameter's type; without one, the parameter is zero or empty.
  template <class Result, class Declarer, class Parameter>
  OperationRules<T> Operation(std::string_view name, Result (Declarer::*operation)(Parameter)) {
    using Bare = std::remove_cvref_t<Parameter>;
    using Value = std::conditional_t<std::is_same_v<Bare, std::string_view>, std::string, Bare>;
    const Node* argument = walk_.OnOperation(name);
    if (!argument) return {self_, nullptr};
    Value value = argument->IsNull() ? Value{} : ValueOf<Value>(*argument);
    if (walk_.OnlyChecks()) return {self_, argument};
    (self_.*operation)(value);
    return {self_, nullptr};
  }

  /// What `NotEmpty` says of a field, for one that a base class lists or that is needed only as other fields stand.
  void Need(std::string_view field, bool isEmpty) const requires std::is_base_of_v<Component, T> {
    walk_.OnNeeded(field, isEmpty);
  }

  /// True on the walk that checks what the component `Self` leans on outside its own fields: once every description of
  /// it, and of the tree around it, has been read (`NeedReach::kTree`), or once the scene that holds it has been read
  /// (`NeedReach::kScene`, never for a template built alone). The time to say, through `Needs`, what it can't do
  /// without; `NeedsChild` and `NeedsInScene` say the common needs that way.
  bool Complete(NeedReach within = NeedReach::kTree) const { return walk_.Complete(within); }
  /// While `Complete(within)`: unless `met`, a mistake "T needs `what`", at the component's last description, or for
  /// the scene at the scene's file, "T needs `what` in the scene, and there is none".
  void Needs(bool met, std::string_view what,
             NeedReach within = NeedReach::kTree) const requires std::is_base_of_v<Component, T> {
    walk_.OnNeeds(within, what, met);
  }

  /// A need of the tree: the code finds this object below the one that holds `Self` by its path ("Root/Close"), and,
  /// when `Part` is given, that component of it.
  template <class Part = void>
  void NeedsChild(std::string_view path) const requires std::is_base_of_v<Component, T> {
    if (!Complete()) return;
    const auto& holder = self_.GetObject();
    const auto child = holder.FindChild(path);
    Needs(static_cast<bool>(child), fmt::format("an object \"{}\" below {}", path, holder.Name()));
    if constexpr (!std::is_void_v<Part>) {
      Needs(static_cast<bool>(child->template Find<Part>()),
            fmt::format("a {} on \"{}\"", NameOfType(typeid(Part)), path));
    }
  }

  /// A need of the scene: the code reaches a `Part` somewhere in the scene that holds `Self`, such as a service that
  /// answers it.
  template <class Part>
  void NeedsInScene() const requires std::is_base_of_v<Component, T> {
    if (!Complete(NeedReach::kScene)) return;
    Needs(walk_.SceneHas(&detail::Carries<Part, Object>), fmt::format("a {}", NameOfType(typeid(Part))),
          NeedReach::kScene);
  }

  /// The map that is being read into `Self`, for checks across fields; null on any other walk.
  const Node* Authored() const { return walk_.Authored(); }
  /// While `Authored` is not null, the value of a property of the object that holds `Self` ("scale"), as its files
  /// last wrote it; null when they leave it as it was.
  const Node* Property(std::string_view name) const { return walk_.Property(name); }
  /// While `Authored` is not null, where the name of the object being read into is written: its own `name`, or the key
  /// or file that named it. For a class whose object's name means something.
  const Node* HolderNamed() const { return Property("name"); }

  /// Refuses fields that are wrong together, at the first of `fields` that the map being read writes, or else at the
  /// map itself, by throwing a `ContentError` named after the first field. Only while `Authored` is not null.
  void Refuse(std::initializer_list<std::string_view> fields, std::string_view why) const {
    const Node* at = Authored();
    for (const std::string_view field : fields) {
      if (const Node* given = Authored()->Find(field)) {
        at = given;
        break;
      }
    }
    RefuseAt(*at, *fields.begin(), why);
  }
  /// The same at one value of the field, such as an item of its list.
  void RefuseAt(const Node& value, std::string_view field, std::string_view why) const {
    walk_.Reject(value, field, why);
  }
  T& Self() const { return self_; }

 private:
  T& self_;
  const T* source_;
  SchemaWalk& walk_;
};

/// A record with a `Describe` is authored as a map, and changes only the fields that it gives.
template <detail::Described V>
struct Codec<V> {
  static void Read(const Node& node, V& record, const ReadScope& scope) {
    detail::ReadDescribed(node, scope, typeid(V), [&](SchemaWalk& walk) { detail::Walk<V>(record, nullptr, walk); });
  }

  static void Copy(const V& from, V& to, const CloneMap& twins) {
    detail::CopyWalk walk(twins);
    detail::Walk(to, &from, walk);
  }
};

/// A class that content can name: a component or a state behaviour.
struct RegisteredType {
  std::string_view name;
  const std::type_info& info;
  std::unique_ptr<Referable> (*create)();
  void (*walk)(Referable& self, const Referable* source, SchemaWalk& walk);

  /// Null for an unknown name.
  static const RegisteredType* Find(std::string_view name);
  /// Throws when the instance's class isn't registered.
  static const RegisteredType& Of(const Referable& instance);

  template <class T>
  static bool Add(std::string_view name) {
    return Add({name, typeid(T), []() -> std::unique_ptr<Referable> { return std::make_unique<T>(); },
                [](Referable& self, const Referable* source, SchemaWalk& walk) {
                  T& instance = static_cast<T&>(self);
                  const T* cloned = static_cast<const T*>(source);
                  if constexpr (requires { &T::DescribeCommon; }) {
                    detail::RunDescribe(&T::DescribeCommon, instance, cloned, walk);
                  }
                  detail::Walk(instance, cloned, walk);
                }});
  }
  static bool Add(const RegisteredType& type);
};

/// Lets content name the class, and lets it be cloned. It goes in the class's `.cpp`.
#define FATHOM_REGISTER(Class) \
  [[maybe_unused]] static const bool kRegistered##Class = ::fathom::RegisteredType::Add<Class>(#Class)

// The walks, for an instance of any registered class.
void ReadFields(const Node& node, Referable& instance, const ReadScope& scope);
/// Where a component is, for what it needs: the object that holds it, and the scene that is being read, if it is one,
/// with the scene's file.
struct NeedScope {
  const Object& holder;
  const Object* scene = nullptr;
  const Node* sceneFile = nullptr;
};
/// After every description of an instance has been read (`described`, in order), finds a needed field left empty, a
/// child named that the holder lacks, or a needed part of the holder or of the scene that isn't there.
void CheckNeededFields(Referable& instance, const NeedScope& scope, const std::vector<const Node*>& described);
void CopyFields(const Referable& from, Referable& to, const CloneMap& twins);
bool HasOperation(Referable& instance, std::string_view name);
/// False when there is no such operation. It doesn't catch.
bool CallOperation(Referable& instance, std::string_view name, const Node& argument = {});
/// For content that will call the operation with `argument`: reads the argument as the operation takes it, and applies
/// the operation's rules, without calling it. A mistake is at the argument. False when there is no such operation.
bool CheckCall(Referable& instance, std::string_view name, const Node& argument = {});

}  // namespace fathom
