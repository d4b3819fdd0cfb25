#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace fathom {

/// How a shader's pixels meet what is already on the screen, and when they are drawn.
struct DrawState {
  enum class Blend { kOpaque, kAlpha, kAdditive, kPremultiplied, kMultiply };
  enum class Cull { kBack, kFront, kNone };
  enum class Depth { kWrite, kTest, kOff };
  enum class Queue { kBackground, kOpaque, kTransparent, kOverlay };

  Blend blend = Blend::kOpaque;
  Cull cull = Cull::kBack;
  Depth depth = Depth::kWrite;
  Queue queue = Queue::kOpaque;
};

/// A value that a shader leaves to its materials.
struct ShaderProperty {
  enum class Type { kFloat, kVec2, kVec3, kVec4, kInt, kTexture };

  std::string name;
  Type type = Type::kFloat;
  Vec4 fallback{0};
  std::optional<int> instanceSlot{};  // set when the value may differ between the copies of one draw call
};

/// Where the vertex stage finds its inputs.
namespace Attribute {
inline constexpr unsigned kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kUv2 = 4, kExtra = 5;
inline constexpr unsigned kModel = 6;  // four columns
inline constexpr unsigned kSeed = 10;
inline constexpr unsigned kFirstInstanced = 11;
inline constexpr unsigned kCount = 16;
inline constexpr unsigned kInstancedCount = kCount - kFirstInstanced;
}  // namespace Attribute

/// A shader file taken apart: its state, its properties and the GLSL of each stage.
/// docs/content/drawing.md has the format.
class ShaderSource {
 public:
  enum class Stage { kVertex, kFragment };

  /// Reads the content file `path`.glsl and what it includes. A mistake throws a `ContentError`.
  explicit ShaderSource(const std::string& path);

  const std::string& FileName() const { return fileName_; }
  const DrawState& State() const { return state_; }
  const std::vector<ShaderProperty>& Properties() const { return properties_; }

  /// GLSL that follows the version line and the defines.
  std::string Code(Stage stage) const;
  /// Rewrites a compiler's messages about Code with the files and lines that the author knows.
  std::string Locate(std::string_view messages) const;

 private:
  class Parser;

  struct Line {
    std::string text;
    std::optional<Stage> stage;  // none is shared
    std::string origin;
  };

  std::string fileName_;
  DrawState state_;
  std::vector<ShaderProperty> properties_;
  std::vector<Line> lines_;
};

}  // namespace fathom
