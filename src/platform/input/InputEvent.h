#pragma once

#include <string>
#include <variant>

#include "platform/core/Math.h"

namespace fathom {

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Left, Right, Up, Down, Home, End,
  Space, Enter, Escape, Backspace, Delete,
  LeftShift, RightShift,
  Count
};
// clang-format on

/// The mouse's pointer number. Fingers have any other.
inline constexpr int kMouse = -1;

/// What a finger or the mouse's main button did, in screen pixels.
struct PointerInput {
  enum class Kind { Down, Move, Up, Cancel };

  Kind kind = Kind::Move;
  Vec2 position{0};
  int pointer = kMouse;
};

/// A key going down or up. A keyboard's repeats are further downs; only a text field hears them.
struct KeyInput {
  Key key = Key::Space;
  bool down = true;
};

/// Typed or pasted text, in UTF-8.
struct TextInput {
  std::string text;
};

using InputEvent = std::variant<PointerInput, KeyInput, TextInput>;

}  // namespace fathom
