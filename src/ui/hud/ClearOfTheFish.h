#pragma once

#include <optional>
#include <span>

#include "platform/core/Area.h"
#include "platform/core/Math.h"

namespace fathom {

class Rect;

/// The box on the screen, in pixels, that the player's fish fills; none while there is no fish.
std::optional<Area> FishOnScreen();

/// Keeps one widget over the sea, a banner or a floating number, off the player's fish. One that would cover the fish
/// is pushed straight up or down, to the side of the fish where its middle was, and it keeps that side and that push
/// while it drifts, so that it never jumps across the fish. It is pushed further along when it would cover a widget
/// pushed to the same side before it, so that numbers eaten together stand one above the other.
class ClearOfTheFish {
 public:
  enum class Side { kNone, kAbove, kBelow };

  /// Where the widget goes this frame instead of `wanted`, its anchored position in screen pixels. `before` are the
  /// widgets placed before it, this frame or earlier.
  Vec2 Place(const Rect& widget, Vec2 wanted, std::span<const ClearOfTheFish* const> before = {});
  /// For a widget shown anew.
  void Forget() { *this = {}; }

  Side PushedTo() const { return side_; }

 private:
  Side side_ = Side::kNone;
  float push_ = 0;  // screen pixels up, below zero down
  Area placed_{};   // on the screen, where it was last placed
};

}  // namespace fathom
