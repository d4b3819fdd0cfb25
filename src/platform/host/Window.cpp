/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into game input and presents
 * the frames. The constructor tries a multisampled window first and falls back to a plain one,
 * using Open and Close for both. PumpEvents brings SDL's text input and screen saver in line with
 * the game before it handles the queued events. Window size and pointer positions both rest on
 * FitScale, which keeps the screen's proportions.
 */
#include "platform/host/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/core/Global.h"
#include "platform/core/Hush.h"
#include "platform/host/Engine.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Graphics.h"

namespace fathom {
namespace {

constexpr float kShareOfDesktop = 0.92f;  // leaves room for the title bar
constexpr int kSamples = 4;

/// Without a display, SDL falls back to drawing where nobody can see it.
bool HasDisplay() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named through SDL_VIDEODRIVER counts as a display even if it is offscreen or dummy;
  // only SDL's own fallback to one of these is refused.
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

// Needs a current GL context, so it may be called only after Open has succeeded.
bool DrawsInSoftware() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

/// How many of the room's units one screen pixel takes when the screen is fitted into it.
float FitScale(Vec2 room) { return std::min(room.x / Screen::kWidth, room.y / Screen::kHeight); }

std::optional<Key> KeyOf(SDL_Keycode code) {
  // Needs the letters and the function keys to stand in unbroken order in Key, as they do in SDL's
  // codes: SDLK_c gives kA + 2.
  const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
  if (code >= SDLK_a && code <= SDLK_z) return after(Key::kA, code - SDLK_a);
  if (code >= SDLK_F1 && code <= SDLK_F12) return after(Key::kF1, code - SDLK_F1);
  switch (code) {
    case SDLK_LEFT: return Key::kLeft;
    case SDLK_RIGHT: return Key::kRight;
    case SDLK_UP: return Key::kUp;
    case SDLK_DOWN: return Key::kDown;
    case SDLK_HOME: return Key::kHome;
    case SDLK_END: return Key::kEnd;
    case SDLK_SPACE: return Key::kSpace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::kEnter;
    case SDLK_ESCAPE: return Key::kEscape;
    case SDLK_BACKSPACE: return Key::kBackspace;
    case SDLK_DELETE: return Key::kDelete;
    case SDLK_LSHIFT: return Key::kLeftShift;
    case SDLK_RSHIFT: return Key::kRightShift;
    default: return std::nullopt;
  }
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  // While the player types, Ctrl+V pushes the clipboard's text in place of the key press. The
  // release of V still goes on as an ordinary key.
  if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) && Input::IsTyping()) {
    char* pasted = SDL_GetClipboardText();
    Input::Push(TextInput{pasted});
    // SDL allocates the clipboard text for the caller, even when it is empty.
    SDL_free(pasted);
  } else if (const std::optional<Key> key = KeyOf(event.keysym.sym)) {
    Input::Push(KeyInput{*key, down});
  }
}

}  // namespace

Window::Window(const char* title) {
  const Hush hush;
  // Touches already arrive as finger events. SDL would otherwise send mouse events for them too,
  // and one tap would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that gives the window focus reach the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (!HasDisplay()) {
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
  }
  // Smooth edges are a luxury that a software renderer can't afford.
  if (Open(title, kSamples) && !DrawsInSoftware()) return;
  // Reached when the first try failed, perhaps leaving a window without a context, or when it
  // draws in software. The sample count is settled when the window is created, so changing it
  // takes a new window.
  Close();
  if (Open(title, 0)) return;
  // Copied before the cleanup, whose SDL calls could replace or clear the message.
  const std::string reason = SDL_GetError();
  Close();
  // A constructor that throws gets no destructor call, so SDL must be shut down here.
  SDL_Quit();
  throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", reason));
}

Window::~Window() {
  Close();
  SDL_Quit();
}

