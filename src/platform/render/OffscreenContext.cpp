/*
 * Opens a surfaceless EGL display and makes an OpenGL ES 3 context current on it with no surface
 * to draw to. A failure to open, create or make current throws with the name of the step and the
 * EGL error.
 */
#include "platform/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <stdexcept>

namespace fathom {
namespace {

void Require(bool done, const char* step) {
  if (done) return;
  throw std::runtime_error(fmt::format("no offscreen OpenGL ES 3: cannot {} (EGL error {:#x})", step, eglGetError()));
}

}  // namespace

OffscreenContext::OffscreenContext() {
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  Require(display_ != EGL_NO_DISPLAY && eglInitialize(display_, nullptr, nullptr), "open the display");
  constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // EGL creates a context for the API bound at that moment, so this comes before eglCreateContext.
  eglBindAPI(EGL_OPENGL_ES_API);
  context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
  Require(context_ != EGL_NO_CONTEXT, "create a context");
  Require(eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_), "make the context current");
}

OffscreenContext::~OffscreenContext() {
  // EGL puts off destroying a context while it is current, so it is released first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

}  // namespace fathom
