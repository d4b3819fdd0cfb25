#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace fathom {

class Camera;
class RenderQueue;

/// Thin lines in the world that show a developer a range or a ray. Base cameras draw those of `Global<DebugLines>()`.
class DebugLines {
 public:
  struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
  };

  /// The line shows in this frame only.
  void Add(Vec3 from, Vec3 to, Color color = {});
  /// This frame's lines.
  std::vector<Line> Lines() const;

  void Submit(RenderQueue& queue, const Camera& camera) const;

 private:
  std::vector<Line> lines_;
  int64_t frame_ = 0;  // in which they were added
};

}  // namespace fathom
