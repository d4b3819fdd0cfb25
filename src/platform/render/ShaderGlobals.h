#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace fathom {

/// Values for every shader that has a property of that name, unless its material sets one: the water's colour, say.
/// The engine's own are `Global<ShaderGlobals>()`.
class ShaderGlobals {
 public:
  void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
  void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
  void SetVector(std::string_view name, Vec4 value) { values_.insert_or_assign(std::string(name), value); }

  std::optional<Vec4> Find(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::map<std::string, Vec4, std::less<>> values_;
};

}  // namespace fathom
