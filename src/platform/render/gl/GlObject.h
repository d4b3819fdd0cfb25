#pragma once

#include <utility>

namespace fathom {

/// Owns one object of the current GL context. An empty one has never touched GL.
class GlObject {
 public:
  enum class Kind { kBuffer, kTexture, kFramebuffer, kRenderbuffer, kProgram };

  GlObject() = default;
  explicit GlObject(Kind kind);
  GlObject(GlObject&& other) noexcept : kind_(other.kind_), id_(std::exchange(other.id_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept;
  ~GlObject();

  unsigned Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  Kind kind_ = Kind::kBuffer;
  unsigned id_ = 0;
};

}  // namespace fathom
