#pragma once

#include <memory>

#include "platform/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace fathom {

class Engine;

/// The desktop window with its GL ES 3 context. It turns what happens there into the game's input, in screen pixels.
class Window {
 public:
  /// Throws, with one line for the player, when there is no display or no GL ES 3.
  explicit Window(const char* title);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Hands over all that has happened since the last call. Closing the window, SIGINT and SIGTERM request a quit.
  void PumpEvents(Engine& engine);

  /// Draws the frame and shows it.
  void Present();

 private:
  bool Open(const char* title, int samples);
  void Close();
  void Handle(const SDL_Event& event, Engine& engine);
  void FollowTheGamesWishes();

  Vec2 Size() const;
  /// From the window's own coordinates, whose origin is at the top left, through the letterbox.
  Vec2 ToScreen(Vec2 point) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace fathom
