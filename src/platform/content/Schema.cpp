/*
 * Keeps the registered classes and runs each kind of walk over what they describe: reading a map
 * into an instance, checking its needs, copying it, and finding or calling an operation. Each
 * entry point looks up the instance's class and passes a walk object to its `walk` function; the
 * class's `Describe` then calls back into that object field by field. Classes must be registered
 * before their instances are read, checked or copied. The walks hold references to their inputs,
 * so they live only for one call.
 */
#include "platform/content/Schema.h"

#include <algorithm>
#include <typeindex>

#include "platform/scene/Object.h"

namespace fathom {
namespace {

/// Filled before `main` and constant afterwards.
struct Registry {
  std::unordered_map<std::type_index, RegisteredType> byType;
  // Points into `byType`, whose elements keep their addresses when the map grows. The keys are
  // views, so a registered name's text must last as long as the registry, as a string literal
  // does.
  std::unordered_map<std::string_view, const RegisteredType*> byName;

  static Registry& Get() {
    // Built on first use, so classes can register from the static initializers of different source
    // files in whatever order those run.
    static Registry registry;
    return registry;
  }
};

[[noreturn]] void FailAt(const Node& value, const std::type_info& type, std::string_view name, std::string_view why) {
  value.Fail(fmt::format("{}.{} {}", NameOfType(type), name, why));
}

class ReadWalk final : public SchemaWalk {
 public:
  ReadWalk(const Node& node, const ReadScope& scope, const std::type_info& type)
      : node_(node), scope_(scope), type_(type) {
    // `Entries` throws for a text or a list, so only a map or a null gets past here. A null has no
    // entries and changes no field.
    for (const Node& entry : node.Entries()) unread_.push_back(&entry);
  }

  const Node* OnField(std::string_view name, const FieldType& type, void* value, const void*) override {
    const Node* entry = node_.Find(name);
    // A field left out keeps the value it had, and the null returned here makes `Range` and
    // `Names` pass it by.
    if (!entry) return nullptr;
    std::erase(unread_, entry);
    type.read(*entry, value, scope_);
    return entry;
  }

  void Reject(const Node& value, std::string_view name, std::string_view why) const override {
    FailAt(value, type_, name, why);
  }

  const Node* Authored() const override { return &node_; }
  const Node* Property(std::string_view name) const override {
    if (!scope_.properties) return nullptr;
    const auto written = scope_.properties->find(std::string(name));
    return written == scope_.properties->end() ? nullptr : written->second;
  }
  const Node* FirstUnread() const { return unread_.empty() ? nullptr : unread_.front(); }

 private:
  const Node& node_;
  const ReadScope& scope_;
  const std::type_info& type_;
  std::vector<const Node*> unread_;
};

/// A needed field left empty is blamed on the last description that gave it, or else on the first description. A
/// missing part, or anything else that is needed, is blamed on the last description, which is the nearest to where it
/// was left out.
class NeedWalk final : public SchemaWalk {
 public:
  NeedWalk(const NeedScope& scope, const std::vector<const Node*>& described, const std::type_info& type)
      : holder_(scope.holder), scope_(scope), described_(described), type_(type) {}

  void OnNeeded(std::string_view name, bool isEmpty) override {
    // An instance that no content describes has no place to blame, so it passes.
    if (!isEmpty || described_.empty()) return;
    if (const Node* given = LastGiven(name)) Reject(*given, name, "is empty");
    Reject(*described_.front(), name, "is missing");
  }

  void OnNamedChild(std::string_view name, const std::string& child) override {
    // An empty name counts as missing and is never looked up.
    if (described_.empty() || (!child.empty() && holder_.FindChild(child))) return;
    if (const Node* given = LastGiven(name)) {
      Reject(*given, name, fmt::format("names \"{}\", and {} has no such child", child, holder_.Name()));
    }
    Reject(*described_.front(), name, "is missing");
  }

  bool Complete(NeedReach within) const override {
    return within == NeedReach::kTree ? !described_.empty() : scope_.scene != nullptr;
  }
  /// A need of the tree is blamed on the last description, which is in the file that starts from all the others.
  void OnNeeds(NeedReach within, std::string_view what, bool met) override {
    // This also guards what follows: `back()` needs a description, and `sceneFile` is followed
    // whenever `scene` is set, so a caller must give those two together.
    if (met || !Complete(within)) return;
    if (within == NeedReach::kScene) {
      scope_.sceneFile->Fail(fmt::format("{} needs {} in the scene, and there is none", NameOfType(type_), what));
    }
    described_.back()->FailAtKey(fmt::format("{} needs {}", NameOfType(type_), what));
  }
  bool SceneHas(bool (*carries)(const Object&)) const override {
    return scope_.scene && scope_.scene->Search(Hidden::kInclude, carries);
  }

  void Reject(const Node& value, std::string_view name, std::string_view why) const override {
    FailAt(value, type_, name, why);
  }

