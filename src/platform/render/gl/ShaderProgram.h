#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/render/gl/GlObject.h"

namespace fathom {

class ShaderSource;

/// A shader compiled for one set of keywords. One that fails to compile says why in the log, once, and stays empty.
class ShaderProgram {
 public:
  using Keywords = std::set<std::string, std::less<>>;

  /// The outline pass keeps the author's vertex stage, so it follows whatever motion that gives the model. It draws
  /// the silhouette kOutlineCopies times in one colour, each shifted another way.
  enum class Pass { kSurface, kOutline };
  static constexpr int kOutlineCopies = 8;

  /// Where the built-in uniforms are; -1 for one that the shader has no use for.
  struct BuiltIns {
    int view, projection, viewProjection, inverseViewProjection, cameraPosition, resolution, time, realTime;
    int outlineColor, outlineShift;
  };

  ShaderProgram(const ShaderSource& source, const Keywords& keywords, Pass pass);

  explicit operator bool() const { return static_cast<bool>(program_); }
  unsigned Id() const { return program_.Id(); }
  const BuiltIns& Locations() const { return builtIns_; }
  int LocationOf(size_t property) const { return properties_[property]; }

 private:
  void FindUniforms(const ShaderSource& source);

  GlObject program_;
  BuiltIns builtIns_{};
  std::vector<int> properties_;
};

}  // namespace fathom
