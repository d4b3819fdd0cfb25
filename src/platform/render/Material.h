#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"

namespace fathom {

class Node;
class Shader;
class Texture;
struct DrawState;

/// A shader with values for its properties. A property that the material leaves unset takes the global value of its
/// name, or else the shader's default. Setting a name that the shader lacks does nothing, and getting one gives zero.
class Material : public Asset {
 public:
  using KeywordSet = std::set<std::string, std::less<>>;

  static std::unique_ptr<Material> Load(const std::string& path);
  explicit Material(const Shader& shader);

  /// One of the same name that can be changed without touching this one.
  std::unique_ptr<Material> Copy() const;

  bool Has(std::string_view property) const { return IndexOf(property).has_value(); }
  void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
  void SetColor(std::string_view property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
  void SetVector(std::string_view property, Vec4 value);
  void SetTexture(std::string_view property, Ref<Texture> texture);
  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  int GetInt(std::string_view property) const { return ToInt(GetFloat(property)); }
  Color GetColor(std::string_view property) const;
  Vec4 GetVector(std::string_view property) const;
  Ref<Texture> GetTexture(std::string_view property) const;

  /// The shader sees a keyword that is on as a defined macro.
  void SetKeyword(std::string_view keyword, bool on);
  const KeywordSet& Keywords() const { return keywords_; }

  // For drawing. Properties are numbered as the shader lists them.
  const Shader& GetShader() const { return shader_; }
  const DrawState& State() const;
  Vec4 ValueAt(size_t property) const;
  const Texture* TextureAt(size_t property) const { return values_[property].texture.Get(); }
  /// Whether the two differ in nothing but instanced properties.
  bool BatchesWith(const Material& other) const;

 private:
  struct Value {
    std::optional<Vec4> numbers;
    Ref<Texture> texture;

    bool operator==(const Value&) const = default;
  };

  std::optional<size_t> IndexOf(std::string_view property) const;
  void ReadProperty(const Node& entry);

  const Shader& shader_;
  std::vector<Value> values_;
  KeywordSet keywords_;
};

}  // namespace fathom
