/*
 * Holds a material's values in an array parallel to the properties that its shader declares, so
 * one index found by name serves both. A number that was never set is looked up at each read,
 * first in the shader globals and then in the shader's default. Load reports names that it does
 * not know, whereas the setters ignore them.
 */
#include "platform/render/Material.h"

#include <fmt/format.h>

#include "platform/content/Content.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/Texture.h"

namespace fathom {
namespace {

/// A vector of three or four may also be written as a colour.
Vec4 ReadNumbers(const Node& node, ShaderProperty::Type type) {
  // A single number fills all four components, so 0.5 becomes (0.5, 0.5, 0.5, 0.5), while a pair
  // is padded with zeros. An int passes through a float, which is exact up to 16777216.
  if (type == ShaderProperty::Type::kFloat) return Vec4(ValueOf<float>(node));
  if (type == ShaderProperty::Type::kInt) return Vec4(static_cast<float>(ValueOf<int>(node)));
  if (type == ShaderProperty::Type::kVec2) return {ValueOf<Vec2>(node), 0, 0};
  const auto color = ValueOf<Color>(node);
  return {color.r, color.g, color.b, color.a};
}

}  // namespace

std::unique_ptr<Material> Material::Load(const std::string& path) {
  const Node& file = Content::Document(path);
  const Node& named = file.At("shader");
  const Ref<Shader> shader = ValueOf<Ref<Shader>>(named);
  if (!shader) named.Fail("a material needs a shader");
  auto material = std::make_unique<Material>(*shader);
  // The shader has been read already, because properties can only be checked against it; its entry
  // may therefore stand anywhere in the document.
  for (const Node& entry : file.Entries()) {
    if (entry.Key() == "properties") {
      for (const Node& property : entry.Entries()) material->ReadProperty(property);
    } else if (entry.Key() == "keywords") {
      for (const Node& keyword : entry.Items()) material->SetKeyword(keyword.Text(), true);
    } else if (entry.Key() != "shader") {
      entry.FailAtKey(fmt::format("Material has no field \"{}\"", entry.Key()));
    }
  }
  return material;
}

// There is an entry for each declared property from the start, so an index from IndexOf always
// fits.
Material::Material(const Shader& shader) : shader_(shader), values_(shader.Source().Properties().size()) {}

std::unique_ptr<Material> Material::Copy() const {
  auto copy = std::make_unique<Material>(shader_);
  copy->TakePathOf(*this);
  // Values that are unset stay unset in the copy, which therefore goes on following the globals.
  copy->values_ = values_;
  copy->keywords_ = keywords_;
  return copy;
}

void Material::SetVector(std::string_view property, Vec4 value) {
  if (const auto index = IndexOf(property)) values_[*index].numbers = value;
}

void Material::SetTexture(std::string_view property, Ref<Texture> texture) {
  if (const auto index = IndexOf(property)) values_[*index].texture = texture;
}

Color Material::GetColor(std::string_view property) const {
  const Vec4 value = GetVector(property);
  return {value.x, value.y, value.z, value.w};
}

Vec4 Material::GetVector(std::string_view property) const {
  const auto index = IndexOf(property);
  // An undeclared property reads as zeros, but a declared one without a value still gets its
  // fallback.
  return index ? ValueAt(*index) : Vec4(0);
}

Ref<Texture> Material::GetTexture(std::string_view property) const {
  const auto index = IndexOf(property);
  return index ? values_[*index].texture : nullptr;
}

void Material::SetKeyword(std::string_view keyword, bool on) {
  if (on) {
    keywords_.emplace(keyword);
  } else {
    keywords_.erase(std::string(keyword));
  }
}

const DrawState& Material::State() const { return shader_.Source().State(); }

Vec4 Material::ValueAt(size_t property) const {
  // The material's own number wins over a global, and a global over the default. Since nothing is
  // stored here, a changed global reaches every material that has not set the property itself.
  if (values_[property].numbers) return *values_[property].numbers;
  const ShaderProperty& declared = shader_.Source().Properties()[property];
  return Global<ShaderGlobals>().Find(declared.name).value_or(declared.fallback);
}

bool Material::BatchesWith(const Material& other) const {
  if (this == &other) return true;
  if (&shader_ != &other.shader_ || keywords_ != other.keywords_) return false;
  const std::vector<ShaderProperty>& properties = shader_.Source().Properties();
  for (size_t index = 0; index < properties.size(); ++index) {
    // Properties with an instance slot may differ within a batch. For the others, equal stored
    // values settle the matter without a lookup; unequal ones may still come to the same. With a
    // default of 1 and no global, a material that stores 1 matches one that stores nothing.
    if (properties[index].instanceSlot || values_[index] == other.values_[index]) continue;
    // An effect that has ended writes the default back, and that should rejoin the batch.
    if (TextureAt(index) != other.TextureAt(index) || ValueAt(index) != other.ValueAt(index)) return false;
  }
  return true;
}

std::optional<size_t> Material::IndexOf(std::string_view property) const {
  const std::vector<ShaderProperty>& properties = shader_.Source().Properties();
  for (size_t index = 0; index < properties.size(); ++index) {
    if (properties[index].name == property) return index;
  }
  return std::nullopt;
}

void Material::ReadProperty(const Node& entry) {
  const std::optional<size_t> index = IndexOf(entry.Key());
  // A missing index must not get past this line, because the next one dereferences it.
  if (!index) entry.FailAtKey(fmt::format("{} has no property \"{}\"", shader_.Path(), entry.Key()));
  const ShaderProperty::Type type = shader_.Source().Properties()[*index].type;
  if (type == ShaderProperty::Type::kTexture) {
    ReadValue(entry, values_[*index].texture);
  } else {
    // The declared type decides how the entry is read, not the way it is written.
    values_[*index].numbers = ReadNumbers(entry, type);
  }
}

}  // namespace fathom
