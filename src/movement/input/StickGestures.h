#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace fathom {

/// Watches one finger on the stick, and tells at its release whether it clicked or slashed. A slash is a short quick
/// press, or a straight flick at the end of a longer one. It goes by real time and the thresholds of `PublicConst`.
class StickGestures {
 public:
  struct Result {
    std::optional<Vec2> click;  // where, on the screen
    std::optional<Vec2> slash;  // its travel, in pixels
  };

  void Press(Vec2 position);
  void Drag(Vec2 position, Vec2 movement);
  Result Release(Vec2 position);

 private:
  struct Moment {
    Vec2 position;
    double time;
  };

  /// The straight stretch that the finger is drawing.
  struct Stroke {
    Moment start;
    Vec2 direction;
    double lastStep;
  };

  bool IsClick(Moment release) const;
  std::optional<Vec2> Slash(Moment release) const;
  std::optional<Vec2> HoldSlash(Moment release) const;

  std::optional<Moment> press_;
  std::optional<Stroke> stroke_;
};

}  // namespace fathom
