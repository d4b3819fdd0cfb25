#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fathom {

class Node;
struct ReadScope;
template <class V>
struct Codec;

/// The 32 layers that objects are sorted into for cameras, rays and collisions. content/tables/layers.yaml names them.
namespace Layers {
inline constexpr int kCount = 32;

/// -1 for an unknown name.
int Index(std::string_view name);
/// Empty for a layer without one.
std::string Name(int layer);
/// The layer that content names; an unknown name is a mistake.
int Read(const Node& node);
}  // namespace Layers

/// A set of layers. Content gives it as a list of names, or as `all`.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  /// The layer is taken modulo 32, so an unknown name selects layer 31.
  static constexpr LayerMask Of(int layer) { return {1u << (layer & (Layers::kCount - 1))}; }
  static LayerMask Of(std::string_view name) { return Of(Layers::Index(name)); }

  constexpr bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }
  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
  friend bool operator==(LayerMask, LayerMask) = default;
};

template <>
struct Codec<LayerMask> {
  static void Read(const Node& node, LayerMask& mask, const ReadScope& scope);
};

}  // namespace fathom
