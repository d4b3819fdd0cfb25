/*
 * Redirects GL drawing into renderbuffers and copies the result out as a picture. The constructor
 * remembers the framebuffer that was bound and the destructor binds it again, so targets can nest
 * and must end in the reverse order of their creation. Reading a multisampled target relies on
 * this: it opens a plain target inside the call, resolves into it and reads that one.
 */
#include "platform/render/gl/OffscreenTarget.h"

#include <GLES3/gl3.h>

namespace fathom {
namespace {

constexpr int kSmoothSamples = 4;  // the most that every GL ES 3 device has

}  // namespace

OffscreenTarget::OffscreenTarget(int width, int height, bool smooth) : width_(width), height_(height), smooth_(smooth) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  const int samples = smooth ? kSmoothSamples : 0;
  color_ = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
  depth_ = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
}

OffscreenTarget::~OffscreenTarget() { glBindFramebuffer(GL_FRAMEBUFFER, previous_); }

Picture OffscreenTarget::Read() const {
  if (smooth_) {  // samples cannot be read, only resolved into a plain framebuffer
    const OffscreenTarget plain(width_, height_, false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    // A blit obeys the scissor test, so a clip left on would keep part of the picture from being
    // copied.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return plain.Read();
  }
  Picture picture(width_, height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
  // glReadPixels starts with the bottom row.
  picture.FlipRows();
  for (size_t alpha = 3; alpha < picture.bytes.size(); alpha += Picture::kChannels) picture.bytes[alpha] = 255;
  return picture;
}

GlObject OffscreenTarget::Attach(unsigned attachment, unsigned format, int samples) const {
  GlObject buffer(GlObject::Kind::kRenderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  // Zero samples give plain storage, which glReadPixels can read directly.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  return buffer;
}

}  // namespace fathom
