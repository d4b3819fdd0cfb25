/*
 * Makes a GL object of a given kind and deletes it with its owner; kind_ picks the matching call
 * both times, so it has to travel with id_ in a move.
 */
#include "platform/render/gl/GlObject.h"

#include <GLES3/gl3.h>

namespace fathom {

GlObject::GlObject(Kind kind) : kind_(kind) {
  switch (kind_) {
    case Kind::kBuffer: glGenBuffers(1, &id_); break;
    case Kind::kTexture: glGenTextures(1, &id_); break;
    case Kind::kFramebuffer: glGenFramebuffers(1, &id_); break;
    case Kind::kRenderbuffer: glGenRenderbuffers(1, &id_); break;
    case Kind::kProgram: id_ = glCreateProgram(); break;
  }
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
  // The old object passes to other, whose destructor deletes it, so assigning an empty temporary
  // frees it at once.
  std::swap(kind_, other.kind_);
  std::swap(id_, other.id_);
  return *this;
}

GlObject::~GlObject() {
  if (id_ == 0) return;
  switch (kind_) {
    case Kind::kBuffer: glDeleteBuffers(1, &id_); break;
    case Kind::kTexture: glDeleteTextures(1, &id_); break;
    case Kind::kFramebuffer: glDeleteFramebuffers(1, &id_); break;
    case Kind::kRenderbuffer: glDeleteRenderbuffers(1, &id_); break;
    case Kind::kProgram: glDeleteProgram(id_); break;
  }
}

}  // namespace fathom