 private:
  const Node* LastGiven(std::string_view name) const {
    for (auto node = described_.rbegin(); node != described_.rend(); ++node) {
      if (const Node* given = (*node)->Find(name)) return given;
    }
    return nullptr;
  }

  const Object& holder_;
  const NeedScope& scope_;
  const std::vector<const Node*>& described_;
  const std::type_info& type_;
};

/// Looks for one operation, and has it called if there is an argument.
class OperationWalk final : public SchemaWalk {
 public:
  OperationWalk(std::string_view name, const Node* argument, bool onlyChecks = false)
      : name_(name), argument_(argument), onlyChecks_(onlyChecks) {}

  const Node* OnOperation(std::string_view name) override {
    // The first operation described under a name wins; a later one of the same name, as from a
    // base class taken in afterwards, is passed by.
    if (found_ || name != name_) return nullptr;
    found_ = true;
    return argument_;
  }
  bool OnlyChecks() const override { return onlyChecks_; }

  bool RunOver(Referable& instance) {
    const auto& types = Registry::Get().byType;
    // An unregistered class simply has no operations here, where `RegisteredType::Of` would throw.
    if (const auto type = types.find(typeid(instance)); type != types.end())
      type->second.walk(instance, nullptr, *this);
    return found_;
  }

 private:
  std::string_view name_;
  const Node* argument_;
  bool onlyChecks_;
  bool found_ = false;
};

}  // namespace

void SchemaWalk::Reject(const Node& value, std::string_view name, std::string_view why) const {
  value.Fail(fmt::format("{} {}", name, why));
}

void detail::ReadDescribed(const Node& node, const ReadScope& scope, const std::type_info& type,
                           const std::function<void(SchemaWalk&)>& walkOver) {
  // Opened before any field is read, so that uses of names wait. A described record inside opens
  // its own read, and its `Complete` checks nothing while this one is open: row 1 may name an id
  // that row 9 gives.
  Names::Reading reading;
  ReadWalk walk(node, scope, type);
  walkOver(walk);
  // What no described field took is a misspelt or unknown key; the first as written is reported.
  // The throw makes `reading` drop the uses collected since it opened.
  if (const Node* stray = walk.FirstUnread()) {
    stray->FailAtKey(fmt::format("{} has no field \"{}\"", NameOfType(type), stray->Key()));
  }
  reading.Complete();
}

const RegisteredType* RegisteredType::Find(std::string_view name) {
  const auto& types = Registry::Get().byName;
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second;
}

const RegisteredType& RegisteredType::Of(const Referable& instance) {
  const auto& types = Registry::Get().byType;
  // Matches the instance's exact class: a subclass must be registered itself, even if its base is.
  const auto found = types.find(typeid(instance));
  if (found == types.end()) throw std::logic_error(NameOfType(typeid(instance)) + " is not registered");
  return found->second;
}

bool RegisteredType::Add(const RegisteredType& type) {
  Registry& registry = Registry::Get();
  // `type` may be a temporary, as in the template `Add`, so `byName` must point at the map's own
  // entry.
  const RegisteredType& kept = registry.byType.emplace(type.info, type).first->second;
  if (!registry.byName.emplace(type.name, &kept).second) {
    throw std::logic_error(fmt::format("two classes are registered as {}", type.name));
  }
  return true;
}

void ReadFields(const Node& node, Referable& instance, const ReadScope& scope) {
  const RegisteredType& type = RegisteredType::Of(instance);
  detail::ReadDescribed(node, scope, type.info, [&](SchemaWalk& walk) { type.walk(instance, nullptr, walk); });
}

void CheckNeededFields(Referable& instance, const NeedScope& scope, const std::vector<const Node*>& described) {
  const RegisteredType& type = RegisteredType::Of(instance);
  // This walk reads no field, so rules such as `Range` do nothing again and only the needs are
  // judged.
  NeedWalk walk(scope, described, type.info);
  type.walk(instance, nullptr, walk);
}

void CopyFields(const Referable& from, Referable& to, const CloneMap& twins) {
  detail::CopyWalk walk(twins);
  // The walk casts both instances to the class of `from`, so `to` must be of that same class.
  RegisteredType::Of(from).walk(to, &from, walk);
}

// The null argument lets the walk note that the operation exists without calling it.
bool HasOperation(Referable& instance, std::string_view name) { return OperationWalk(name, nullptr).RunOver(instance); }

bool CallOperation(Referable& instance, std::string_view name, const Node& argument) {
  // Even the default argument, a null node, has an address, and that makes this a call; the
  // operation's parameter is then zero or empty.
  return OperationWalk(name, &argument).RunOver(instance);
}

bool CheckCall(Referable& instance, std::string_view name, const Node& argument) {
  // A name in the argument is checked at once when no `Names::Reading` is open, and otherwise when
  // the outermost one completes.
  return OperationWalk(name, &argument, true).RunOver(instance);
}

}  // namespace fathom
