/*
 * Collects lines for one frame and turns them into quads that face the camera. The frame number
 * replaces a reset: the first Add of a new frame drops the old lines, and Lines returns none while
 * the number is out of date.
 */
#include "platform/render/DebugLines.h"

#include <limits>

#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Viewpoint.h"

namespace fathom {
namespace {

constexpr float kHalfWidth = 2;  // screen pixels

}  // namespace

void DebugLines::Add(Vec3 from, Vec3 to, Color color) {
  if (frame_ != Time::Frame()) lines_.clear();
  frame_ = Time::Frame();
  lines_.push_back({from, to, color});
}

std::vector<DebugLines::Line> DebugLines::Lines() const {
  return frame_ == Time::Frame() ? lines_ : std::vector<Line>();
}

void DebugLines::Submit(RenderQueue& queue, const Camera& camera) const {
  const Viewpoint& viewpoint = queue.From();
  std::vector<FlatVertex> vertices;
  for (const Line& line : Lines()) {
    const Vec3 across =
        Normalized(glm::cross(line.to - line.from, viewpoint.Forward())) * (kHalfWidth / Screen::Size().y);
    const auto addCorner = [&](Vec3 end, float side) {
      const float viewHeight = camera.ViewHeightAt(viewpoint.DepthOf(end));
      vertices.push_back({.position = end + across * (side * viewHeight), .color = line.color});
    };
    // The corners go round the quad, as AddQuads expects; swapping the last two would cross its
    // sides.
    addCorner(line.from, -1);
    addCorner(line.from, 1);
    addCorner(line.to, 1);
    addCorner(line.to, -1);
  }
  queue.AddQuads({}, vertices, std::numeric_limits<int>::max(), viewpoint.Position());
}

}  // namespace fathom
