#pragma once

#include "platform/render/Picture.h"
#include "platform/render/gl/GlObject.h"

namespace fathom {

/// A framebuffer with depth that takes all drawing for as long as it lives.
class OffscreenTarget {
 public:
  /// A smooth target is multisampled.
  OffscreenTarget(int width, int height, bool smooth);
  ~OffscreenTarget();

  /// What has been drawn, fully opaque.
  Picture Read() const;

 private:
  GlObject Attach(unsigned attachment, unsigned format, int samples) const;

  int width_;
  int height_;
  bool smooth_;
  int previous_ = 0;
  GlObject framebuffer_{GlObject::Kind::kFramebuffer};
  GlObject color_;
  GlObject depth_;
};

}  // namespace fathom
