#pragma once

namespace fathom {

/// A GL ES 3 context without a window or a display, for Graphics::Capture in tests and benchmarks.
/// It is current on the thread that made it. Throws when the machine has none to give.
class OffscreenContext {
 public:
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace fathom
