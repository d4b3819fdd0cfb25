#pragma once

// How each kind of value is read from content, and copied into a clone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/Node.h"
#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace fathom {

class Object;

/// Where the references of a value being read are looked up.
struct ReadScope {
  Object* holder = nullptr;           // relative paths start here
  Object* fileRoot = nullptr;         // paths that begin with '/' start here
  const Node* holderNamed = nullptr;  // where the holder's name is written, while its tree is built

  /// The object, or the component on it, that `node` names and `accepts` takes. It is a path ("Model/Mouth", ".",
  /// "../Glow", "/Root/Bar") or a template ("templates/enemies/sardine"); "#2" after it picks the second match.
  Referable& Resolve(const Node& node, const std::type_info& type, bool (*accepts)(Referable&)) const;
};

/// Pairs each object and component of a tree with its twin in a clone of that tree.
using CloneMap = std::unordered_map<const Referable*, Referable*>;

/// Specialise this to make another type authorable. `Copy` may be left out when plain assignment will do.
template <class V>
struct Codec;

template <class V>
void ReadValue(const Node& node, V& value, const ReadScope& scope = {}) {
  Codec<V>::Read(node, value, scope);
}

template <class V>
V ValueOf(const Node& node, const ReadScope& scope = {}) {
  V value{};
  ReadValue(node, value, scope);
  return value;
}

template <class V>
concept CopiedByCodec = requires(const V& from, V& to, const CloneMap& twins) {
  Codec<V>::Copy(from, to, twins);
};

template <class V>
void CopyValue(const V& from, V& to, const CloneMap& twins) {
  if constexpr (CopiedByCodec<V>) {
    Codec<V>::Copy(from, to, twins);
  } else {
    to = from;
  }
}

namespace detail {
void ReadPlain(const Node& node, bool& value);
void ReadPlain(const Node& node, int32_t& value);
void ReadPlain(const Node& node, uint32_t& value);
void ReadPlain(const Node& node, int64_t& value);
void ReadPlain(const Node& node, uint64_t& value);
void ReadPlain(const Node& node, float& value);
void ReadPlain(const Node& node, double& value);
void ReadPlain(const Node& node, std::string& value);
void ReadPlain(const Node& node, Vec2& value);  // [x, y]
void ReadPlain(const Node& node, Vec3& value);  // [x, y, z]
void ReadPlain(const Node& node, Vec4& value);  // [x, y, z, w]
void ReadPlain(const Node& node, Vec2Int& value);
void ReadPlain(const Node& node, Vec3Int& value);
void ReadPlain(const Node& node, Quat& value);   // Euler angles [x, y, z]
void ReadPlain(const Node& node, Color& value);  // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]
int ReadEnum(const Node& node, const EnumTable& table);

template <class V>
concept Plain = requires(const Node& node, V& value) {
  ReadPlain(node, value);
};
}  // namespace detail

template <detail::Plain V>
struct Codec<V> {
  static void Read(const Node& node, V& value, const ReadScope&) { detail::ReadPlain(node, value); }
};

template <NamedEnum E>
struct Codec<E> {
  static void Read(const Node& node, E& value, const ReadScope&) {
    value = static_cast<E>(detail::ReadEnum(node, EnumTable::Of<E>()));
  }
};

/// An asset, an object, a component or a template; null is none. A clone's references follow it into its own tree.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Node& node, Ref<T>& value, const ReadScope& scope) {
    if (node.IsNull()) {
      value = nullptr;
    } else if constexpr (std::is_base_of_v<Asset, T>) {
      value = node.Blame([&] { return LoadAsset<std::remove_const_t<T>>(node.Text()); });
    } else {
      const auto accepts = [](Referable& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
      value = dynamic_cast<T*>(&scope.Resolve(node, typeid(T), accepts));
    }
  }

  static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& twins) {
    const auto twin = twins.find(from.Anchor());
    to = twin == twins.end() ? from : Ref<T>(dynamic_cast<T*>(twin->second));
  }
};

/// A list replaces the one it overrides.
template <class V>
struct Codec<std::vector<V>> {
  static void Read(const Node& node, std::vector<V>& list, const ReadScope& scope) {
    list.clear();
    for (const Node& item : node.Items()) list.push_back(ValueOf<V>(item, scope));
  }

  static void Copy(const std::vector<V>& from, std::vector<V>& to, const CloneMap& twins) requires CopiedByCodec<V> {
    to.clear();
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], twins);
  }
};

/// A map adds to the one it overrides.
template <class K, class V>
struct Codec<OrderedMap<K, V>> {
  static void Read(const Node& node, OrderedMap<K, V>& map, const ReadScope& scope) {
    for (const Node& entry : node.Entries()) {
      ReadValue(entry, map[entry.Blame([&] { return ValueOf<K>(Node::OfText(entry.Key())); })], scope);
    }
  }

  static void Copy(const OrderedMap<K, V>& from, OrderedMap<K, V>& to, const CloneMap& twins) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(value, to[key], twins);
  }
};

template <class V>
struct Codec<std::optional<V>> {
  static void Read(const Node& node, std::optional<V>& value, const ReadScope& scope) {
    if (node.IsNull()) return value.reset();
    ReadValue(node, value ? *value : value.emplace(), scope);
  }

  static void Copy(const std::optional<V>& from, std::optional<V>& to, const CloneMap& twins) {
    from ? CopyValue(*from, to.emplace(), twins) : to.reset();
  }
};

/// A record that others hold on to. A clone gets a copy of its own.
template <class V>
struct Codec<std::shared_ptr<V>> {
  static void Read(const Node& node, std::shared_ptr<V>& value, const ReadScope& scope) {
    if (node.IsNull()) return value.reset();
    if (!value) value = std::make_shared<V>();
    ReadValue(node, *value, scope);
  }

  static void Copy(const std::shared_ptr<V>& from, std::shared_ptr<V>& to, const CloneMap& twins) {
    to = from ? std::make_shared<V>() : nullptr;
    if (from) CopyValue(*from, *to, twins);
  }
};

}  // namespace fathom