// Gives whether there is a context. After a failure a window may remain, which Close removes.
bool Window::Open(const char* title, int samples) {
  // SDL reads these attributes when it creates the window and the context, so they are set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

  // These starting values serve if the desktop's bounds can't be read.
  SDL_Rect desktop{0, 0, Screen::kWidth, Screen::kHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Shrinks the window to fit but doesn't enlarge it: a desktop twice the screen's size gives 2 *
  // 0.92 = 1.84, capped at 1, and one of equal size gives 0.92.
  const Vec2 size = Screen::Size() * std::min(1.0f, FitScale(Vec2(desktop.w, desktop.h)) * kShareOfDesktop);
  // Starts hidden, so a window that the constructor discards isn't seen; Present shows it.
  window_ =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x), RoundToInt(size.y),
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  if (context_) SDL_GL_SetSwapInterval(1);
  return context_ != nullptr;
}

// Copes with a half-opened window and with a second call, since both pointers end up null. The
// context goes before the window it was made for.
void Window::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  context_ = window_ = nullptr;
}

void Window::PumpEvents(Engine& engine) {
  FollowTheGamesWishes();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
}

void Window::FollowTheGamesWishes() {
  // Compares with SDL's actual state, so a switch is called only on a change and not in every
  // frame.
  const auto follow = [](bool wanted, SDL_bool actual, void (*switchOn)(), void (*switchOff)()) {
    if (wanted != (actual == SDL_TRUE)) (wanted ? switchOn : switchOff)();
  };
  follow(Input::IsTyping(), SDL_IsTextInputActive(), SDL_StartTextInput, SDL_StopTextInput);
  follow(Device::ScreenMaySleep(), SDL_IsScreenSaverEnabled(), SDL_EnableScreenSaver, SDL_DisableScreenSaver);
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
  using enum PointerInput::Kind;
  const auto finger = [&](PointerInput::Kind kind) {
    // SDL gives finger positions as fractions of the window, from 0 to 1, but mouse positions in
    // window coordinates, so only fingers are scaled by Size.
    const Vec2 point = Vec2(event.tfinger.x, event.tfinger.y) * Size();
    // SDL's finger id has 64 bits; the mask keeps the low 31, so the int can't be negative.
    Input::Push(PointerInput{kind, ToScreen(point), static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32)});
  };
  const auto button = [&](PointerInput::Kind kind) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    Input::Push(PointerInput{kind, ToScreen({event.button.x, event.button.y})});
  };

  switch (event.type) {
    case SDL_QUIT: return Engine::RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND: return engine.AnnouncePause(true);
    case SDL_APP_DIDENTERFOREGROUND: return engine.AnnouncePause(false);
    case SDL_MOUSEBUTTONDOWN: return button(kDown);
    case SDL_MOUSEBUTTONUP: return button(kUp);
    case SDL_MOUSEMOTION: return Input::Push(PointerInput{kMove, ToScreen({event.motion.x, event.motion.y})});
    case SDL_FINGERDOWN: return finger(kDown);
    case SDL_FINGERMOTION: return finger(kMove);
    case SDL_FINGERUP: return finger(kUp);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_TEXTINPUT: return Input::Push(TextInput{event.text.text});
    case SDL_WINDOWEVENT:
      // Keys let go while another window has the focus may not be reported here, and would
      // otherwise stay held in the game.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::ReleaseEverything();
      return;
  }
}

void Window::Present() {
  SDL_ShowWindow(window_);
  int width = 0, height = 0;
  // On a high-density display the drawable has more pixels than the window has units, so drawing
  // uses this size and input uses Size.
  SDL_GL_GetDrawableSize(window_, &width, &height);
  Global<Graphics>().Draw(width, height);
  // Swapping a surface that nobody sees, as without a display, hands nothing to the driver, and a software driver
  // then queues frame after frame in memory.
  glFlush();
  SDL_GL_SwapWindow(window_);
}

Vec2 Window::Size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // At least 1 each way, so that ToScreen doesn't divide by a scale of 0.
  return {std::max(width, 1), std::max(height, 1)};
}

Vec2 Window::ToScreen(Vec2 point) const {
  const Vec2 size = Size();
  // Measures from the window's centre, turns y upward, undoes the scale and moves the origin to
  // the screen's lower left corner. In a window as high as the screen but twice as wide, the scale
  // is 1 and the left edge maps to x = -kWidth / 2: points in the letterbox bars lie outside the
  // screen and aren't clamped.
  return (point - size * 0.5f) * Vec2(1, -1) / FitScale(size) + Screen::Size() * 0.5f;
}

}  // namespace fathom
