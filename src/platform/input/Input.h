#pragma once

#include <span>

#include "platform/input/InputEvent.h"

namespace fathom {

/// A finger that is on the screen.
struct Touch {
  int pointer = 0;
  Vec2 position{0};
};

enum class InputAxis { kHorizontal, kVertical };

/// The player's hands. The host pushes events as they come, and each frame begins by taking them all in, so every
/// reader sees one state for the whole frame. Reading consumes nothing.
namespace Input {

/// The primary pointer is the mouse, or the finger that came down while nothing else was.
Vec2 PointerPosition();
bool PointerWentDown();
bool PointerWentUp();
bool PointerIsHeld();

/// The mouse is no touch.
std::span<const Touch> Touches();
int TouchCount();

/// Shift always reaches the game. Every other key is a developer key: it reads as up unless developer keys are live
/// and nobody is typing.
bool IsHeld(Key key);
bool WentDown(Key key);

/// -1, 0 or 1, from the arrows and from W, A, S and D.
float Axis(InputAxis axis);

// For the host and the widgets.

void Push(InputEvent event);

/// Lets go of every key and pointer, as when the window loses the focus and their release would never be heard.
void ReleaseEverything();

void BeginFrame();

/// This frame's events, in the order in which they happened.
std::span<const InputEvent> Events();

void SetDeveloperKeysLive(bool live);

/// Whether a text field has the focus.
bool IsTyping();
void SetTyping(bool typing);

}  // namespace Input
}  // namespace fathom
