#include "platform/input/Input.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

#include "platform/core/Global.h"

namespace fathom::Input {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::kCount)>;

/// What is true of one frame only.
struct Changes {
  Keys keysDown;
  bool pointerDown = false;
  bool pointerUp = false;
};

struct State {
  std::vector<InputEvent> queued;
  std::vector<InputEvent> events;
  Changes changes;
  Keys held;
  std::vector<Touch> touches;
  std::optional<int> primary;  // while it is held
  Vec2 position{0};
  bool developerKeysLive = false;
  bool typing = false;

  void Take(const PointerInput& input) {
    if (input.pointer != kMouse) TrackTouch(input);
    if (input.kind == PointerInput::Kind::kDown && !primary && touches.size() <= 1) {
      primary = input.pointer;
      changes.pointerDown = true;
    }
    if (input.pointer != primary.value_or(kMouse)) return;
    position = input.position;
    if (primary && Ends(input)) {
      primary.reset();
      changes.pointerUp = true;
    }
  }

  void Take(const KeyInput& input) {
    const auto key = static_cast<size_t>(input.key);
    if (held[key] == input.down) return;
    held[key] = input.down;
    if (input.down) changes.keysDown.set(key);
  }

  void Take(const TextInput&) {}

  void TrackTouch(const PointerInput& input) {
    const auto touch = std::ranges::find(touches, input.pointer, &Touch::pointer);
    if (touch == touches.end()) {
      if (input.kind == PointerInput::Kind::kDown) touches.push_back({input.pointer, input.position});
    } else if (Ends(input)) {
      touches.erase(touch);
    } else {
      touch->position = input.position;
    }
  }

  static bool Ends(const PointerInput& input) {
    return input.kind == PointerInput::Kind::kUp || input.kind == PointerInput::Kind::kCancel;
  }
};

State& Now() { return Global<State>(); }

bool Read(const Keys& keys, Key key) {
  const bool shift = key == Key::kLeftShift || key == Key::kRightShift;
  return keys[static_cast<size_t>(key)] && (shift || (Now().developerKeysLive && !Now().typing));
}

float EitherHeld(Key first, Key second) { return IsHeld(first) || IsHeld(second) ? 1.0f : 0.0f; }

}  // namespace

Vec2 PointerPosition() { return Now().position; }
bool PointerWentDown() { return Now().changes.pointerDown; }
bool PointerWentUp() { return Now().changes.pointerUp; }
bool PointerIsHeld() { return Now().primary.has_value(); }

std::span<const Touch> Touches() { return Now().touches; }
int TouchCount() { return static_cast<int>(Now().touches.size()); }

bool IsHeld(Key key) { return Read(Now().held, key); }
bool WentDown(Key key) { return Read(Now().changes.keysDown, key); }

float Axis(InputAxis axis) {
  if (axis == InputAxis::kHorizontal) return EitherHeld(Key::kRight, Key::kD) - EitherHeld(Key::kLeft, Key::kA);
  return EitherHeld(Key::kUp, Key::kW) - EitherHeld(Key::kDown, Key::kS);
}

void Push(InputEvent event) { Now().queued.push_back(std::move(event)); }

void ReleaseEverything() {
  State after = Now();
  for (const InputEvent& event : Now().queued) std::visit([&](const auto& input) { after.Take(input); }, event);

  for (size_t key = 0; key < after.held.size(); ++key) {
    if (after.held[key]) Push(KeyInput{static_cast<Key>(key), false});
  }
  for (const Touch& touch : after.touches)
    Push(PointerInput{PointerInput::Kind::kCancel, touch.position, touch.pointer});
  Push(PointerInput{PointerInput::Kind::kCancel, after.position, kMouse});
}

// A pointer's press never shares a frame with its own release: a release that comes in the same frame, as a mouse
// click's or a quick tap's on a slow frame does, waits for the next one, with whatever came after it. So whatever reads
// the press in its frame does so before the widget under it has answered to the release, as it does for a finger that
// stays down. Keys are not held back: one pressed and released in a frame went down in it, and is not held.
void BeginFrame() {
  State& state = Now();
  state.changes = {};
  state.events.clear();
  std::vector<int> pressed;
  auto waiting = state.queued.begin();
  for (; waiting != state.queued.end(); ++waiting) {
    const auto* pointer = std::get_if<PointerInput>(&*waiting);
    if (!pointer) continue;
    const bool pressedNow = std::ranges::find(pressed, pointer->pointer) != pressed.end();
    if (pointer->kind == PointerInput::Kind::kUp && pressedNow) break;
    if (pointer->kind == PointerInput::Kind::kDown) pressed.push_back(pointer->pointer);
  }
  state.events.assign(std::make_move_iterator(state.queued.begin()), std::make_move_iterator(waiting));
  state.queued.erase(state.queued.begin(), waiting);
  for (const InputEvent& event : state.events) std::visit([&](const auto& input) { state.Take(input); }, event);
}

std::span<const InputEvent> Events() { return Now().events; }

void SetDeveloperKeysLive(bool live) { Now().developerKeysLive = live; }

bool IsTyping() { return Now().typing; }
void SetTyping(bool typing) { Now().typing = typing; }

}  // namespace fathom::Input
