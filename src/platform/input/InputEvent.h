#pragma once

#include <string>
#include <variant>

#include "platform/core/Math.h"

namespace fathom {

// clang-format off
enum class Key {
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kLeft, kRight, kUp, kDown, kHome, kEnd,
  kSpace, kEnter, kEscape, kBackspace, kDelete,
  kLeftShift, kRightShift,
  kCount
};
// clang-format on

/// The mouse's pointer number. Fingers have any other.
inline constexpr int kMouse = -1;

/// What a finger or the mouse's main button did, in screen pixels.
struct PointerInput {
  enum class Kind { kDown, kMove, kUp, kCancel };

  Kind kind = Kind::kMove;
  Vec2 position{0};
  int pointer = kMouse;
};

/// A key going down or up. A keyboard's repeats are further downs; only a text field hears them.
struct KeyInput {
  Key key = Key::kSpace;
  bool down = true;
};

/// Typed or pasted text, in UTF-8.
struct TextInput {
  std::string text;
};

using InputEvent = std::variant<PointerInput, KeyInput, TextInput>;

}  // namespace fathom
